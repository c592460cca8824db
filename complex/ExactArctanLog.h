#pragma once

#include "complex/Extended.h"

// The slow path of Atan and Log, for the arguments whose sum of two extended numbers lies too
// close to a midpoint to round with certainty: the same functions in fixed point of 32-bit
// words (one word before the point, `words` after it), from integer arithmetic alone, with
// an error that every step bounds. Each returns false when its value, too, lies within its
// error bound of a midpoint; the caller then tries again with more words.
namespace complexcalc::complex::detail {

// The words after the point of the first try (384 bits, about 50 microseconds) and of the
// last (768 bits, about 400): the caller doubles them up to kMaxExactWords. The error bounds
// hold up to 192 words.
inline constexpr int kFirstExactWords = 12;
inline constexpr int kMaxExactWords = 24;

// atan(a) rounded to nearest, for 2^-40 <= a <= 2^80.
bool ExactArctan(Extended a, int words, Extended& result);
// log(x) rounded to nearest, for a finite x > 0 at least 2^-50 from 1.
bool ExactLog(Extended x, int words, Extended& result);

}  // namespace complexcalc::complex::detail
