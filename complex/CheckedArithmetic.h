#pragma once

#include <cmath>

#include "complex/Extended.h"
#include "complex/ExtendedMath.h"
#include "complex/ExtendedPrecision.h"
#include "complex/MathError.h"

// Extended-precision operations that raise the calculator's errors in exactly the cases
// where an x87 unit with unmasked invalid, zero-divide and overflow faults would trap.
// Testing before each operation keeps the unit's own traps masked, so library code and
// the toolkit never see a floating-point signal.
namespace complexcalc::complex::detail {

inline Extended Sum(Extended a, Extended b) {
    if (isinf(a) && isinf(b) && signbit(a) != signbit(b)) throw EInvalidOp();
    return a + b;
}

inline Extended Difference(Extended a, Extended b) {
    if (isinf(a) && isinf(b) && signbit(a) == signbit(b)) throw EInvalidOp();
    return a - b;
}

inline Extended Product(Extended a, Extended b) {
    if ((isinf(a) && b == 0) || (a == 0 && isinf(b))) throw EInvalidOp();
    return a * b;
}

inline Extended Quotient(Extended a, Extended b) {
    if (b == 0 && !isnan(a)) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    if (isinf(a) && isinf(b)) throw EInvalidOp();
    return a / b;
}

inline Extended Sine(Extended x) {
    if (isinf(x)) throw EInvalidOp();
    return Sin(x);
}

inline Extended Cosine(Extended x) {
    if (isinf(x)) throw EInvalidOp();
    return Cos(x);
}

inline Extended SquareRoot(Extended x) {
    if (x < 0) throw EInvalidOp();
    return sqrt(x);
}

// A signalling comparison: any NaN among the operands is an invalid operation.
inline void RequireOrdered(Extended a, Extended b = 0) {
    if (isnan(a) || isnan(b)) throw EInvalidOp();
}

// Rounds to double; a finite value beyond the double range overflows.
inline double ToReal(Extended x) {
    const double rounded = static_cast<double>(x);
    if (std::isinf(rounded) && !isinf(x)) throw EOverflow();
    return rounded;
}

}  // namespace complexcalc::complex::detail
