#pragma once

#include <cstddef>
#include <string>

#include "complex/DecimalSeparator.h"

namespace complexcalc::complex {

// Room that FloatToChars may need for any double and any separator.
inline constexpr std::size_t kFloatTextCapacity = 40;

// Writes the calculator's text of `value` into `out` (kFloatTextCapacity bytes at least,
// not terminated) and returns its length. The digits come from a fixed procedure in x87
// extended precision: at most 15 significant digits, positional for decimal exponents -5
// to 14 and "1E15"-style otherwise, trailing zeros dropped, negative zero written "0",
// and "Nan", "+Inf", "-Inf" for the special values. It is not a correctly rounded
// conversion: 0.5907184864331784 gives "0.590718486433179".
// The text does not depend on the caller's x87 control word, which is given back.
std::size_t FloatToChars(double value, const DecimalSeparator& separator, char* out) noexcept;

std::string FloatToStr(double value, const DecimalSeparator& separator);

// The same with the process-wide separator in force at the moment of the call.
std::string FloatToStr(double value);

}  // namespace complexcalc::complex
