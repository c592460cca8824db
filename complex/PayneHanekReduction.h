#pragma once

#include "complex/QuarterTurns.h"

namespace complexcalc::complex::detail {

// Reduces x modulo pi/2 against 2/pi to well over a hundred bits beyond the 64-bit
// significand, so that the rest is the exact one rounded once even for the doubles closest
// to a multiple of pi/2. For finite x with 2 <= |x| < 2^1024; uses integer arithmetic only,
// so it does not depend on the x87 state.
QuarterTurns ReduceByPayneHanek(Extended x) noexcept;

}  // namespace complexcalc::complex::detail
