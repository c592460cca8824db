#include "complex/ExtendedMath.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "complex/PayneHanekReduction.h"
#include "complex/QuarterTurns.h"

namespace complexcalc::complex::detail {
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

struct WorstErrors {
    double sin = 0, cos = 0;
    long double sinAt = 0, cosAt = 0;

    void Measure(long double x) {
        const double s = UlpError(Sin(x), mpfr_sin, x);
        const double c = UlpError(Cos(x), mpfr_cos, x);
        if (s > sin) sin = s, sinAt = x;
        if (c > cos) cos = c, cosAt = x;
    }
};

TEST(ExtendedMath, SinAndCosWithinTwoUnitsOverEveryBinaryExponent) {
    std::mt19937_64 random(11);
    WorstErrors worst;
    for (int exponent = -1022; exponent <= 1023; ++exponent) {
        for (int i = 0; i < 6; ++i) {
            const double significand = 1 + std::ldexp(static_cast<double>(random() >> 12), -52);
            const double x = std::ldexp(significand, exponent);
            worst.Measure(x);
            worst.Measure(-x);
        }
    }
    EXPECT_LE(worst.sin, 2.0) << "at " << static_cast<double>(worst.sinAt);
    EXPECT_LE(worst.cos, 2.0) << "at " << static_cast<double>(worst.cosAt);
}

// The double nearest k pi/2, read from MPFR, for k spread up to about 1e308.
double NearestToQuarterTurns(const char* k) {
    mpfr_t turns;
    mpfr_init2(turns, 1200);
    mpfr_set_str(turns, k, 10, MPFR_RNDN);
    mpfr_t halfPi;
    mpfr_init2(halfPi, 1200);
    mpfr_const_pi(halfPi, MPFR_RNDN);
    mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);
    mpfr_mul(turns, turns, halfPi, MPFR_RNDN);
    const double x = mpfr_get_d(turns, MPFR_RNDN);
    mpfr_clears(turns, halfPi, static_cast<mpfr_ptr>(nullptr));
    return x;
}

// Doubles m 2^(e-52) of each binade e that come very close to a multiple of pi/2: multiples
// of the last continued-fraction denominators q of 2^(e-52) 2/pi below 2^53, for which
// q 2^(e-52) 2/pi is within 1/q of a whole number.
std::vector<double> CloseToQuarterTurnsInEachBinade(int lowest, int highest) {
    std::vector<double> xs;
    mpfr_t y, whole;
    mpfr_inits2(1400, y, whole, static_cast<mpfr_ptr>(nullptr));
    constexpr std::uint64_t kLow = std::uint64_t{1} << 52, kHigh = std::uint64_t{1} << 53;
    for (int e = lowest; e <= highest; ++e) {
        mpfr_const_pi(y, MPFR_RNDN);
        mpfr_ui_div(y, 2, y, MPFR_RNDN);
        mpfr_mul_2si(y, y, e - 52, MPFR_RNDN);
        std::uint64_t previous = 0, current = 1;  // q(n-1) and q(n)
        for (int n = 0; n < 200; ++n) {
            mpfr_frac(whole, y, MPFR_RNDN);
            if (mpfr_zero_p(whole)) break;
            mpfr_ui_div(y, 1, whole, MPFR_RNDN);
            mpfr_floor(whole, y);
            const double term = mpfr_get_d(whole, MPFR_RNDN);
            if (term * static_cast<double>(current) >= static_cast<double>(kHigh)) break;
            const std::uint64_t next = static_cast<std::uint64_t>(term) * current + previous;
            previous = current;
            current = next;
        }
        for (const std::uint64_t q : {previous, current}) {
            if (q == 0) continue;
            for (std::uint64_t m = (kLow + q - 1) / q * q, i = 0; m < kHigh && i < 3; m += q, ++i) {
                xs.push_back(std::ldexp(static_cast<double>(m), e - 52));
            }
        }
    }
    mpfr_clears(y, whole, static_cast<mpfr_ptr>(nullptr));
    return xs;
}

TEST(ExtendedMath, SinAndCosWithinTwoUnitsNearMultiplesOfHalfPi) {
    std::vector<double> xs;
    std::mt19937_64 random(12);
    for (int digits = 1; digits <= 308; ++digits) {
        for (int i = 0; i < 4; ++i) {
            std::string k = std::to_string(1 + random() % 9);
            while (static_cast<int>(k.size()) < digits) k += std::to_string(random() % 10);
            xs.push_back(NearestToQuarterTurns(k.c_str()));
        }
    }
    for (const double x : CloseToQuarterTurnsInEachBinade(1, 1023)) xs.push_back(x);
    // Of all doubles the closest to a multiple of pi/2, 2^-60.9 away.
    xs.push_back(6381956970095103.0 * 0x1p797);
    xs.push_back(NearestToQuarterTurns("1"));
    WorstErrors worst;
    for (const double d : xs) {
        for (const double x : {d, std::nextafter(d, 0.0), std::nextafter(d, HUGE_VAL)}) {
            worst.Measure(x);
            worst.Measure(-x);
        }
    }
    EXPECT_LE(worst.sin, 2.0) << "at " << static_cast<double>(worst.sinAt);
    EXPECT_LE(worst.cos, 2.0) << "at " << static_cast<double>(worst.cosAt);
}

// The exact rest rounded once to 64 bits, and the quadrant, as MPFR reads them.
QuarterTurns ExactQuarterTurns(double x) {
    mpfr_t in, halfPi, rest;
    mpfr_init2(in, 53);
    mpfr_init2(halfPi, 2400);
    mpfr_init2(rest, 64);
    mpfr_set_d(in, x, MPFR_RNDN);
    mpfr_const_pi(halfPi, MPFR_RNDN);
    mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);
    long quotient;
    mpfr_remquo(rest, &quotient, in, halfPi, MPFR_RNDN);
    const QuarterTurns exact{mpfr_get_ld(rest, MPFR_RNDN), static_cast<int>(quotient & 3)};
    mpfr_clears(in, halfPi, rest, static_cast<mpfr_ptr>(nullptr));
    return exact;
}

TEST(PayneHanekReduction, RestIsTheExactOneRoundedOnce) {
    std::vector<double> xs = CloseToQuarterTurnsInEachBinade(1, 1023);
    xs.push_back(6381956970095103.0 * 0x1p797);
    std::mt19937_64 random(13);
    for (int exponent = 1; exponent <= 1023; ++exponent) {
        for (int i = 0; i < 4; ++i) {
            xs.push_back(
                std::ldexp(1 + std::ldexp(static_cast<double>(random() >> 12), -52), exponent));
        }
    }
    xs.push_back(std::numeric_limits<double>::max());
    int mismatches = 0;
    for (const double d : xs) {
        for (const double x : {d, -d}) {
            const QuarterTurns actual = ReduceByPayneHanek(x);
            const QuarterTurns expected = ExactQuarterTurns(x);
            if (actual.rest != expected.rest || actual.quadrant != expected.quadrant) {
                ADD_FAILURE() << "for " << x << ": " << static_cast<double>(actual.rest) << " in "
                              << actual.quadrant << " instead of "
                              << static_cast<double>(expected.rest) << " in " << expected.quadrant;
                if (++mismatches == 10) return;
            }
        }
    }
}

TEST(PayneHanekReduction, RestRoundedUpToAPowerOfTwo) {
    // Of all doubles from 2 up, only these three and their negatives have a rest that rounds
    // up to a power of two, carrying out of the 64-bit significand into the exponent: each
    // rest falls 2^-65.8 of itself short of -1/8, -1/4 or -1/2. Found by a closest-vector
    // search over every binade.
    struct Case {
        const char* name;
        double x;
        long double rest;
        int quadrant;
    };
    const Case cases[] = {
        {"6480285282243387 * 2^351", 6480285282243387.0 * 0x1p351, -0x1p-3L, 3},
        {"6480285282243387 * 2^352", 6480285282243387.0 * 0x1p352, -0x1p-2L, 2},
        {"6480285282243387 * 2^353", 6480285282243387.0 * 0x1p353, -0x1p-1L, 0},
        {"-6480285282243387 * 2^351", -6480285282243387.0 * 0x1p351, 0x1p-3L, 1},
    };
    for (const Case& c : cases) {
        const QuarterTurns exact = ExactQuarterTurns(c.x);
        EXPECT_EQ(exact.rest, c.rest) << c.name << ": MPFR's rest";
        EXPECT_EQ(exact.quadrant, c.quadrant) << c.name << ": MPFR's quadrant";
        const QuarterTurns actual = ReduceByPayneHanek(c.x);
        EXPECT_EQ(actual.rest, c.rest) << c.name;
        EXPECT_EQ(actual.quadrant, c.quadrant) << c.name;
    }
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
}  // namespace complexcalc::complex::detail
