#pragma once

#include "complex/Extended.h"
#include "complex/ExtendedParts.h"

#if COMPLEXCALC_HARDWARE_EXTENDED
#include "complex/LongDoubleParts.h"
#endif

namespace complexcalc::complex::detail {

// The sign, exponent and significand of an extended number, whichever type it is.
#if COMPLEXCALC_HARDWARE_EXTENDED
inline ExtendedParts PartsOf(Extended x) noexcept {
    return PartsOfLongDouble(x);
}
inline Extended ExtendedFromParts(ExtendedParts parts) noexcept {
    return LongDoubleFromParts(parts);
}
#else
constexpr ExtendedParts PartsOf(Extended x) noexcept {
    return x.Parts();
}
constexpr Extended ExtendedFromParts(ExtendedParts parts) noexcept {
    return Extended::FromParts(parts);
}
#endif

}  // namespace complexcalc::complex::detail
