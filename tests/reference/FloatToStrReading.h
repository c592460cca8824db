#pragma once

#include <string>

namespace complexcalc::reference {

// A second, independent reading of the calculator's digit procedure for the text of a real:
// every operation carried out by MPFR at 64 bits, the text assembled with plain string
// handling, `separator` (any bytes) as the decimal separator.
std::string FloatToStrReading(double v, const std::string& separator);

}  // namespace complexcalc::reference
