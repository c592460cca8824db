#include "win32/NewerFunctions.h"

namespace complexcalc::win32 {

// Windows 8.1 with the window's monitor at MONITOR_DPI and the system at 96: only the DPI of a
// monitor is known, so the window must be made at that DPI through the older ways.
namespace {

HRESULT WINAPI FixedDpiForMonitor(HMONITOR, int, UINT* x, UINT* y) {
    *x = MONITOR_DPI;
    *y = MONITOR_DPI;
    return S_OK;
}

}  // namespace

NewerFunctions ResolveNewerFunctions() {
    NewerFunctions functions;
    functions.getDpiForMonitor = FixedDpiForMonitor;
    return functions;
}

}  // namespace complexcalc::win32
