#pragma once

#include "complex/Extended.h"

namespace complexcalc::complex {

// pi rounded to the 64-bit significand, as the x87 FLDPI instruction gives it.
inline constexpr Extended kPi = 0xc.90fdaa22168c235p-2_ext;

}  // namespace complexcalc::complex
