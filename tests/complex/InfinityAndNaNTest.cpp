// Infinite and NaN operands of the four operations and of Root. Each row names its one
// outcome, which must be the MPFR reading's only outcome too, and the calculator must end in
// it: the stored bits of the number (any NaN matches any NaN) or the error's message.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "complex/MathError.h"
#include "complex/TComplex.h"
#include "tests/reference/ComplexReading.h"

namespace complexcalc::complex {
namespace {

using reference::Outcomes;
using reference::Polar;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const std::string kInvalidOp = "Invalid floating point operation";

// The outcome a row names: the error's message, or the number when there is none.
struct Outcome {
    std::string error;
    Polar number{};
};

Outcome Number(double rho, double phi) {
    return {"", {rho, phi}};
}
Outcome Error(const std::string& message) {
    return {message};
}

std::string Show(const Outcome& o) {
    return o.error.empty() ? reference::Show(o.number) : "error \"" + o.error + "\"";
}

template <typename Compute>
Outcome OutcomeOf(Compute compute) {
    try {
        const TComplex z = compute();
        return Number(z.Abs(), z.Arg());
    } catch (const EMathError& e) {
        return Error(e.what());
    }
}

void ExpectOutcome(const char* name, const Outcome& expected, const Outcomes<Polar>& reading,
                   const Outcome& actual) {
    if (expected.error.empty()) {
        EXPECT_TRUE(reading.Errors().empty() && reading.Values().size() == 1 &&
                    reference::Same(reading.Values()[0], expected.number))
            << name << ": the reading gives " << reading.Describe();
        EXPECT_TRUE(actual.error.empty() && reference::Same(actual.number, expected.number))
            << name << ": " << Show(actual) << " instead of " << Show(expected);
    } else {
        EXPECT_TRUE(reading.Values().empty() && reading.Errors().size() == 1 &&
                    reading.HasError(expected.error))
            << name << ": the reading gives " << reading.Describe();
        EXPECT_EQ(actual.error, expected.error) << name << ": " << Show(actual);
    }
}

TEST(InfinityAndNaN, Operations) {
    struct Case {
        const char* name;
        Polar a;
        char op;
        Polar b;
        Outcome outcome;
    };
    const Case cases[] = {
        // X and Y are both +inf, so the argument's Y / X is inf / inf.
        {"(inf /_ 1) + 1", {kInf, 1}, '+', {1, 0}, Error(kInvalidOp)},
        {"0 * inf", {0, 0}, '*', {kInf, 0}, Error(kInvalidOp)},
        {"argument inf + 1", {1, kInf}, '*', {1, 1}, Number(1, kInf)},
        {"argument inf + inf", {1, kInf}, '*', {1, kInf}, Number(1, kInf)},
        {"argument inf + (-inf)", {1, kInf}, '*', {1, -kInf}, Error(kInvalidOp)},
        {"inf / 2", {kInf, 0}, '/', {2, 0}, Number(kInf, 0)},
        {"inf / inf", {kInf, 0}, '/', {kInf, 0}, Error(kInvalidOp)},
        {"argument inf - 1", {1, kInf}, '/', {1, 1}, Number(1, kInf)},
        {"argument inf - (-inf)", {1, kInf}, '/', {1, -kInf}, Number(1, kInf)},
        {"argument inf - inf", {1, kInf}, '/', {1, kInf}, Error(kInvalidOp)},
        // A NaN part reaches the argument's signalling comparison.
        {"NaN modulus + 1", {kNaN, 0}, '+', {1, 0}, Error(kInvalidOp)},
        {"NaN argument - 1", {1, kNaN}, '-', {1, 0}, Error(kInvalidOp)},
        // A NaN is no infinity: with a zero, an infinity or a zero divisor it stays a quiet NaN.
        {"NaN * 0", {kNaN, 0}, '*', {0, 0}, Number(kNaN, 0)},
        {"argument NaN + (-inf)", {1, kNaN}, '*', {1, -kInf}, Number(1, kNaN)},
        {"NaN / 0", {kNaN, 0}, '/', {0, 0}, Number(kNaN, 0)},
        {"NaN / inf", {kNaN, 0}, '/', {kInf, 0}, Number(kNaN, 0)},
    };
    for (const Case& c : cases) {
        const TComplex a(c.a.rho, c.a.phi), b(c.b.rho, c.b.phi);
        switch (c.op) {
            case '+':
                ExpectOutcome(c.name, c.outcome, reference::AddReading(c.a, c.b),
                              OutcomeOf([&] { return a + b; }));
                break;
            case '-':
                ExpectOutcome(c.name, c.outcome, reference::SubtractReading(c.a, c.b),
                              OutcomeOf([&] { return a - b; }));
                break;
            case '*':
                ExpectOutcome(c.name, c.outcome, reference::MultiplyReading(c.a, c.b),
                              OutcomeOf([&] { return a * b; }));
                break;
            default:
                ExpectOutcome(c.name, c.outcome, reference::DivideReading(c.a, c.b),
                              OutcomeOf([&] { return a / b; }));
                break;
        }
    }
}

TEST(InfinityAndNaN, Root) {
    struct Case {
        const char* name;
        Polar z;
        std::int32_t n, k;
        Outcome outcome;
    };
    const Case cases[] = {
        {"square root of inf", {kInf, 0}, 2, 0, Number(kInf, 0)},
        {"degree -1 of inf", {kInf, 1}, -1, 0, Number(0, -1)},
        {"degree -2 of inf", {kInf, 1}, -2, 0, Number(0, -0.5)},
        {"argument inf, cube root 1", {0, kInf}, 3, 1, Number(0, kInf)},
        {"NaN modulus, square root", {kNaN, 0}, 2, 1, Error(kInvalidOp)},
        // The power rule compares before its degree-1 shortcut.
        {"NaN modulus, degree 1", {kNaN, 0}, 1, 0, Error(kInvalidOp)},
        {"argument NaN, cube root 1", {0, kNaN}, 3, 1, Number(0, kNaN)},
    };
    for (const Case& c : cases) {
        const TComplex z(c.z.rho, c.z.phi);
        ExpectOutcome(c.name, c.outcome, reference::RootReading(c.z, c.n, c.k),
                      OutcomeOf([&] { return z.Root(c.n, c.k); }));
    }
}

}  // namespace
}  // namespace complexcalc::complex
