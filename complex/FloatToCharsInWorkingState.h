#pragma once

#include <cstddef>

#include "complex/DecimalSeparator.h"

namespace complexcalc::complex::detail {

// FloatToChars without putting the x87 working state in force: correct only when the
// caller has it in force already. Exposed for the benchmark that measures what the guard
// costs.
std::size_t FloatToCharsInWorkingState(double value, const DecimalSeparator& separator,
                                       char* out) noexcept;

}  // namespace complexcalc::complex::detail
