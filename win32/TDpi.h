#pragma once

#include <windows.h>

namespace complexcalc::win32 {

// DPI, frame and metrics as the running Windows gives them: by the functions of Windows 8.1 and
// of Windows 10 version 1607 and later where it has them, otherwise the older way, which knows
// only the system DPI (the screen's device context, the frame and metrics of the system DPI).
class TDpi {
  public:
    static UINT System();
    static UINT OfWindow(HWND window);
    // The DPI of a monitor; the system DPI where the system knows no other.
    static UINT OfMonitor(HMONITOR monitor);
    // The frame of a window whose client area is `rect`, at `dpi`.
    static void AdjustFrame(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);
    // The system's non-client metrics, its message font among them, at `dpi`.
    static bool NonClientMetrics(NONCLIENTMETRICSW& metrics, UINT dpi);
};

}  // namespace complexcalc::win32
