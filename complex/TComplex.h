#pragma once

#include <cstdint>
#include <string>

namespace complexcalc::complex {

// A complex number in polar form: the modulus Rho and the argument Phi in radians,
// exactly as they were created. Neither is ever checked, reduced into [-pi, pi] or
// changed afterwards; every operation returns a new number. Intermediate arithmetic is
// x87 extended precision, rounded to double only where a value is stored or handed on.
// Failures throw the EMathError family of MathError.h and create nothing.
// Every operation that computes gives the same bits whatever x87 control word the caller
// has set, and gives that control word back.
class TComplex {
  public:
    TComplex(double Abs, double Arg) noexcept;

    double Abs() const noexcept { return Rho; }
    double Arg() const noexcept { return Phi; }

    static double CalcAbs(double X, double Y);
    static double CalcArg(double X, double Y);

    static TComplex Add(const TComplex& A, const TComplex& B);
    static TComplex Subtract(const TComplex& A, const TComplex& B);
    static TComplex Multiply(const TComplex& A, const TComplex& B);
    static TComplex Divide(const TComplex& A, const TComplex& B);

    // The root numbered K (counted from 0, taken modulo N) of the N roots of degree N.
    TComplex Root(std::int32_t N, std::int32_t K) const;

    // "X+Yi" or "X-Yi", each part written by FloatToStr with the current separator.
    std::string Algebraic() const;
    // "Rho*(cos(Phi) + sin(Phi))".
    std::string Trigonometric() const;

  private:
    void SetAbs(double Value) noexcept { Rho = Value; }
    void SetArg(double Value) noexcept { Phi = Value; }

    double Rho = 0;
    double Phi = 0;
};

inline TComplex operator+(const TComplex& A, const TComplex& B) {
    return TComplex::Add(A, B);
}
inline TComplex operator-(const TComplex& A, const TComplex& B) {
    return TComplex::Subtract(A, B);
}
inline TComplex operator*(const TComplex& A, const TComplex& B) {
    return TComplex::Multiply(A, B);
}
inline TComplex operator/(const TComplex& A, const TComplex& B) {
    return TComplex::Divide(A, B);
}

}  // namespace complexcalc::complex
