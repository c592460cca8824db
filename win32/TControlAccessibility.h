#pragma once

#include <windows.h>

#include "form/ControlRow.h"
#include "win32/TAccessibleControl.h"

namespace complexcalc::win32 {

// Gives one control of the window the accessible name and description of its row of the
// layout and the role of its kind: answers the control's WM_GETOBJECT with its own accessible
// object. A row without a name has the control's text as its name, as in the Qt window: a
// label's caption, a result line's line. A field and a result line report their text as their
// value, as the standard object of an edit does; the list, named by its row, its selected item,
// which Wine's standard object does not.
class TControlAccessibility {
  public:
    TControlAccessibility(HWND control, const form::ControlRow& row);
    ~TControlAccessibility();
    TControlAccessibility(const TControlAccessibility&) = delete;
    TControlAccessibility& operator=(const TControlAccessibility&) = delete;

  private:
    static LRESULT CALLBACK Proc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

    HWND control_;
    WNDPROC previous_ = nullptr;  // the control's procedure before this one
    TAccessibleControl::Texts texts_;
};

}  // namespace complexcalc::win32
