// One side of the extended differential test, compiled once against each build of the core:
// COMPLEXCALC_SIDE names the function that hands it out.
#include "tests/extended/Side.h"

#include <bit>

#include "complex/DecimalSeparator.h"
#include "complex/Extended.h"
#include "complex/FloatToStr.h"
#include "complex/MathError.h"
#include "complex/TComplex.h"

namespace {

using complexcalc::complex::EMathError;
using complexcalc::complex::TComplex;
using differential::Outcome;

// Runs compute on a fresh Outcome and turns an EMathError into its message in error. Fields that
// were set before the throw keep their values, and any other exception propagates.
template <typename Compute>
Outcome Guarded(Compute compute) {
    Outcome outcome;
    try {
        compute(outcome);
    } catch (const EMathError& error) {
        outcome.error = error.what();
    }
    return outcome;
}

// The number's bits and both texts; the algebraic text can raise an error of its own.
void Describe(const TComplex& z, Outcome& outcome) {
    // Storing the doubles' bit patterns makes equality exact. +0 and -0 then differ, and two NaNs
    // match only when their bits match.
    outcome.abs = std::bit_cast<std::uint64_t>(z.Abs());
    outcome.arg = std::bit_cast<std::uint64_t>(z.Arg());
    outcome.trigonometric = z.Trigonometric();
    // The algebraic text is caught on its own, so abs, arg and the trigonometric text are still
    // compared when only this text fails. The "error " prefix keeps the failure inside the text.
    try {
        outcome.algebraic = z.Algebraic();
    } catch (const EMathError& error) {
        outcome.algebraic = std::string("error ") + error.what();
    }
}

// Any op outside 0 to 2 divides.
Outcome Operate(double abs1, double arg1, double abs2, double arg2, int op) {
    return Guarded([&](Outcome& outcome) {
        // Building the operands inside the lambda means that an error from construction is also
        // reported in the outcome.
        const TComplex a(abs1, arg1), b(abs2, arg2);
        switch (op) {
            case 0:
                return Describe(a + b, outcome);
            case 1:
                return Describe(a - b, outcome);
            case 2:
                return Describe(a * b, outcome);
            default:
                return Describe(a / b, outcome);
        }
    });
}

Outcome Root(double abs, double arg, std::int32_t n, std::int32_t k) {
    return Guarded([&](Outcome& outcome) { Describe(TComplex(abs, arg).Root(n, k), outcome); });
}

// Only abs is set; arg stays 0.
Outcome CalcAbs(double x, double y) {
    return Guarded([&](Outcome& outcome) {
        outcome.abs = std::bit_cast<std::uint64_t>(TComplex::CalcAbs(x, y));
    });
}

// The argument is stored in abs, as for CalcAbs, so that the same field is compared; arg stays 0.
Outcome CalcArg(double x, double y) {
    return Guarded([&](Outcome& outcome) {
        outcome.abs = std::bit_cast<std::uint64_t>(TComplex::CalcArg(x, y));
    });
}

// No guard here: an EMathError from FloatToStr reaches the caller.
std::string Text(double value, const char* separator) {
    return complexcalc::complex::FloatToStr(value,
                                            complexcalc::complex::DecimalSeparator(separator));
}

}  // namespace

namespace differential {

// The build's COMPLEXCALC_SIDE names this function. softwareExtended is the inverse of
// COMPLEXCALC_HARDWARE_EXTENDED, and the static Side is built once, on the first call.
const Side& COMPLEXCALC_SIDE() {
    static const Side side{!COMPLEXCALC_HARDWARE_EXTENDED, Operate, Root, CalcAbs, CalcArg, Text};
    return side;
}

}  // namespace differential
