// Loaded into the calculator's process by the test driver: sets the system's message font to
// MESSAGE_FONT_HEIGHT pixels from inside it, where Wine keeps the system parameters that a
// process read once; the driver then announces the change as Windows does.
#include <windows.h>

namespace {

// Static: Wine overwrote the stack around this structure when it lived there.
NONCLIENTMETRICSW metrics{};

}  // namespace

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return FALSE;
    metrics.lfMessageFont.lfHeight = MESSAGE_FONT_HEIGHT;
    return SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
}
