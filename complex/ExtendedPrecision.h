#pragma once

// On 32-bit x86 the double arithmetic, and the passing of doubles, run through the x87 unit
// as well: excess precision and double rounding would change results that must be the same
// bits everywhere. Only the 64-bit build, whose doubles use SSE2, is supported.
// The core and the platform layer both include this header, so both refuse the same builds.
#if defined(__i386__)
#error "32-bit x86 builds are refused: build for x86-64, where double arithmetic uses SSE2"
#elif !defined(__x86_64__) || !defined(__GNUC__)
#error "the calculator needs an x86-64 processor's x87 unit and a GNU-compatible compiler"
#endif

#include <limits>

// Every result of this calculator is defined by x87 80-bit arithmetic; computing in
// plain double would silently change digits, so other platforms are refused outright.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::is_iec559,
              "long double must be the x87 80-bit extended format (64-bit significand)");

namespace complexcalc::complex {

// pi rounded to the 64-bit significand, as the x87 FLDPI instruction gives it.
inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

}  // namespace complexcalc::complex
