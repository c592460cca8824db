/*
 * Tests TComplex, which stores a modulus and an argument and converts to real and imaginary parts
 * to add or subtract. Every check expects exact doubles: CalcArg and CalcAbs, the four operators,
 * the algebraic and trigonometric texts in the current decimal separator, and the error and
 * message each fault raises. Products and quotients work on the polar form, so their arguments are
 * plain sums and differences that are not reduced into (-pi, pi]. Texts round to 15 significant
 * digits and drop trailing zeros.
 */
#include "complex/TComplex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "complex/DecimalSeparator.h"
#include "complex/MathError.h"

namespace complexcalc::complex {
namespace {

constexpr double kPiD = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Joins both forms into the single string that the table rows compare against, e.g. "2+0i =
// 2*(cos(0) + sin(0))".
std::string Line(const TComplex& z) {
    return z.Algebraic() + " = " + z.Trigonometric();
}

TEST(TComplex, CreateStoresModulusAndArgumentUnchecked) {
    const TComplex z(-2.5, 6.3);  // a negative modulus and an argument beyond pi are kept
    EXPECT_EQ(z.Abs(), -2.5);
    EXPECT_EQ(z.Arg(), 6.3);
}

// The rows fix the origin at -pi/2 and treat a zero of either sign as +0, so (-1, -0) gives pi
// where std::atan2 would give -pi.
TEST(TComplex, CalcArgTable) {
    struct Case {
        const char* name;
        double x, y, arg;
    };
    const Case cases[] = {
        {"positive imaginary axis", 0, 1, kHalfPi},
        {"negative imaginary axis", 0, -1, -kHalfPi},
        {"origin gets minus pi/2", 0, 0, -kHalfPi},
        {"negative zero X counts as zero", -0.0, 1, kHalfPi},
        {"negative zero Y counts as zero", 0, -0.0, -kHalfPi},
        {"second quadrant", -1, 1, 2.356194490192345},
        {"third quadrant", -1, -1, -2.356194490192345},
        {"positive real axis", 1, 0, 0},
        {"negative real axis", -1, 0, kPiD},
        {"negative real axis, negative zero Y", -1, -0.0, kPiD},
        {"first quadrant", 1, 1, 0.7853981633974483},
        {"fourth quadrant", 3, -4, -0.9272952180016122},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TComplex::CalcArg(c.x, c.y), c.arg) << c.name;
    }
}

TEST(TComplex, CalcAbsRoundsOnceAndOverflowsOnlyOnRounding) {
    EXPECT_EQ(TComplex::CalcAbs(3, 4), 5);
    EXPECT_EQ(TComplex::CalcAbs(-1, 1), 1.4142135623730951);
    // The squares exceed the double range but not the extended one.
    EXPECT_EQ(TComplex::CalcAbs(std::ldexp(3, 1000), std::ldexp(4, 1000)), std::ldexp(5, 1000));
    // At 2^-1070 the inputs are subnormal and their squares would flush to zero in double, so only
    // the wider range gives back 5*2^-1070.
    EXPECT_EQ(TComplex::CalcAbs(std::ldexp(3, -1070), std::ldexp(4, -1070)), std::ldexp(5, -1070));
    // The true modulus, about 2.12e308, itself exceeds the largest double, so the final rounding
    // is what overflows.
    EXPECT_THROW(TComplex::CalcAbs(1.5e308, 1.5e308), EOverflow);
}

struct LineCase {
    const char* name;
    TComplex a, b;
    char op;
    double abs, arg;
    const char* line;  // empty: only the number is checked
};

// Any character other than '+', '-' or '*' falls to division.
TComplex Apply(const TComplex& a, char op, const TComplex& b) {
    switch (op) {
        case '+':
            return a + b;
        case '-':
            return a - b;
        case '*':
            return a * b;
        default:
            return a / b;
    }
}

TEST(TComplex, OperationsTable) {
    // A - A gives real and imaginary parts 0, which CalcArg maps to -pi/2. Written to 15
    // significant digits that is -1.57079632679490, shown as -1.5707963267949 once the trailing
    // zero is dropped.
    const LineCase cases[] = {
        {"1+1", {1, 0}, {1, 0}, '+', 2, 0, "2+0i = 2*(cos(0) + sin(0))"},
        {"zero plus zero lands on minus pi/2",
         {0, 0},
         {0, 0},
         '+',
         0,
         -kHalfPi,
         "0+0i = 0*(cos(-1.5707963267949) + sin(-1.5707963267949))"},
        {"A minus A",
         {3, 1},
         {3, 1},
         '-',
         0,
         -kHalfPi,
         "0+0i = 0*(cos(-1.5707963267949) + sin(-1.5707963267949))"},
        {"product keeps the unreduced sum", {1, 3}, {1, 1}, '*', 1, 4, ""},
        {"quotient keeps the unreduced difference", {1, -3}, {1, 3}, '/', 1, -6, ""},
        {"zero modulus keeps the argument sum", {0, 1}, {5, 2}, '*', 0, 3, ""},
        {"zero divided by non-zero", {0, 1}, {2, 0.5}, '/', 0, 0.5, ""},
        {"sum on the axes", {1, kHalfPi}, {1, 0}, '+', 1.4142135623730951, 0.7853981633974483, ""},
        {"product",
         {2, 0.5},
         {3, 0.25},
         '*',
         6,
         0.75,
         "4.39013321324293+4.08983256014i = "
         "6*(cos(0.75) + sin(0.75))"},
        {"quotient",
         {6, 0.5},
         {4, 1.5},
         '/',
         1.5,
         -1,
         "0.81045345880221-1.26220647721184i = "
         "1.5*(cos(-1) + sin(-1))"},
    };
    for (const LineCase& c : cases) {
        const TComplex z = Apply(c.a, c.op, c.b);
        EXPECT_EQ(z.Abs(), c.abs) << c.name;
        EXPECT_EQ(z.Arg(), c.arg) << c.name;
        // An empty text starts with '\0', so only rows with a text compare Line.
        if (*c.line) {
            EXPECT_EQ(Line(z), c.line) << c.name;
        }
    }
}

TEST(TComplex, SubtractionToTheNegativeAxisGivesTheDoubleNearestPi) {
    // The real-axis difference is -1 with imaginary part 0, which CalcArg maps to pi. The stored
    // argument is then the double kPiD, whose sine is not exactly 0.
    const TComplex z = TComplex(1, 0) - TComplex(2, 0);
    EXPECT_EQ(z.Abs(), 1);
    EXPECT_EQ(z.Arg(), kPiD);
    EXPECT_EQ(z.Trigonometric(), "1*(cos(3.14159265358979) + sin(3.14159265358979))");
    // The imaginary part is the sine of the stored argument, about 1.22e-16.
    EXPECT_THAT(z.Algebraic(), testing::MatchesRegex(R"(-1\+1\.224646799147.*E-16i)"));
}

TEST(TComplex, AlgebraicSigns) {
    // cos(pi/2) of the stored double is not 0.
    EXPECT_THAT(TComplex(1, kHalfPi).Algebraic(),
                testing::MatchesRegex(R"(6\.12323399573.*E-17\+1i)"));
    // With modulus 2 the same stray cosine doubles, to about 1.22e-16.
    EXPECT_THAT(TComplex(2, kHalfPi).Algebraic(),
                testing::MatchesRegex(R"(1\.22464679914.*E-16\+2i)"));
    // A negative imaginary part brings its own minus sign and no "+".
    EXPECT_EQ(TComplex(1, -1).Algebraic(), "0.54030230586814-0.841470984807897i");
    // A negative zero imaginary part counts as 0 and is written "0".
    EXPECT_EQ(TComplex(0, -1).Algebraic(), "0+0i");
    // Modulus -1 at argument 0 gives imaginary part -1 * 0 = -0, which is also written "+0i".
    EXPECT_EQ(TComplex(-1, 0).Algebraic(), "-1+0i");
}

TEST(TComplex, AlgebraicOfArgumentsFarBeyondTheWindow) {
    // Expected texts: MPFR's cosine and sine of the double, to 15 significant digits.
    struct Case {
        const char* name;
        double arg;
        const char* text;
    };
    // The case 2^-60.9 away from a multiple of pi/2 needs an argument reduced well beyond 53 bits,
    // or its tiny cosine would come out wrong. The largest double and its negation give the same
    // real part and opposite imaginary parts, since cosine is even and sine is odd.
    const Case cases[] = {
        {"2^28 + 1", 268435457, "0.740399879131252-0.67216666012413i"},
        {"2^32", 4294967296.0, "-0.886886915197821-0.461986579513835i"},
        {"1e15", 1e15, "-0.51319373778697+0.858272793170236i"},
        {"1e22", 1e22, "0.523214785395139-0.852200849767189i"},
        // The double closest to a multiple of pi/2: 2^-60.9 away from it.
        {"6381956970095103 * 2^797", 6381956970095103.0 * 0x1p797, "-4.68716592425463E-19+1i"},
        {"largest double", std::numeric_limits<double>::max(),
         "-0.99998768942656+0.00496195478918406i"},
        {"largest negative double", -std::numeric_limits<double>::max(),
         "-0.99998768942656-0.00496195478918406i"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TComplex(1, c.arg).Algebraic(), c.text) << c.name;
    }
}

TEST(TComplex, TextsUseTheCurrentSeparator) {
    // The separator is global, so it is saved first and set back at the end for later tests.
    // EXPECT failures do not stop the test, so the restore still runs when a check fails.
    const DecimalSeparator saved = CurrentDecimalSeparator();
    SetCurrentDecimalSeparator(DecimalSeparator(","));
    // Only the sign and "-1+" are checked, leaving out the long imaginary digits.
    EXPECT_EQ(Line(TComplex(1, 0) - TComplex(2, 0)).substr(0, 3), "-1+");
    EXPECT_EQ((TComplex(1, 0) - TComplex(2, 0)).Trigonometric(),
              "1*(cos(3,14159265358979) + sin(3,14159265358979))");
    EXPECT_EQ(TComplex(1.5, -1).Trigonometric(), "1,5*(cos(-1) + sin(-1))");
    SetCurrentDecimalSeparator(saved);
}

// Runs the operation and expects it to throw Error with the given message. Error is tried first,
// and any other std::exception is reported as the wrong error.
template <typename Error>
void ExpectError(auto&& operation, const char* message, const char* name) {
    try {
        operation();
        ADD_FAILURE() << name << ": no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), message) << name;
    } catch (const std::exception& e) {
        ADD_FAILURE() << name << ": wrong error " << e.what();
    }
}

TEST(TComplex, ErrorsAndTheirMessages) {
    // The values are sized so that each fault hits at a single step: 1e200 squared is 1e400,
    // 1/1e-320 is 1e320, and 1.7e308 doubled is 3.4e308, all past the double maximum near 1.8e308.
    const TComplex one(1, 0), zero(0, 0), huge(1e200, 0), tiny(1e-320, 0), big(1.7e308, 0);
    ExpectError<EZeroDivide>([&] { one / zero; }, "Division by zero", "x/0");
    ExpectError<EInvalidOp>([&] { zero / zero; }, "Invalid floating point operation", "0/0");
    ExpectError<EOverflow>([&] { huge* huge; }, "Floating point overflow", "product");
    ExpectError<EOverflow>([&] { one / tiny; }, "Floating point overflow", "quotient");
    ExpectError<EOverflow>([&] { big + big; }, "Floating point overflow", "real part");
    ExpectError<EOverflow>([&] { TComplex(1, 1.7e308) * TComplex(1, 1.7e308); },
                           "Floating point overflow", "argument sum");
    // The sum's parts are 1.7e308 plus about 1e292 and 1.7e308, both finite, so only the modulus,
    // about 2.4e308, overflows.
    ExpectError<EOverflow>([&] { big + TComplex(1.7e308, kHalfPi); }, "Floating point overflow",
                           "modulus of the sum");
    // CalcArg compares its inputs, and a NaN in a comparison raises an invalid operation instead
    // of giving a false result.
    ExpectError<EInvalidOp>([&] { TComplex::CalcArg(kNaN, 1); }, "Invalid floating point operation",
                            "NaN X in a comparison");
    ExpectError<EInvalidOp>([&] { TComplex::CalcArg(0, kNaN); }, "Invalid floating point operation",
                            "NaN Y in a comparison");
    ExpectError<EInvalidOp>([&] { TComplex(kNaN, 0).Algebraic(); },
                            "Invalid floating point operation", "NaN part in the sign test");
    // An infinite modulus at argument 0 has imaginary part inf * sin 0 = inf * 0, so even the text
    // cannot be produced.
    ExpectError<EInvalidOp>([&] { TComplex(kInf, 0).Algebraic(); },
                            "Invalid floating point operation", "infinity times sin 0");
    // The sum needs the cosine of the stored argument, and cos(inf) is invalid.
    ExpectError<EInvalidOp>([&] { TComplex(1, kInf) + one; }, "Invalid floating point operation",
                            "cosine of infinity");
    ExpectError<EInvalidOp>([&] { TComplex(kInf, 0) - TComplex(kInf, 0); },
                            "Invalid floating point operation", "inf - inf");
    ExpectError<EInvalidOp>([&] { TComplex(kInf, 0) * zero; }, "Invalid floating point operation",
                            "inf * 0");
}

TEST(TComplex, FaultsBelowTheRangeAreSilent) {
    // Underflow gives a subnormal or zero without any error.
    const TComplex z = TComplex(1e-200, 0) * TComplex(1e-200, 0);
    // 1e-400 lies below the smallest subnormal, near 4.9e-324, so the modulus becomes exactly 0.
    EXPECT_EQ(z.Abs(), 0);
    // The quotient is subnormal yet must equal the double nearest 1e-310, with no error raised.
    EXPECT_EQ((TComplex(1e-300, 0) / TComplex(1e10, 0)).Abs(), 1e-310);
}

TEST(TComplex, SameInputsGiveTheSameLine) {
    const TComplex a(123.456, -2.5), b(0.001, 3.15);
    for (char op : {'+', '-', '*', '/'}) {
        // Two evaluations of the same operation must give identical text, so no call may leave
        // behind state that changes the next one.
        EXPECT_EQ(Line(Apply(a, op, b)), Line(Apply(a, op, b))) << op;
    }
}

}  // namespace
}  // namespace complexcalc::complex
