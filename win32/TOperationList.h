#pragma once

#include <windows.h>

#include "form/ControlRow.h"
#include "win32/TScale.h"

namespace complexcalc::win32 {

// The operation list: a drop-down list of its row's items at its designed place, the closed
// list as high as designed, the first item selected. A wheel turned while it is closed goes to
// the window, whose model picks the operation: the list's own handling of the wheel would pick
// another one too.
class TOperationList {
  public:
    TOperationList(HWND parent, const form::ControlRow& row, const TScale& scale, HFONT font);
    ~TOperationList();
    TOperationList(const TOperationList&) = delete;
    TOperationList& operator=(const TOperationList&) = delete;

    HWND Handle() const noexcept { return list_; }
    // The list at its place and in `font` for `scale`.
    void Place(const TScale& scale, HFONT font);

    bool Dropped() const;
    // The selected item's index; CB_ERR when none is.
    int Selected() const;
    void Select(int index);

  private:
    static LRESULT CALLBACK Proc(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
    // The height with the drop-down part open.
    int OpenHeight(const TScale& scale) const;
    // The items at their designed height, and the closed list's field grown or shrunk until the
    // closed list is as high as designed.
    void FitHeight(const TScale& scale);

    const form::ControlRow& row_;
    HWND list_ = nullptr;
    WNDPROC listProc_ = nullptr;  // the combobox's own procedure
};

}  // namespace complexcalc::win32
