/*
 * Reads the regional settings and lets the form derive the number separators from them. It then
 * registers the common control classes, creates and shows the main window, and runs the message
 * loop until it ends.
 */
#include <windows.h>

#include <commctrl.h>

#include "form/StartUp.h"
#include "platform/RegionalSettings.h"
#include "win32/TErrorDialog.h"
#include "win32/TWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    using namespace complexcalc;
    const std::unique_ptr<platform::RegionalSettings> settings = platform::CreateRegionalSettings();
    const platform::NumberSeparators separators = form::StartUp(*settings);

    INITCOMMONCONTROLSEX classes{sizeof classes,
                                 ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
    // The classes must be registered before the window creates its up-down and tab controls.
    InitCommonControlsEx(&classes);

    win32::TWindow window(instance, *settings, separators);
    ShowWindow(window.Handle(), show);
    UpdateWindow(window.Handle());

    MSG message;
    // GetMessageW returns 0 on WM_QUIT and -1 on error, and either ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Keys the window handles itself are neither translated nor dispatched.
        if (window.TranslateKeyboard(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
