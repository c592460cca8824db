/*
 * Implements the polar complex arithmetic. Every public operation first opens an X87WorkingState
 * guard, computes in Extended and rounds each result to double with ToReal. Add and Subtract
 * convert both operands to rectangular form, combine the parts, then return to polar form through
 * CalcAbs and CalcArg. Multiply and Divide work on moduli and arguments directly. Root raises the
 * modulus through the local Power and IntPower helpers.
 */
#include "complex/TComplex.h"

#include <cmath>
#include <cstdint>

#include "complex/CheckedArithmetic.h"
#include "complex/FloatToStr.h"
#include "complex/X87WorkingState.h"

namespace complexcalc::complex {

using namespace detail;

TComplex::TComplex(double Abs, double Arg) noexcept {
    SetAbs(Abs);
    SetArg(Arg);
}

double TComplex::CalcAbs(double X, double Y) {
    const X87WorkingState workingState;
    const Extended x = X;
    const Extended y = Y;
    return ToReal(SquareRoot(Sum(Product(x, x), Product(y, y))));
}

double TComplex::CalcArg(double X, double Y) {
    const X87WorkingState workingState;
    RequireOrdered(X, Y);
    // With Y also zero, Y > 0 fails, so the origin gets -pi/2.
    if (X == 0) return Y > 0 ? ToReal(kPi / 2) : ToReal(-kPi / 2);
    const Extended angle = Atan(Quotient(Y, X));
    // For X < 0 the arctangent lies in the wrong half-plane and is shifted by pi: X = -1, Y = 1
    // gives atan(-1) = -pi/4, plus pi, which is 3pi/4.
    if (X > 0) return ToReal(angle);
    if (Y > 0) return ToReal(Sum(kPi, angle));
    if (Y < 0) return ToReal(Sum(-kPi, angle));
    return ToReal(kPi);
}

TComplex TComplex::Add(const TComplex& A, const TComplex& B) {
    const X87WorkingState workingState;
    // Each rectangular part is rounded to double here because CalcAbs and CalcArg take doubles.
    const double X = ToReal(Sum(Product(A.Rho, Cosine(A.Phi)), Product(B.Rho, Cosine(B.Phi))));
    const double Y = ToReal(Sum(Product(A.Rho, Sine(A.Phi)), Product(B.Rho, Sine(B.Phi))));
    // CalcAbs and CalcArg open their own guards; nested inside this one, each finds the working
    // state already set.
    const double Abs = CalcAbs(X, Y);
    return TComplex(Abs, CalcArg(X, Y));
}

TComplex TComplex::Subtract(const TComplex& A, const TComplex& B) {
    const X87WorkingState workingState;
    const double X =
        ToReal(Difference(Product(A.Rho, Cosine(A.Phi)), Product(B.Rho, Cosine(B.Phi))));
    const double Y = ToReal(Difference(Product(A.Rho, Sine(A.Phi)), Product(B.Rho, Sine(B.Phi))));
    const double Abs = CalcAbs(X, Y);
    return TComplex(Abs, CalcArg(X, Y));
}

TComplex TComplex::Multiply(const TComplex& A, const TComplex& B) {
    const X87WorkingState workingState;
    // The argument sum is not reduced, so it may leave [-pi, pi].
    const double Abs = ToReal(Product(A.Rho, B.Rho));
    return TComplex(Abs, ToReal(Sum(A.Phi, B.Phi)));
}

TComplex TComplex::Divide(const TComplex& A, const TComplex& B) {
    const X87WorkingState workingState;
    const double Abs = ToReal(Quotient(A.Rho, B.Rho));
    return TComplex(Abs, ToReal(Difference(A.Phi, B.Phi)));
}

namespace {

// Square-and-multiply for a whole exponent; a negative one takes the reciprocal.
Extended IntPower(Extended base, std::int64_t exponent) {
    Extended result = 1;
    std::uint64_t count = exponent < 0 ? -exponent : exponent;
    while (count > 0) {
        // Exponent 5: result = b and count 4, b squared twice to b^4, result = b^5.
        while (count % 2 == 0) {
            base = Product(base, base);
            count /= 2;
        }
        result = Product(result, base);
        --count;
    }
    return exponent < 0 ? Quotient(1, result) : result;
}

Extended Power(Extended base, Extended exponent) {
    RequireOrdered(base, exponent);
    if (exponent == 0) return 1;
    // x to the power 1 is x itself, bit for bit: a modulus of -0 stays -0.
    if (base == 0 && exponent > 0) return exponent == 1 ? base : 0;
    // Integer exponents go through IntPower, so a negative base is allowed with them; any other
    // exponent needs a positive base.
    if (trunc(exponent) == exponent && fabs(exponent) <= 2147483647) {
        return IntPower(base, static_cast<std::int64_t>(exponent));
    }
    if (base > 0) return Exp(exponent * Log(base));
    throw EInvalidArgument();
}

}  // namespace

TComplex TComplex::Root(std::int32_t N, std::int32_t K) const {
    const X87WorkingState workingState;
    if (N == 0) throw EZeroDivide();
    // INT32_MIN % -1 is undefined in C++; every K is a multiple of -1, so the remainder is 0.
    const std::int32_t j = N == -1 ? 0 : K % N;
    const Extended e = Extended{1} / static_cast<Extended>(N);
    const double Abs = ToReal(Power(Rho, e));
    const Extended turns = Product(2 * kPi, static_cast<Extended>(j));
    return TComplex(Abs, ToReal(Quotient(Sum(Phi, turns), static_cast<Extended>(N))));
}

std::string TComplex::Algebraic() const {
    const X87WorkingState workingState;
    const double X = ToReal(Product(Rho, Cosine(Phi)));
    const double Y = ToReal(Product(Rho, Sine(Phi)));
    RequireOrdered(Y);
    std::string text = FloatToStr(X);
    // A negative Y brings its own sign from FloatToStr; zero and positive Y get '+'.
    if (!(Y < 0)) text += '+';
    text += FloatToStr(Y);
    text += 'i';
    return text;
}

std::string TComplex::Trigonometric() const {
    const X87WorkingState workingState;
    std::string text = FloatToStr(Rho);
    text += "*(cos(";
    text += FloatToStr(Phi);
    text += ") + sin(";
    text += FloatToStr(Phi);
    text += "))";
    return text;
}

}  // namespace complexcalc::complex
