#include "ExtendedMath.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <random>
#include <vector>

namespace complexcalc::detail {
namespace {

// Distance in units of the last place of the 64-bit significand, against MPFR's correctly
// rounded value.
double UlpError(long double actual, int (*exact)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t),
                long double x) {
    mpfr_t in, out;
    mpfr_inits2(64, in, out, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_ld(in, x, MPFR_RNDN);
    exact(out, in, MPFR_RNDN);
    const long double expected = mpfr_get_ld(out, MPFR_RNDN);
    mpfr_clears(in, out, static_cast<mpfr_ptr>(nullptr));
    if (actual == expected) return 0;
    int exponent;
    std::frexp(expected, &exponent);
    return static_cast<double>(std::fabs(actual - expected) / std::ldexp(1.0L, exponent - 64));
}

std::vector<long double> TrigArguments() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> window(-7.0, 7.0), far(-2.6e8, 2.6e8);
    std::vector<long double> xs;
    for (int i = 0; i < 20000; ++i) xs.push_back(window(random));
    for (int i = 0; i < 2000; ++i) xs.push_back(far(random));
    // The doubles nearest multiples of pi/2, where the result is all cancellation.
    for (int k = -40; k <= 40; ++k) {
        const double d = k * 1.5707963267948966;
        xs.push_back(d);
        xs.push_back(std::nextafter(d, 0.0));
        xs.push_back(std::nextafter(d, 100.0));
    }
    for (long double tiny : {0.0L, -0.0L, 1e-300L, 1e-10L, 0.5L, 0.785398L}) xs.push_back(tiny);
    return xs;
}

TEST(ExtendedMath, SinAndCosWithinTwoUnitsUpTo2To28) {
    double worstSin = 0, worstCos = 0;
    for (const long double x : TrigArguments()) {
        worstSin = std::max(worstSin, UlpError(Sin(x), mpfr_sin, x));
        worstCos = std::max(worstCos, UlpError(Cos(x), mpfr_cos, x));
    }
    // The reduced argument and its square carry one rounding each into the result.
    EXPECT_LE(worstSin, 2.0);
    EXPECT_LE(worstCos, 2.0);
}

TEST(ExtendedMath, ExpWithinOneUnit) {
    std::mt19937_64 random(8);
    std::uniform_real_distribution<double> wide(-11000.0, 11000.0), root(-360.0, 360.0);
    double worst = 0;
    for (int i = 0; i < 10000; ++i) {
        for (const long double x :
             {static_cast<long double>(wide(random)), static_cast<long double>(root(random))}) {
            worst = std::max(worst, UlpError(Exp(x), mpfr_exp, x));
        }
    }
    EXPECT_LE(worst, 1.0);
    EXPECT_EQ(Exp(0), 1);
    EXPECT_EQ(Exp(-0.5L * std::log(4.0L)), 0.5L);  // 4 to the power -1/2
}

TEST(ExtendedMath, SpecialArguments) {
    EXPECT_TRUE(std::isnan(Sin(NAN)));
    EXPECT_TRUE(std::isnan(Cos(INFINITY)));
    EXPECT_EQ(Exp(20000), HUGE_VALL);
    EXPECT_EQ(Exp(-20000), 0);
    EXPECT_TRUE(std::signbit(Sin(-0.0L)));
    EXPECT_EQ(Cos(0), 1);
}

}  // namespace
}  // namespace complexcalc::detail
