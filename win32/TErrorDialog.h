#pragma once

#include <windows.h>

#include <string>

#include "form/ErrorReport.h"

namespace complexcalc::win32 {

// The error dialog: caption the executable's file name without folder and extension, the
// system's error icon, the form's text of the error and its buttons, kErrorDialogOk the default
// and kErrorDialogCancel. Modal over its owner; the repeats of a Return held since before it
// opened answer nothing.
class TErrorDialog {
  public:
    // Shows `text` over `owner` and returns the user's answer: OK goes on; Cancel, Escape
    // and the close button end the program.
    static form::ErrorChoice Ask(HWND owner, const std::string& text);
    // The answer of the dialog over `owner`, as the form's error report asks for it.
    static form::AskAboutError AskOver(HWND owner);

    // The executable's file name without its folder and its extension.
    static std::wstring Title();

  private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static void FitToText(HWND dialog);
    // Places, sizes and the font of the template scaled by the user's text scale.
    static void GrowWithText(HWND dialog);
};

}  // namespace complexcalc::win32
