#pragma once

#include <cstdint>
#include <string>

#include "tests/reference/Outcomes.h"

// An independent reading of the calculator's complex-number formulas in MPFR: one rounding
// to the 64-bit significand per operation, rounding to double where a part, a modulus or an
// argument is stored, pi as the extended pi, and the error rules as the calculator states
// them. Each reading gives every outcome that the calculator may give within its precision.
//
// Sine, cosine and exponential are promised within 2 units in the last place (ulp) of the
// 64-bit result, arctangent and logarithm (the x87 FPATAN and FYL2X) within 1 ulp. A value
// that goes through one of them is therefore read as the set of values that its correctly
// rounded result and the neighbours within that tolerance lead to; everything made of
// + - * / sqrt and the final roundings alone has exactly one outcome.
namespace complexcalc::reference {

Outcomes<double> CalcAbsReading(double X, double Y);
Outcomes<double> CalcArgReading(double X, double Y);

Outcomes<Polar> AddReading(const Polar& A, const Polar& B);
Outcomes<Polar> SubtractReading(const Polar& A, const Polar& B);
Outcomes<Polar> MultiplyReading(const Polar& A, const Polar& B);
Outcomes<Polar> DivideReading(const Polar& A, const Polar& B);
Outcomes<Polar> RootReading(const Polar& Z, std::int32_t N, std::int32_t K);

// The texts of a stored number, each real written by the digit procedure's reading.
Outcomes<std::string> AlgebraicReading(const Polar& Z, const std::string& separator);
std::string TrigonometricReading(const Polar& Z, const std::string& separator);

// The result lines (algebraic text, " = ", trigonometric text) of every number among
// `results`, and their errors.
Outcomes<std::string> LineReading(const Outcomes<Polar>& results, const std::string& separator);

}  // namespace complexcalc::reference
