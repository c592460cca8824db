// Loaded into the calculator's process by the test driver: tells its window that it is now on a
// monitor of 144 DPI, as Windows does when the window moves there (Wine sends no such message).
#include <windows.h>

#include "win32/ControlIds.h"

namespace {

// Lives as long as the library, which stays loaded: the window reads it when it gets the message.
RECT suggested{};

// The calculator's window in this process: the driver may run a second calculator beside it.
HWND OwnWindow() {
    HWND found = nullptr;
    EnumWindows(
        [](HWND window, LPARAM result) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (process != GetCurrentProcessId() ||
                lstrcmpW(name, complexcalc::win32::kWindowClass) != 0) {
                return TRUE;
            }
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    HWND window = OwnWindow();
    if (window == nullptr) return FALSE;
    GetWindowRect(window, &suggested);
    suggested.right = suggested.left + MulDiv(suggested.right - suggested.left, 3, 2);
    suggested.bottom = suggested.top + MulDiv(suggested.bottom - suggested.top, 3, 2);
    return PostMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144),
                        reinterpret_cast<LPARAM>(&suggested));
}
