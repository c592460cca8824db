// Loaded into the calculator's process by the test driver: tells its window that it is now on a
// monitor of CHANGED_DPI, as Windows does when the window moves there (Wine sends no such
// message), with the frame the system would suggest: the window's own, scaled.
#include <windows.h>

#include "tests/win32/OwnCalculatorWindow.h"

namespace {

// Lives as long as the library, which stays loaded: the window reads it when it gets the message.
RECT suggested{};

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    HWND window = complexcalc::win32test::OwnCalculatorWindow();
    if (window == nullptr) return FALSE;
    GetWindowRect(window, &suggested);
    suggested.right = suggested.left + MulDiv(suggested.right - suggested.left, CHANGED_DPI, 96);
    suggested.bottom = suggested.top + MulDiv(suggested.bottom - suggested.top, CHANGED_DPI, 96);
    return PostMessageW(window, WM_DPICHANGED, MAKEWPARAM(CHANGED_DPI, CHANGED_DPI),
                        reinterpret_cast<LPARAM>(&suggested));
}
