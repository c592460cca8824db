#include "win32/TScale.h"

#include <algorithm>
#include <cstdlib>

#include "win32/TDpi.h"

namespace complexcalc::win32 {

TScale TScale::WithSystemTextAt(UINT dpi) {
    // The text scale is the message font's height over the default one's at the same DPI,
    // 9 points; a smaller font (Wine's default is 8 points) keeps the designed layout.
    const int standard = MulDiv(9, static_cast<int>(dpi), 72);
    NONCLIENTMETRICSW metrics{};
    if (!TDpi::NonClientMetrics(metrics, dpi) || standard <= 0) return TScale(dpi);
    const int height = std::abs(static_cast<int>(metrics.lfMessageFont.lfHeight));
    const int layout = MulDiv(static_cast<int>(dpi), height, standard);
    return TScale(dpi, static_cast<UINT>(std::max(layout, static_cast<int>(dpi))));
}

}  // namespace complexcalc::win32
