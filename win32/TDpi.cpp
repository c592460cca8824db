/*
 * Answers questions about DPI, window frames and non-client metrics by trying the newer functions
 * resolved once in Newer(), then falling back to older calls. The fallbacks chain: a window's DPI
 * falls back to its monitor's, a monitor's to the system's, and the system's to the screen device
 * context. If all of these fail, the value is 96.
 */
#include "win32/TDpi.h"

#include "win32/NewerFunctions.h"

namespace complexcalc::win32 {

namespace {

const NewerFunctions& Newer() {
    // Resolved on first use only; later calls share the same table.
    static const NewerFunctions functions = ResolveNewerFunctions();
    return functions;
}

UINT ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen != nullptr) ReleaseDC(nullptr, screen);
    // The result is 96 when there is no screen DC or it reports no positive DPI.
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace

UINT TDpi::System() {
    if (Newer().getDpiForSystem != nullptr) return Newer().getDpiForSystem();
    return ScreenDpi();
}

UINT TDpi::OfWindow(HWND window) {
    if (Newer().getDpiForWindow != nullptr) {
        const UINT dpi = Newer().getDpiForWindow(window);
        // A 0 from getDpiForWindow, as for an invalid window, falls through to the window's
        // nearest monitor.
        if (dpi != 0) return dpi;
    }
    return OfMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST));
}

UINT TDpi::OfMonitor(HMONITOR monitor) {
    UINT x = 0;
    UINT y = 0;
    if (monitor != nullptr && Newer().getDpiForMonitor != nullptr &&
        SUCCEEDED(Newer().getDpiForMonitor(monitor, 0, &x, &y)) && x != 0) {
        return x;
    }
    // A null monitor, a missing function, a failure or a zero x all end here.
    return System();
}

void TDpi::AdjustFrame(RECT& rect, DWORD style, DWORD exStyle, UINT dpi) {
    if (Newer().adjustWindowRectExForDpi != nullptr &&
        Newer().adjustWindowRectExForDpi(&rect, style, FALSE, exStyle, dpi)) {
        return;
    }
    // Reached when the per-DPI function is missing or fails; this frame is the one for the system
    // DPI.
    AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

bool TDpi::NonClientMetrics(NONCLIENTMETRICSW& metrics, UINT dpi) {
    metrics.cbSize = sizeof metrics;
    if (Newer().systemParametersInfoForDpi != nullptr &&
        Newer().systemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0,
                                           dpi)) {
        return true;
    }
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return false;
    // The older metrics are those of the system DPI: the message font scaled to `dpi`.
    const UINT system = ScreenDpi();
    if (dpi != system) {
        // The font is scaled from the screen DC's DPI. For example, a height of -12 at 96 becomes
        // MulDiv(-12, 144, 96) = -18 at 144.
        metrics.lfMessageFont.lfHeight =
            MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(system));
    }
    return true;
}

}  // namespace complexcalc::win32
