#pragma once

#include <windows.h>

#include "tests/win32/TopLevelWindows.h"
#include "win32/ControlIds.h"

namespace complexcalc::win32test {

// The calculator's window in the process this library is loaded into, for the libraries the
// tests load there: the test may run a second calculator beside it. nullptr if it has none.
inline HWND OwnCalculatorWindow() {
    return FirstTopLevel({.process = GetCurrentProcessId(),
                          .className = complexcalc::win32::kWindowClass,
                          .visibleOnly = false});
}

}  // namespace complexcalc::win32test
