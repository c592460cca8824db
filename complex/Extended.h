#pragma once

// The type of the core's extended arithmetic: the x87 80-bit format, rounded to nearest with
// a 64-bit significand. Where the processor has the x87 unit and its doubles do not go
// through it (x86-64, and 32-bit x86 with SSE2 doubles), it is the hardware long double;
// elsewhere, or when COMPLEXCALC_SOFT_EXTENDED is defined, the software SoftExtended with the
// same results. A constant is written as a literal with the suffix _ext, in hexadecimal when
// it is not exact in a double.
#if !defined(__GNUC__)
#error "the calculator needs a GNU-compatible compiler"
#endif

#if defined(__i386__) && !defined(__SSE2_MATH__)
// The double arithmetic and the passing of doubles would run through the x87 unit as well:
// excess precision and double rounding would change results that must be the same bits.
#error "32-bit x86 builds need SSE2 for double arithmetic (-msse2 -mfpmath=sse)"
#endif

#if !defined(COMPLEXCALC_SOFT_EXTENDED) && (defined(__x86_64__) || defined(__i386__))
#define COMPLEXCALC_HARDWARE_EXTENDED 1
#else
#define COMPLEXCALC_HARDWARE_EXTENDED 0
#endif

#if COMPLEXCALC_HARDWARE_EXTENDED

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::is_iec559,
              "long double must be the x87 80-bit extended format (64-bit significand)");

namespace complexcalc::complex {

using Extended = long double;

// The literal as the compiler reads a long double literal.
constexpr long double operator""_ext(long double value) noexcept {
    return value;
}

// The names the software type's functions have, so that the core reads the same with both.
inline bool isnan(long double x) noexcept {
    return std::isnan(x);
}
inline bool isinf(long double x) noexcept {
    return std::isinf(x);
}
inline bool signbit(long double x) noexcept {
    return std::signbit(x);
}
inline long double fabs(long double x) noexcept {
    return std::fabs(x);
}
inline long double copysign(long double magnitude, long double sign) noexcept {
    return std::copysign(magnitude, sign);
}
inline long double sqrt(long double x) noexcept {
    return std::sqrt(x);
}
inline long double trunc(long double x) noexcept {
    return std::trunc(x);
}
inline long double frexp(long double x, int* exponent) noexcept {
    return std::frexp(x, exponent);
}
inline long double ldexp(long double x, int exponent) noexcept {
    return std::ldexp(x, exponent);
}
inline long double fmod(long double x, long double y) noexcept {
    return std::fmod(x, y);
}
inline long double nextafter(long double x, long double y) noexcept {
    return std::nextafter(x, y);
}

}  // namespace complexcalc::complex

#else

#include "complex/SoftExtended.h"
#include "complex/SoftExtendedFunctions.h"
#include "complex/SoftExtendedLiteral.h"

namespace complexcalc::complex {

using Extended = SoftExtended;

}  // namespace complexcalc::complex

#endif
