#pragma once

#include <windows.h>

#include "win32/ControlIds.h"

namespace complexcalc::win32test {

// The calculator's window in the process this library is loaded into, for the libraries the
// tests load there: the test may run a second calculator beside it. nullptr if it has none.
inline HWND OwnCalculatorWindow() {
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

}  // namespace complexcalc::win32test
