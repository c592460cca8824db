#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "form/StartUp.h"
#include "platform/RegionalSettings.h"
#include "win32/TErrorDialog.h"
#include "win32/TWindow.h"

namespace {

// The thread's COM apartment, through which screen readers get the controls' accessible objects.
struct ComApartment {
    ComApartment() : entered(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComApartment() {
        if (entered) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    bool entered;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    using namespace complexcalc;
    const std::unique_ptr<platform::RegionalSettings> settings = platform::CreateRegionalSettings();
    const platform::NumberSeparators separators = form::StartUp(*settings);

    INITCOMMONCONTROLSEX classes{sizeof classes,
                                 ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);

    const ComApartment apartment;
    win32::TWindow window(instance, *settings, separators);
    ShowWindow(window.Handle(), show);
    UpdateWindow(window.Handle());

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (window.TranslateKeyboard(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
