#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace complexcalc::win32 {

// A result line: read-only text without a frame, which looks as a label does and takes no tab
// stop, but whose text the mouse can select and Ctrl+C copy. Its menu offers "Копировать"
// (the line that `copied` gives, the window model's) and "Выделить всё". A wheel turned over it
// goes to the window.
class TResultLine {
  public:
    TResultLine(HWND parent, int id, std::function<std::string()> copied);
    ~TResultLine();
    TResultLine(const TResultLine&) = delete;
    TResultLine& operator=(const TResultLine&) = delete;

    HWND Handle() const noexcept { return edit_; }

  private:
    static LRESULT CALLBACK Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    void ShowMenu(POINT at);

    HWND edit_ = nullptr;
    WNDPROC editProc_ = nullptr;  // the edit control's own procedure
    std::function<std::string()> copied_;
};

}  // namespace complexcalc::win32
