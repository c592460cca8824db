#include "complex/ExtendedMath.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "complex/AtanLogTables.h"
#include "complex/ExactArctanLog.h"
#include "complex/ExtendedPrecision.h"
#include "complex/PayneHanekReduction.h"
#include "complex/QuarterTurns.h"
#include "tests/complex/HardwareExtended.h"

namespace complexcalc::complex::detail {
namespace {

using testing_support::ToExtended;
using testing_support::ToLongDouble;

// The core's functions on the long doubles of these tests, which MPFR reads and writes: the
// same type when the core computes with the hardware, converted by bits when not.
long double Sin(long double x) {
    return ToLongDouble(detail::Sin(ToExtended(x)));
}
long double Cos(long double x) {
    return ToLongDouble(detail::Cos(ToExtended(x)));
}
long double Exp(long double x) {
    return ToLongDouble(detail::Exp(ToExtended(x)));
}
long double Atan(long double x) {
    return ToLongDouble(detail::Atan(ToExtended(x)));
}
long double Log(long double x) {
    return ToLongDouble(detail::Log(ToExtended(x)));
}
bool ArctanRoundsCertainly(long double x) {
    return detail::ArctanRoundsCertainly(ToExtended(x));
}
bool LogRoundsCertainly(long double x) {
    return detail::LogRoundsCertainly(ToExtended(x));
}

bool ExactArctan(long double a, int words, long double& result) {
    Extended rounded;
    const bool certain = detail::ExactArctan(ToExtended(a), words, rounded);
    result = ToLongDouble(rounded);
    return certain;
}
bool ExactLog(long double x, int words, long double& result) {
    Extended rounded;
    const bool certain = detail::ExactLog(ToExtended(x), words, rounded);
    result = ToLongDouble(rounded);
    return certain;
}

struct Reduction {
    long double rest;
    int quadrant;
};

Reduction ReduceByPayneHanek(double x) {
    const QuarterTurns turns = detail::ReduceByPayneHanek(x);
    return {ToLongDouble(turns.rest), turns.quadrant};
}

long double Pi() {
    return ToLongDouble(complexcalc::complex::kPi);
}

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
Reduction ExactQuarterTurns(double x) {
    mpfr_t in, halfPi, rest;
    mpfr_init2(in, 53);
    mpfr_init2(halfPi, 2400);
    mpfr_init2(rest, 64);
    mpfr_set_d(in, x, MPFR_RNDN);
    mpfr_const_pi(halfPi, MPFR_RNDN);
    mpfr_div_2ui(halfPi, halfPi, 1, MPFR_RNDN);
    long quotient;
    mpfr_remquo(rest, &quotient, in, halfPi, MPFR_RNDN);
    const Reduction exact{mpfr_get_ld(rest, MPFR_RNDN), static_cast<int>(quotient & 3)};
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
            const Reduction actual = ReduceByPayneHanek(x);
            const Reduction expected = ExactQuarterTurns(x);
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
        const Reduction exact = ExactQuarterTurns(c.x);
        EXPECT_EQ(exact.rest, c.rest) << c.name << ": MPFR's rest";
        EXPECT_EQ(exact.quadrant, c.quadrant) << c.name << ": MPFR's quadrant";
        const Reduction actual = ReduceByPayneHanek(c.x);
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

// --- Atan and Log: correctly rounded, against MPFR's value rounded to 64 bits ---

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

long double Correctly(MpfrFunction exact, long double x) {
    mpfr_t in, out;
    mpfr_inits2(64, in, out, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_ld(in, x, MPFR_RNDN);
    exact(out, in, MPFR_RNDN);
    const long double rounded = mpfr_get_ld(out, MPFR_RNDN);
    mpfr_clears(in, out, static_cast<mpfr_ptr>(nullptr));
    return rounded;
}

bool SameBits(long double a, long double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// Counts the arguments whose result is not MPFR's, and prints the first few; counts too
// those whose sum of two long doubles could not round with certainty, which take the slow
// path (correct too, but a sign that the sums lost accuracy when there are many).
struct RoundingCount {
    const char* name;
    MpfrFunction exact;
    long double (*function)(long double);
    bool (*certain)(long double);
    long tried = 0, wrong = 0, uncertain = 0;

    void Check(long double x) {
        ++tried;
        const long double actual = function(x);
        const long double expected = Correctly(exact, x);
        if (!SameBits(actual, expected) && ++wrong <= 5) {
            ADD_FAILURE() << name << "(" << Hex(x) << ") = " << Hex(actual) << ", MPFR "
                          << Hex(expected);
        }
        if (!certain(x)) ++uncertain;
    }

    static std::string Hex(long double v) {
        char text[64];
        std::snprintf(text, sizeof text, "%La", v);
        return text;
    }

    void Report() const {
        std::printf("%s: %ld arguments, %ld not correctly rounded, %ld by the slow path\n", name,
                    tried, wrong, uncertain);
        EXPECT_EQ(wrong, 0) << name;
        // One in about 2^54 at random: more than a few means the sums lost accuracy.
        EXPECT_LE(uncertain, tried / 1000) << name;
    }
};

RoundingCount AtanCount() {
    return {"Atan", mpfr_atan, Atan, ArctanRoundsCertainly};
}

RoundingCount LogCount() {
    return {"Log", mpfr_log, Log, LogRoundsCertainly};
}

// A long double of the binade 2^exponent with a random 64-bit significand.
long double RandomInBinade(std::mt19937_64& random, int exponent) {
    const std::uint64_t significand = random() | std::uint64_t{1} << 63;
    return std::ldexp(static_cast<long double>(significand), exponent - 63);
}

// A finite positive double of a random bit pattern: every binade alike, subnormals included.
double RandomPositiveDouble(std::mt19937_64& random) {
    for (;;) {
        const std::uint64_t bits = random() >> 1;
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (d != 0 && std::isfinite(d)) return d;
    }
}

// The core's argument: the extended quotient of two doubles, here of random ones of every
// exponent, and of ones whose exponents differ by at most 80 (the general path's range).
long double RandomQuotient(std::mt19937_64& random) {
    const double y = RandomPositiveDouble(random);
    double x;
    if (random() & 1) {
        x = RandomPositiveDouble(random);
    } else {
        int exponent;
        std::frexp(y, &exponent);
        const int shift = static_cast<int>(random() % 161) - 80;
        x = std::ldexp(1 + std::ldexp(static_cast<double>(random() >> 12), -52), exponent + shift);
        if (x == 0 || std::isinf(x)) x = 1;
    }
    const long double q = static_cast<long double>(y) / static_cast<long double>(x);
    return random() & 1 ? -q : q;
}

// A modulus: a random positive double; or within a few thousand steps of 2^-52 ... 2^-63 of
// 1; or 1 + e, e of a random binade between 2^-64 and 1/2, either sign; or a long double in
// [1/2, 2). Never 1.
long double RandomModulus(std::mt19937_64& random) {
    switch (random() % 4) {
        case 0:
            return RandomPositiveDouble(random);
        case 1: {
            const auto k =
                static_cast<long double>(static_cast<std::int64_t>(random() % 8000) - 3999);
            const long double x = 1 + std::ldexp(k, -52 - static_cast<int>(random() % 12));
            return x != 1 ? x : 2;
        }
        case 2: {
            const long double e = RandomInBinade(random, -1 - static_cast<int>(random() % 64));
            return random() & 1 ? 1 + e : 1 - e;
        }
        default:
            return RandomInBinade(random, static_cast<int>(random() % 2) - 1);
    }
}

TEST(ExtendedMath, AtanAndLogTablesAreMpfrsValues) {
    mpfr_t value, hi;
    mpfr_init2(value, 400);
    mpfr_init2(hi, 64);
    const auto expect = [&](const ExtendedSum& entry, const std::string& name) {
        mpfr_set(hi, value, MPFR_RNDN);
        EXPECT_EQ(ToLongDouble(entry.hi), mpfr_get_ld(hi, MPFR_RNDN)) << name;
        mpfr_sub(value, value, hi, MPFR_RNDN);
        EXPECT_EQ(ToLongDouble(entry.lo), mpfr_get_ld(value, MPFR_RNDN)) << name;
    };
    int j = 0;
    for (const ExtendedSum& entry : kArctanOfSixtyFourths) {
        mpfr_set_si(value, j, MPFR_RNDN);
        mpfr_div_ui(value, value, 64, MPFR_RNDN);
        mpfr_atan(value, value, MPFR_RNDN);
        expect(entry, "atan(" + std::to_string(j++) + "/64)");
    }
    EXPECT_EQ(j, 65);
    j = kFirstLogTableIndex;
    for (const ExtendedSum& entry : kLogOfHundredTwentyEighths) {
        mpfr_set_si(value, j, MPFR_RNDN);
        mpfr_div_ui(value, value, 128, MPFR_RNDN);
        mpfr_log(value, value, MPFR_RNDN);
        expect(entry, "log(" + std::to_string(j++) + "/128)");
    }
    EXPECT_EQ(j, 183);
    mpfr_clears(value, hi, static_cast<mpfr_ptr>(nullptr));
}

TEST(ExtendedMath, AtanOfSpecialValues) {
    EXPECT_TRUE(SameBits(Atan(0.0L), 0.0L));
    EXPECT_TRUE(SameBits(Atan(-0.0L), -0.0L));
    EXPECT_EQ(Atan(INFINITY), Pi() / 2);
    EXPECT_EQ(Atan(-INFINITY), -Pi() / 2);
    EXPECT_EQ(Atan(HUGE_VALL), Correctly(mpfr_atan, HUGE_VALL));
    EXPECT_TRUE(std::isnan(Atan(NAN)));
    EXPECT_TRUE(std::isnan(Atan(-NAN)));
    EXPECT_EQ(Atan(1), Correctly(mpfr_atan, 1));
    EXPECT_EQ(Atan(-1), -Correctly(mpfr_atan, 1));
    RoundingCount count = AtanCount();
    for (const long double x :
         {std::numeric_limits<long double>::max(), std::numeric_limits<long double>::min(),
          std::numeric_limits<long double>::denorm_min(), 0x1p-2150L, 0x1p2150L,
          static_cast<long double>(std::numeric_limits<double>::max()) /
              std::numeric_limits<double>::denorm_min(),
          std::numeric_limits<double>::denorm_min() /
              static_cast<long double>(std::numeric_limits<double>::max())}) {
        count.Check(x);
        count.Check(-x);
    }
    count.Report();
}

TEST(ExtendedMath, LogOfSpecialValues) {
    EXPECT_TRUE(SameBits(Log(1), 0.0L));
    EXPECT_EQ(Log(0.0L), -INFINITY);
    EXPECT_EQ(Log(-0.0L), -INFINITY);
    EXPECT_EQ(Log(INFINITY), INFINITY);
    EXPECT_TRUE(std::isnan(Log(-1)));
    EXPECT_TRUE(std::isnan(Log(-INFINITY)));
    EXPECT_TRUE(std::isnan(Log(-std::numeric_limits<long double>::denorm_min())));
    EXPECT_TRUE(std::isnan(Log(NAN)));
    EXPECT_EQ(Log(2), Correctly(mpfr_log, 2));
    RoundingCount count = LogCount();
    for (const long double x :
         {std::numeric_limits<long double>::max(), std::numeric_limits<long double>::min(),
          std::numeric_limits<long double>::denorm_min(),
          static_cast<long double>(std::numeric_limits<double>::max()),
          static_cast<long double>(std::numeric_limits<double>::min()),
          static_cast<long double>(std::numeric_limits<double>::denorm_min()), 0.5L, 2.0L, Pi(),
          10.0L, 1e-300L, 1e300L}) {
        count.Check(x);
    }
    count.Report();
}

// Either side of each edge of the reduction: the limits of the short cuts (2^-33, 2^70), 1
// where 1/x takes over, the midpoints (j + 1/2)/64 between table entries, and the same
// edges reached through 1/x.
TEST(ExtendedMath, AtanAtTheEdgesOfItsReduction) {
    std::vector<long double> edges = {0x1p-33L, 0x1p70L, 1, 0x1p-34L, 0x1p71L, 0x1p-32L, 0x1p66L};
    for (int j = 0; j <= 64; ++j) {
        const long double midpoint = (j + 0.5L) / 64;
        edges.push_back(midpoint);
        edges.push_back(1 / midpoint);
        edges.push_back(j / 64.0L);
        if (j > 0) edges.push_back(64.0L / j);
    }
    RoundingCount count = AtanCount();
    for (const long double edge : edges) {
        long double below = edge, above = edge;
        for (int step = 0; step < 40; ++step) {
            for (const long double x : {below, above}) {
                count.Check(x);
                count.Check(-x);
            }
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, HUGE_VALL);
        }
    }
    count.Report();
}

// Either side of the edges of its reduction: sqrt(1/2), the midpoints (j + 1/2)/128, powers
// of two, and 1 itself.
TEST(ExtendedMath, LogAtTheEdgesOfItsReduction) {
    std::vector<long double> edges = {0xb.504f333f9de6484p-4L, 1, 2, 0.5L, 0x1p-16382L};
    for (int j = 90; j <= 182; ++j) {
        edges.push_back((j + 0.5L) / 128);
        edges.push_back(j / 128.0L);
    }
    RoundingCount count = LogCount();
    for (const long double edge : edges) {
        long double below = edge, above = edge;
        for (int step = 0; step < 40; ++step) {
            for (const long double x : {below, above}) {
                if (x != 1) count.Check(x);
            }
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, HUGE_VALL);
        }
    }
    count.Report();
}

// The arguments whose results lie closest to midpoints by their structure: 1 + k 2^-63 and
// 1 - k 2^-64, where log(x) = e - e^2/2 + e^3/3 - ... has its first terms on a short grid.
TEST(ExtendedMath, LogNearOne) {
    RoundingCount count = LogCount();
    for (long k = 1; k <= 20000; ++k) {
        count.Check(1 + k * 0x1p-63L);
        count.Check(1 - k * 0x1p-64L);
    }
    // And around the limit of the near-one path, 2^-50 from 1.
    for (const long double edge : {1 + 0x1p-50L, 1 - 0x1p-50L}) {
        long double below = edge, above = edge;
        for (int step = 0; step < 200; ++step) {
            count.Check(below);
            count.Check(above);
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, HUGE_VALL);
        }
    }
    // Doubles next to 1, and 1 + 2^-n.
    for (int n = 1; n <= 64; ++n) {
        count.Check(1 + std::ldexp(1.0L, -n));
        count.Check(1 - std::ldexp(1.0L, -n));
    }
    count.Report();
}

TEST(ExtendedMath, AtanOverEveryBinaryExponent) {
    std::mt19937_64 random(21);
    RoundingCount count = AtanCount();
    // Quotients of two doubles, subnormals included, reach from 2^-2150 to 2^2150.
    for (int exponent = -2150; exponent <= 2150; ++exponent) {
        for (int i = 0; i < 3; ++i) {
            const long double x = RandomInBinade(random, exponent);
            count.Check(x);
            count.Check(-x);
        }
        count.Check(std::ldexp(1.0L, exponent));
    }
    // Finer where the general path works, 2^-34 ... 2^71.
    for (int exponent = -34; exponent <= 71; ++exponent) {
        for (int i = 0; i < 200; ++i) count.Check(RandomInBinade(random, exponent));
    }
    count.Report();
}

TEST(ExtendedMath, LogOverEveryBinaryExponent) {
    std::mt19937_64 random(22);
    RoundingCount count = LogCount();
    // Every binade of the doubles, the subnormal ones included, and of the long doubles.
    for (int exponent = -16445; exponent <= 16383; ++exponent) {
        const int tries = exponent >= -1074 && exponent <= 1023 ? 10 : 1;
        for (int i = 0; i < tries; ++i) {
            long double x = RandomInBinade(random, exponent);
            if (exponent < -16382) x = std::ldexp(std::ldexp(x, 16382 + 63), -16382 - 63);
            if (x > 0) count.Check(x);
        }
        count.Check(std::ldexp(1.0L, exponent));
    }
    for (int exponent = -1074; exponent <= 1023; ++exponent) {
        const double d =
            std::ldexp(1 + std::ldexp(static_cast<double>(random() >> 12), -52), exponent);
        if (d > 0) count.Check(d);
    }
    count.Report();
}

// The sums themselves against MPFR at 300 bits: within kSumError of the exact value.
TEST(ExtendedMath, AtanAndLogSumsWithinTheirBound) {
    mpfr_t exact, sum, part;
    mpfr_init2(exact, 300);
    mpfr_init2(sum, 300);
    mpfr_init2(part, 64);
    const auto relativeError = [&](const ExtendedSum& s, MpfrFunction f, long double x) {
        mpfr_set_ld(part, x, MPFR_RNDN);
        f(exact, part, MPFR_RNDN);
        mpfr_set_ld(sum, ToLongDouble(s.hi), MPFR_RNDN);
        mpfr_set_ld(part, ToLongDouble(s.lo), MPFR_RNDN);
        mpfr_add(sum, sum, part, MPFR_RNDN);
        mpfr_sub(sum, sum, exact, MPFR_RNDN);
        mpfr_div(sum, sum, exact, MPFR_RNDN);
        return std::fabs(mpfr_get_ld(sum, MPFR_RNDN));
    };
    std::mt19937_64 random(23);
    long double worstAtan = 0, worstLog = 0;
    for (int i = 0; i < 50000; ++i) {
        const long double a = RandomInBinade(random, static_cast<int>(random() % 104) - 33);
        if (a <= 0x1p70L)
            worstAtan = std::max(worstAtan, relativeError(ArctanSum(ToExtended(a)), mpfr_atan, a));
        const long double x = RandomModulus(random);
        worstLog = std::max(worstLog, relativeError(LogSum(ToExtended(x)), mpfr_log, x));
    }
    mpfr_clears(exact, sum, part, static_cast<mpfr_ptr>(nullptr));
    std::printf("worst relative error of the sums: atan 2^%.2f, log 2^%.2f\n",
                static_cast<double>(std::log2(worstAtan)),
                static_cast<double>(std::log2(worstLog)));
    EXPECT_LE(worstAtan, ToLongDouble(kSumError));
    EXPECT_LE(worstLog, ToLongDouble(kSumError));
}

// The slow path on its own, at both of its widths: certain, and MPFR's value, over the
// general path's range and its edges, the far ends of the long doubles for the logarithm.
TEST(ExtendedMath, SlowPathCorrectlyRoundedAtEveryWidth) {
    std::mt19937_64 random(26);
    std::vector<long double> arctans = {0x1p-33L, 0x1p70L, 1, 0.5L, 2, 1.0L / 128, 128};
    std::vector<long double> logs = {2,
                                     0.5L,
                                     3,
                                     1 + 0x1p-50L,
                                     1 - 0x1p-50L,
                                     std::numeric_limits<long double>::max(),
                                     std::numeric_limits<long double>::min(),
                                     std::numeric_limits<long double>::denorm_min(),
                                     std::numeric_limits<double>::denorm_min(),
                                     0xb.504f333f9de6484p-4L,
                                     0xb.504f333f9de6485p-4L};
    for (int i = 0; i < 600; ++i) {
        arctans.push_back(RandomInBinade(random, static_cast<int>(random() % 104) - 33));
        logs.push_back(i % 2 == 0
                           ? RandomModulus(random)
                           : RandomInBinade(random, static_cast<int>(random() % 32767) - 16383));
    }
    int failures = 0;
    for (int words = kFirstExactWords; words <= kMaxExactWords; words *= 2) {
        for (const long double a : arctans) {
            long double result;
            const bool certain = ExactArctan(a, words, result);
            if ((!certain || result != Correctly(mpfr_atan, a)) && ++failures <= 5) {
                ADD_FAILURE() << "atan " << RoundingCount::Hex(a) << " at " << words
                              << " words: " << RoundingCount::Hex(result)
                              << (certain ? "" : ", not certain");
            }
        }
        for (const long double x : logs) {
            long double result;
            const bool certain = ExactLog(x, words, result);
            if ((!certain || result != Correctly(mpfr_log, x)) && ++failures <= 10) {
                ADD_FAILURE() << "log " << RoundingCount::Hex(x) << " at " << words
                              << " words: " << RoundingCount::Hex(result)
                              << (certain ? "" : ", not certain");
            }
        }
    }
}

// 200,000 random arguments for each function in the normal run (a million of logarithms
// takes 5 to 10 seconds); COMPLEXCALC_MATH_SAMPLE=1000000 tries the million.
long RandomSampleSize() {
    const char* size = std::getenv("COMPLEXCALC_MATH_SAMPLE");
    return size != nullptr ? std::atol(size) : 200000;
}

TEST(ExtendedMath, AtanCorrectlyRoundedOnASeededRandomSample) {
    std::mt19937_64 random(24);
    RoundingCount count = AtanCount();
    for (long i = RandomSampleSize(); i > 0; --i) count.Check(RandomQuotient(random));
    count.Report();
}

TEST(ExtendedMath, LogCorrectlyRoundedOnASeededRandomSample) {
    std::mt19937_64 random(25);
    RoundingCount count = LogCount();
    for (long i = RandomSampleSize(); i > 0; --i) count.Check(RandomModulus(random));
    count.Report();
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
