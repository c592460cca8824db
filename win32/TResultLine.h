#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>

#include "form/WindowModel.h"

namespace complexcalc::win32 {

// A result line: read-only text without a frame, which looks as a label does and takes no tab
// stop, but whose text the mouse can select and Ctrl+C copy. A double-click on a number selects
// the whole number, as the window model finds it in the line; elsewhere the edit's own word.
// Its menu offers the form's kCopyItem (the selection, or else the whole line, as the window
// model says) and kSelectAllItem. A wheel turned over it goes to the window.
class TResultLine {
  public:
    TResultLine(HWND parent, int id, const form::WindowModel& model, std::size_t row);
    ~TResultLine();
    TResultLine(const TResultLine&) = delete;
    TResultLine& operator=(const TResultLine&) = delete;

    HWND Handle() const noexcept { return edit_; }
    // Shows the line in `font`, its text from the edit's left edge.
    void SetFont(HFONT font);

    // The text selected in the line by the mouse, a double-click or kSelectAllItem while the
    // focus is where it was then, and no button was pressed since; empty when there is none.
    std::string SelectedSinceFocus() const;
    // A button was pressed: a selection made before is no longer the latest.
    void ForgetSelection() noexcept { selectedWithFocus_ = nullptr; }

  private:
    static LRESULT CALLBACK Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnDoubleClick(WPARAM wParam, LPARAM lParam);
    // The unit of the character under the point `x` of the client area; none in an empty line.
    std::optional<std::size_t> CharacterUnder(int x) const;
    std::wstring Selected() const;
    // A selection was made in the line: it is the latest until the focus moves.
    void Selecting();
    void ShowMenu(POINT at);

    HWND edit_ = nullptr;
    WNDPROC editProc_ = nullptr;  // the edit control's own procedure
    const form::WindowModel& model_;
    std::size_t row_;
    HWND selectedWithFocus_ = nullptr;  // the focus when the latest selection was made
};

}  // namespace complexcalc::win32
