/*
 * Checks TComplex::Root(n, k) against exact expected moduli and arguments, then the errors it
 * raises and the text it writes for a root. Every row of the table follows one rule: the modulus
 * is the n-th root of the stored modulus, and the argument is (arg + 2*pi*(k mod n)) / n, left
 * unreduced. For example, 8 with n = 3 and k = 4 gives k mod 3 = 1 and an argument of 2*pi/3. The
 * error rows pin both the message and, for two of them, the concrete type.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "complex/MathError.h"
#include "complex/TComplex.h"

namespace complexcalc::complex {
namespace {

constexpr double kPiD = 3.141592653589793;
constexpr std::int32_t kMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxInt = std::numeric_limits<std::int32_t>::max();

TEST(Root, Table) {
    struct Case {
        const char* name;
        TComplex z;
        std::int32_t n, k;
        double abs, arg;
    };
    // k is reduced with a truncating remainder, so a negative k stays negative. k = -1 with n = 4
    // gives -2*pi/4, and INT32_MIN with n = INT32_MAX leaves -1, hence -2*pi/INT32_MAX.
    const Case cases[] = {
        {"square root, first", {4, 0}, 2, 0, 2, 0},
        {"square root, second lands on pi", {4, 0}, 2, 1, 2, kPiD},
        {"square root, k = n wraps to k = 0", {4, 0}, 2, 2, 2, 0},
        {"cube root 0", {8, 0}, 3, 0, 2, 0},
        {"cube root 1", {8, 0}, 3, 1, 2, 2.0943951023931957},
        {"cube root 2", {8, 0}, 3, 2, 2, 4.188790204786391},
        {"cube root 3 = 0", {8, 0}, 3, 3, 2, 0},
        {"cube root 4 = 1", {8, 0}, 3, 4, 2, 2.0943951023931957},
        {"sqrt 2", {2, 0}, 2, 0, 1.4142135623730951, 0},
        {"zero modulus still moves the argument", {0, 1}, 2, 1, 0, 3.641592653589793},
        {"argument beyond pi stays", {1, 3}, 2, 1, 1, 4.641592653589793},
        {"negative k counts backwards", {1, 0}, 4, -1, 1, -1.5707963267948966},
        {"negative degree", {4, 1}, -2, 0, 0.5, -0.5},
        {"degree -1 is the reciprocal", {4, 1}, -1, 0, 0.25, -1},
        {"degree -1 of a negative modulus", {-4, 1}, -1, 5, -0.25, -1},
        // INT32_MIN % -1 overflows a 32-bit division; every K is a multiple of -1.
        {"k = INT32_MIN, n = -1", {2, 1}, -1, kMinInt, 0.5, -1},
        {"k = INT32_MIN, n = INT32_MAX", {1, 0}, kMaxInt, kMinInt, 1, -2 * kPiD / kMaxInt},
        {"largest window degree", {1, 0}, 100000, 99999, 1, 6.283122475326515},
    };
    // EXPECT_EQ on doubles means each expected value must be exactly what the computation rounds
    // to, not merely close to it.
    for (const Case& c : cases) {
        const TComplex r = c.z.Root(c.n, c.k);
        EXPECT_EQ(r.Abs(), c.abs) << c.name;
        EXPECT_EQ(r.Arg(), c.arg) << c.name;
    }
}

TEST(Root, DegreeOneGivesTheNumberItselfForEveryK) {
    // -0 as modulus: the zero row of the power rule must not turn it into +0.
    for (const TComplex z : {TComplex(3.5, -2.5), TComplex(-0.0, 1), TComplex(0, -0.0)}) {
        // With n = 1 every k is a multiple of 1, so even kMaxInt and kMinInt must leave the
        // argument unchanged.
        for (std::int32_t k : {0, 1, 7, -3, kMaxInt, kMinInt}) {
            const TComplex r = z.Root(1, k);
            // Comparing bit patterns rather than values tells -0 from +0, which == cannot.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(r.Abs()), std::bit_cast<std::uint64_t>(z.Abs()))
                << z.Abs() << " with k = " << k;
            EXPECT_EQ(r.Arg(), z.Arg()) << k;
        }
    }
}

TEST(Root, ErrorsAndTheirMessages) {
    struct Case {
        const char* name;
        TComplex z;
        std::int32_t n;
        const char* message;
    };
    const Case cases[] = {
        {"degree 0", {4, 1}, 0, "Division by zero"},
        {"degree 0 of zero", {0, 0}, 0, "Division by zero"},
        {"degree -1 of zero", {0, 0}, -1, "Division by zero"},
        {"degree -2 of zero", {0, 0}, -2, "Invalid argument"},
        {"even root of a negative modulus", {-4, 0}, 2, "Invalid argument"},
        {"odd root of a negative modulus", {-8, 0}, 3, "Invalid argument"},
        {"negative degree of a negative modulus", {-4, 0}, -2, "Invalid argument"},
        {"reciprocal beyond the double range", {1e-310, 0}, -1, "Floating point overflow"},
    };
    // Every row passes k = 1, so the error comes from the degree and the modulus alone.
    for (const Case& c : cases) {
        try {
            c.z.Root(c.n, 1);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EMathError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.name;
        }
    }
    // The loop checks only messages, so these two checks pin the concrete types behind two of
    // them.
    EXPECT_THROW(TComplex(4, 1).Root(0, 0), EZeroDivide);
    EXPECT_THROW(TComplex(-4, 0).Root(2, 0), EInvalidArgument);
}

// The trigonometric text writes the argument to 15 significant digits, so kPiD appears as
// 3.14159265358979.
TEST(Root, TextOfTheSecondSquareRoot) {
    const TComplex r = TComplex(4, 0).Root(2, 1);
    EXPECT_EQ(r.Trigonometric(), "2*(cos(3.14159265358979) + sin(3.14159265358979))");
    // Here the root of zero has argument (0 + 0) / 2 = 0, not the -pi/2 that CalcArg gives for the
    // origin.
    EXPECT_EQ(
        TComplex(0, 0).Root(2, 0).Algebraic() + " = " + TComplex(0, 0).Root(2, 0).Trigonometric(),
        "0+0i = 0*(cos(0) + sin(0))");
}

}  // namespace
}  // namespace complexcalc::complex
