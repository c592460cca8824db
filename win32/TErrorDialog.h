#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace complexcalc::win32 {

// The error dialog: caption the executable's file name without folder and extension, the
// system's error icon, the message with the two instructions, "&OK" as the default button
// and "Cancel". Modal over `owner`.
class TErrorDialog {
  public:
    // Returns when the user chooses OK; Cancel, Escape and the close button end the process
    // with exit code 0 at once.
    static void Show(HWND owner, std::string_view message);

    // The dialog's text, with CR LF line breaks.
    static std::wstring TextFor(std::string_view message);
    // The executable's file name without its folder and its extension.
    static std::wstring Title();

  private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
    static void FitToText(HWND dialog);
};

// Runs `command` so that no error unwinds through the Win32 frames that called it: an error
// goes to the error dialog.
template <typename Command>
void Guard(HWND owner, Command&& command) {
    try {
        command();
    } catch (const std::exception& error) {
        TErrorDialog::Show(owner, error.what());
    } catch (...) {
        TErrorDialog::Show(owner, {});
    }
}

}  // namespace complexcalc::win32
