#include "tests/reference/ComplexReading.h"

#include <cmath>
#include <vector>

#include "tests/reference/Extended.h"
#include "tests/reference/FloatToStrReading.h"

namespace complexcalc::reference {

namespace {

const char* const kZeroDivide = "Division by zero";
const char* const kInvalidOp = "Invalid floating point operation";
const char* const kOverflow = "Floating point overflow";
const char* const kInvalidArgument = "Invalid argument";

// An error of the calculator, raised inside a reading and caught where its outcome is kept.
struct Fault {
    const char* message;
};

constexpr int kSineCosineUlps = 2;
constexpr int kExpUlps = 2;
constexpr int kArctanUlps = 1;
constexpr int kLogUlps = 1;

// The operations of the formulas with the faults that the calculator raises for them.
Extended Sum(const Extended& a, const Extended& b) {
    if (a.IsInf() && b.IsInf() && a.IsNegative() != b.IsNegative()) throw Fault{kInvalidOp};
    return a + b;
}
Extended Difference(const Extended& a, const Extended& b) {
    return Sum(a, -b);
}
Extended Product(const Extended& a, const Extended& b) {
    if ((a.IsInf() && b.IsZero()) || (a.IsZero() && b.IsInf())) throw Fault{kInvalidOp};
    return a * b;
}
// A non-zero number divided by zero; a NaN is no number, so NaN / 0 is a quiet NaN.
Extended Quotient(const Extended& a, const Extended& b) {
    if (b.IsZero() && !a.IsNan()) throw Fault{a.IsZero() ? kInvalidOp : kZeroDivide};
    if (a.IsInf() && b.IsInf()) throw Fault{kInvalidOp};
    return a / b;
}
double ToReal(const Extended& x) {
    const double d = x.ToDouble();
    if (std::isinf(d) && !x.IsInf()) throw Fault{kOverflow};
    return d;
}

// The correctly rounded `exact` and the values no further than `ulps` of its ulps from it.
// A zero has no neighbours: it only comes out exactly (sine and arctangent of a zero), and
// a function that is within its ulps of the result gives it exactly.
std::vector<Extended> Within(const Extended& exact, int ulps) {
    std::vector<Extended> values{exact};
    if (exact.IsZero() || exact.IsNan() || exact.IsInf()) return values;
    const Extended reach = exact.Ulp() * Extended::FromInt(ulps);
    for (Extended v = exact.Up(); reach >= v - exact; v = v.Up()) values.push_back(v);
    for (Extended v = exact.Down(); reach >= exact - v; v = v.Down()) values.push_back(v);
    return values;
}

// Sine and cosine of a stored double; an infinity is an invalid operation, a NaN passes.
std::vector<Extended> SineOf(double x) {
    if (std::isinf(x)) throw Fault{kInvalidOp};
    return Within(Extended(x).Sin(), kSineCosineUlps);
}
std::vector<Extended> CosineOf(double x) {
    if (std::isinf(x)) throw Fault{kInvalidOp};
    return Within(Extended(x).Cos(), kSineCosineUlps);
}

// Runs `step`, which adds its values to `out`; an error it raises becomes an outcome.
template <typename Value, typename Step>
void Try(Outcomes<Value>& out, Step step) {
    try {
        step();
    } catch (const Fault& fault) {
        out.AddError(fault.message);
    }
}

template <typename From, typename To>
void CopyErrors(const Outcomes<From>& from, Outcomes<To>& to) {
    for (const std::string& e : from.Errors()) to.AddError(e);
}

using Trig = std::vector<Extended> (*)(double);

// A.Rho * trig(A.Phi) +/- B.Rho * trig(B.Phi), rounded to double as a stored part.
Outcomes<double> PartReading(const Polar& A, const Polar& B, Trig trig, bool subtract) {
    Outcomes<double> out;
    Try(out, [&] {
        auto add = [&](const Extended& a, const Extended& b) {
            Try(out, [&] {
                const Extended left = Product(Extended(A.rho), a);
                const Extended right = Product(Extended(B.rho), b);
                out.Add(ToReal(subtract ? Difference(left, right) : Sum(left, right)));
            });
        };
        const std::vector<Extended> ta = trig(A.phi);
        // The function gives one value for one argument: A - A has the parts 0.
        if (Same(A.phi, B.phi)) {
            for (const Extended& a : ta) add(a, a);
            return;
        }
        const std::vector<Extended> tb = trig(B.phi);
        for (const Extended& a : ta) {
            for (const Extended& b : tb) add(a, b);
        }
    });
    return out;
}

// Add and Subtract: the parts X then Y, then CalcAbs and CalcArg of each pair.
Outcomes<Polar> RectangularReading(const Polar& A, const Polar& B, bool subtract) {
    Outcomes<Polar> out;
    const Outcomes<double> xs = PartReading(A, B, CosineOf, subtract);
    CopyErrors(xs, out);
    if (xs.Values().empty()) return out;
    const Outcomes<double> ys = PartReading(A, B, SineOf, subtract);
    CopyErrors(ys, out);
    for (const double x : xs.Values()) {
        for (const double y : ys.Values()) {
            const Outcomes<double> abs = CalcAbsReading(x, y);
            CopyErrors(abs, out);
            if (abs.Values().empty()) continue;
            const Outcomes<double> arg = CalcArgReading(x, y);
            CopyErrors(arg, out);
            for (const double r : abs.Values()) {
                for (const double p : arg.Values()) out.Add({r, p});
            }
        }
    }
    return out;
}

}  // namespace

Outcomes<double> CalcAbsReading(double X, double Y) {
    Outcomes<double> out;
    Try(out, [&] {
        const Extended x(X), y(Y);
        out.Add(ToReal(Sum(Product(x, x), Product(y, y)).Sqrt()));
    });
    return out;
}

Outcomes<double> CalcArgReading(double X, double Y) {
    Outcomes<double> out;
    // The calculator's choice: a NaN fails the first comparison, before any case is chosen,
    // even where X > 0 would lead to arctan(NaN) without comparing Y.
    if (std::isnan(X) || std::isnan(Y)) {
        out.AddError(kInvalidOp);
        return out;
    }
    const Extended pi = Extended::Pi();
    const Extended half(0.5);
    if (X == 0) {
        out.Add(ToReal(Y > 0 ? pi * half : -pi * half));
        return out;
    }
    if (X < 0 && Y == 0) {
        out.Add(ToReal(pi));
        return out;
    }
    Try(out, [&] {
        for (const Extended& angle :
             Within(Quotient(Extended(Y), Extended(X)).Atan(), kArctanUlps)) {
            if (X > 0) {
                out.Add(ToReal(angle));
            } else {
                out.Add(ToReal(Sum(Y > 0 ? pi : -pi, angle)));
            }
        }
    });
    return out;
}

Outcomes<Polar> AddReading(const Polar& A, const Polar& B) {
    return RectangularReading(A, B, false);
}

Outcomes<Polar> SubtractReading(const Polar& A, const Polar& B) {
    return RectangularReading(A, B, true);
}

Outcomes<Polar> MultiplyReading(const Polar& A, const Polar& B) {
    Outcomes<Polar> out;
    Try(out, [&] {
        const double rho = ToReal(Product(Extended(A.rho), Extended(B.rho)));
        out.Add({rho, ToReal(Sum(Extended(A.phi), Extended(B.phi)))});
    });
    return out;
}

Outcomes<Polar> DivideReading(const Polar& A, const Polar& B) {
    Outcomes<Polar> out;
    Try(out, [&] {
        const double rho = ToReal(Quotient(Extended(A.rho), Extended(B.rho)));
        out.Add({rho, ToReal(Difference(Extended(A.phi), Extended(B.phi)))});
    });
    return out;
}

Outcomes<Polar> RootReading(const Polar& Z, std::int32_t N, std::int32_t K) {
    Outcomes<Polar> out;
    if (N == 0) {
        out.AddError(kZeroDivide);
        return out;
    }
    // The calculator's choice for K = INT32_MIN with N = -1, where a 32-bit truncated
    // division has no result: every K is a multiple of -1, so the remainder is 0.
    const std::int32_t j = N == -1 ? 0 : K % N;
    const Extended n = Extended::FromInt(N);
    const Extended e = Extended(1.0) / n;
    // The power rule's first comparisons signal on a NaN modulus, for every degree.
    if (std::isnan(Z.rho)) {
        out.AddError(kInvalidOp);
        return out;
    }
    Outcomes<double> moduli;
    Try(moduli, [&] {
        const Extended rho(Z.rho);
        if (N == 1) {
            moduli.Add(Z.rho);
        } else if (N == -1) {
            moduli.Add(ToReal(Quotient(Extended(1.0), rho)));
        } else if (Z.rho == 0 && N >= 2) {
            moduli.Add(0.0);
        } else if (Z.rho > 0) {
            // The exponential row: which neighbour comes out is the last bit left open.
            for (const Extended& log : Within(rho.Log(), kLogUlps)) {
                for (const Extended& m : Within((e * log).Exp(), kExpUlps)) moduli.Add(ToReal(m));
            }
        } else {
            throw Fault{kInvalidArgument};
        }
    });
    CopyErrors(moduli, out);
    if (moduli.Values().empty()) return out;
    Try(out, [&] {
        const Extended turns = Extended::Pi() * Extended(2.0) * Extended::FromInt(j);
        const double phi = ToReal(Quotient(Sum(Extended(Z.phi), turns), n));
        for (const double rho : moduli.Values()) out.Add({rho, phi});
    });
    return out;
}

Outcomes<std::string> AlgebraicReading(const Polar& Z, const std::string& separator) {
    Outcomes<std::string> out;
    auto part = [&](Trig trig) {
        Outcomes<double> values;
        Try(values, [&] {
            for (const Extended& t : trig(Z.phi)) values.Add(ToReal(Product(Extended(Z.rho), t)));
        });
        return values;
    };
    const Outcomes<double> xs = part(CosineOf);
    CopyErrors(xs, out);
    if (xs.Values().empty()) return out;
    const Outcomes<double> ys = part(SineOf);
    CopyErrors(ys, out);
    for (const double x : xs.Values()) {
        for (const double y : ys.Values()) {
            // "Y below 0" is a signalling comparison; a negative zero is not below 0.
            if (std::isnan(y)) {
                out.AddError(kInvalidOp);
                continue;
            }
            out.Add(FloatToStrReading(x, separator) + (y < 0 ? "" : "+") +
                    FloatToStrReading(y, separator) + "i");
        }
    }
    return out;
}

std::string TrigonometricReading(const Polar& Z, const std::string& separator) {
    const std::string phi = FloatToStrReading(Z.phi, separator);
    return FloatToStrReading(Z.rho, separator) + "*(cos(" + phi + ") + sin(" + phi + "))";
}

Outcomes<std::string> LineReading(const Outcomes<Polar>& results, const std::string& separator) {
    Outcomes<std::string> out;
    CopyErrors(results, out);
    for (const Polar& z : results.Values()) {
        const Outcomes<std::string> algebraic = AlgebraicReading(z, separator);
        CopyErrors(algebraic, out);
        const std::string trigonometric = TrigonometricReading(z, separator);
        for (const std::string& a : algebraic.Values()) out.Add(a + " = " + trigonometric);
    }
    return out;
}

}  // namespace complexcalc::reference
