// The MPFR reading of the formulas is only worth comparing with if it gets the calculator's
// known cases right itself: each row gives the one outcome that the stated case allows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/reference/ComplexReading.h"

namespace complexcalc::complex {
namespace {

using reference::Outcomes;
using reference::Polar;

// The arguments these tests expect are kPi and kHalfPi or sums built from them, so each comparison
// depends on these exact bits.
constexpr double kPi = 3.141592653589793;  // the double nearest pi
// Half of kPi exactly, since halving a double only lowers its exponent.
constexpr double kHalfPi = 1.5707963267948966;

// Passes only when the reading allows no error and exactly one value that reference::Same matches;
// the ASSERT stops the test before index 0 is read from an empty list.
void ExpectOnly(const Outcomes<Polar>& outcomes, const Polar& expected) {
    EXPECT_TRUE(outcomes.Errors().empty()) << outcomes.Describe();
    ASSERT_EQ(outcomes.Values().size(), 1u) << outcomes.Describe();
    EXPECT_TRUE(reference::Same(outcomes.Values()[0], expected))
        << outcomes.Describe() << " instead of " << reference::Show(expected);
}

// The reverse of ExpectOnly: no value, and exactly one error whose text must match; the ASSERT
// keeps an empty set from being dereferenced.
void ExpectOnlyError(const Outcomes<Polar>& outcomes, const std::string& message) {
    EXPECT_TRUE(outcomes.Values().empty()) << outcomes.Describe();
    ASSERT_EQ(outcomes.Errors().size(), 1u) << outcomes.Describe();
    EXPECT_EQ(*outcomes.Errors().begin(), message);
}

TEST(ComplexReading, OperationsOnTwoNumbers) {
    ExpectOnly(reference::AddReading({1, 0}, {1, 0}), {2, 0});
    // X = -1, Y = 0: the argument is the double nearest pi.
    ExpectOnly(reference::SubtractReading({1, 0}, {2, 0}), {1, kPi});
    // The origin has the argument -pi/2.
    ExpectOnly(reference::AddReading({0, 0}, {0, 0}), {0, -kHalfPi});
    // Equal numbers cancel to the origin, which carries -pi/2 as in the case above.
    ExpectOnly(reference::SubtractReading({3, 1}, {3, 1}), {0, -kHalfPi});
    // In polar form the moduli multiply and the arguments add: 1*1 = 1, 3+1 = 4.
    ExpectOnly(reference::MultiplyReading({1, 3}, {1, 1}), {1, 4});
    ExpectOnly(reference::MultiplyReading({0, 1}, {5, 2}), {0, 3});
    // Dividing divides the moduli and subtracts the arguments: 1/1 = 1, -3-3 = -6.
    ExpectOnly(reference::DivideReading({1, -3}, {1, 3}), {1, -6});
    ExpectOnly(reference::DivideReading({0, 1}, {2, 0.5}), {0, 0.5});
    ExpectOnlyError(reference::DivideReading({1, 0}, {0, 0}), "Division by zero");
    ExpectOnlyError(reference::DivideReading({0, 0}, {0, 0}), "Invalid floating point operation");
    // 1e200 times 1e200 is 1e400, beyond the double range.
    ExpectOnlyError(reference::MultiplyReading({1e200, 0}, {1e200, 0}), "Floating point overflow");
}

TEST(ComplexReading, Arguments) {
    // Has only asks that the value be among the outcomes, not that it be the only one.
    EXPECT_TRUE(reference::CalcArgReading(0, 1).Has(kHalfPi));
    EXPECT_TRUE(reference::CalcArgReading(-0.0, 1).Has(kHalfPi));
    EXPECT_TRUE(reference::CalcArgReading(0, -1).Has(-kHalfPi));
    // The point (-1, 1) lies at 3pi/4, and (-1, -1) at -3pi/4.
    EXPECT_TRUE(reference::CalcArgReading(-1, 1).Has(2.356194490192345));
    EXPECT_TRUE(reference::CalcArgReading(-1, -1).Has(-2.356194490192345));
    EXPECT_TRUE(reference::CalcArgReading(1, 0).Has(0));
    EXPECT_TRUE(reference::CalcArgReading(-1, 0).Has(kPi));
    EXPECT_TRUE(reference::CalcArgReading(1, NAN).HasError("Invalid floating point operation"));
}

TEST(ComplexReading, Roots) {
    ExpectOnly(reference::RootReading({4, 0}, 2, 0), {2, 0});
    // Root k of degree n has the argument (arg + 2 pi k) / n: here 2 pi / 2 = pi, while k = 2
    // gives the same root as k = 0.
    ExpectOnly(reference::RootReading({4, 0}, 2, 1), {2, kPi});
    ExpectOnly(reference::RootReading({4, 0}, 2, 2), {2, 0});
    // (1 + 2 pi) / 2 = 0.5 + pi.
    ExpectOnly(reference::RootReading({0, 1}, 2, 1), {0, 3.641592653589793});
    ExpectOnly(reference::RootReading({1, 0}, 4, -1), {1, -kHalfPi});
    // A negative degree inverts the modulus: 4^(-1/2) = 0.5, and the argument is 1 / -2.
    ExpectOnly(reference::RootReading({4, 1}, -2, 0), {0.5, -0.5});
    // Degree 1 keeps the modulus bit for bit, a negative zero included.
    ExpectOnly(reference::RootReading({-0.0, 1}, 1, 0), {-0.0, 1});
    ExpectOnlyError(reference::RootReading({5, 1}, 0, 3), "Division by zero");
    ExpectOnlyError(reference::RootReading({0, 0}, -1, 0), "Division by zero");
    ExpectOnlyError(reference::RootReading({0, 0}, -2, 0), "Invalid argument");
    ExpectOnlyError(reference::RootReading({-4, 0}, 2, 0), "Invalid argument");
}

TEST(ComplexReading, ResultLines) {
    const Outcomes<std::string> two =
        reference::LineReading(reference::AddReading({1, 0}, {1, 0}), ".");
    ASSERT_EQ(two.Values().size(), 1u) << two.Describe();
    // The separator passed in shows up inside the arguments, and -pi/2 is printed to 14
    // significant digits.
    EXPECT_EQ(two.Values()[0], "2+0i = 2*(cos(0) + sin(0))");
    const Outcomes<std::string> origin =
        reference::LineReading(reference::AddReading({0, 0}, {0, 0}), ",");
    ASSERT_EQ(origin.Values().size(), 1u) << origin.Describe();
    EXPECT_EQ(origin.Values()[0], "0+0i = 0*(cos(-1,5707963267949) + sin(-1,5707963267949))");
}

}  // namespace
}  // namespace complexcalc::complex
