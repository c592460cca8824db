/*
 * Scales integers by a ratio, rounding halves away from zero. TextScale grows the monitor DPI by
 * the text-height ratio and scales designed 96-DPI lengths to the result.
 */
#include "form/TextScale.h"

#include <cstdint>

namespace complexcalc::form {

int ScaledBy(int value, int numerator, int denominator) noexcept {
    if (denominator == 0) return 0;
    // Taking the product in 64 bits keeps int factors from overflowing.
    const std::int64_t product = static_cast<std::int64_t>(value) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t a = product < 0 ? -product : product;
    const std::int64_t d = denominator < 0 ? -static_cast<std::int64_t>(denominator) : denominator;
    // Rounds the magnitude and restores the sign: 3 * 1 / 2 gives (3 + 1) / 2 = 2, and -3 gives
    // -2.
    const std::int64_t rounded = (a + d / 2) / d;
    return static_cast<int>(negative ? -rounded : rounded);
}

TextScale::TextScale(int dpi, int textHeight, int defaultHeight) noexcept
    : dpi_(dpi), layoutDpi_(dpi) {
    if (textHeight <= 0 || defaultHeight <= 0 || textHeight <= defaultHeight) return;
    // For example, 96 DPI with a text 20 high over a default 16 gives (1920 + 8) / 16 = 120.
    layoutDpi_ = ScaledBy(dpi, textHeight, defaultHeight);
}

int TextScale::operator()(int designed) const noexcept {
    return ScaledBy(designed, layoutDpi_, 96);
}

}  // namespace complexcalc::form
