#include "win32/TScale.h"

#include <cstdlib>

#include "win32/TDpi.h"

namespace complexcalc::win32 {

TScale TScale::WithSystemTextAt(UINT dpi) {
    // The message font's height against the default one's at the same DPI, 9 points.
    const int at = static_cast<int>(dpi);
    NONCLIENTMETRICSW metrics{};
    if (!TDpi::NonClientMetrics(metrics, dpi)) return TScale(dpi);
    const int height = std::abs(static_cast<int>(metrics.lfMessageFont.lfHeight));
    return TScale(form::TextScale(at, height, MulDiv(9, at, 72)));
}

}  // namespace complexcalc::win32
