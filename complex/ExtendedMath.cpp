#include "complex/ExtendedMath.h"

#include <cmath>
#include <cstdint>

#include "complex/ExtendedPrecision.h"
#include "complex/PayneHanekReduction.h"
#include "complex/QuarterTurns.h"

namespace complexcalc::complex::detail {

namespace {

// pi/2 as 32 + 32 + 64 bits: a whole multiple k (below 2^31) of either of the first two
// parts is exact, so x - k*pi/2 loses nothing until the last part.
constexpr long double kHalfPi1 = 0x1.921fb544p+0L;
constexpr long double kHalfPi2 = 0x4.2d184698p-36L;
constexpr long double kHalfPi3 = 0x9.8cc51701b839a25p-72L;
constexpr long double kTwoOverPi = 0xa.2f9836e4e44152ap-4L;
constexpr long double kTwoPi = 0x6.487ed5110b4611a8p+0L;

// ln 2 as 32 + 64 bits, and its reciprocal.
constexpr long double kLn2High = 0xb.17217f8p-4L;
constexpr long double kLn2Low = -0x2.e308654361c4c68p-36L;
constexpr long double kOneOverLn2 = 0x1.71547652b82fe178p+0L;

// Adding and then subtracting 1.5 * 2^63 rounds any |t| below 2^62 to a whole number.
constexpr long double kRoundingShift = 0x1.8p63L;

long double NearestWhole(long double t) noexcept {
    return (t + kRoundingShift) - kRoundingShift;
}

// Whole numbers this small are exact as doubles, whose conversion needs no control word.
std::int64_t ToInteger(long double whole) noexcept {
    return static_cast<std::int64_t>(static_cast<double>(whole));
}

// The reduction by three parts of pi/2 is kept where the window's arguments lie (sums and
// differences of two in +-3.15, roots' arguments: all within +-6.3), so that their results
// keep every bit. Its second step can round once (k * kHalfPi2 reaches down to 2^-65), so
// beyond it the rest comes from the exact reduction.
constexpr long double kThreePartLimit = 8;
// Arguments beyond the double range: only a long double can be this large.
constexpr long double kExactLimit = 0x1p1024L;

QuarterTurns Reduce(long double x) noexcept {
    const long double magnitude = std::fabs(x);
    if (magnitude > kThreePartLimit) {
        if (magnitude < kExactLimit) return ReduceByPayneHanek(x);
        // Reproducible, though without meaningful digits.
        x = std::fmod(x, kTwoPi);
    }
    const long double k = NearestWhole(x * kTwoOverPi);
    const long double rest = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    return {rest, static_cast<int>(ToInteger(k) & 3)};
}

// Taylor series to r^21 and r^20: beyond |r| = pi/4 their remainders stay below 2^-80.
long double SinOfReduced(long double r) noexcept {
    const long double z = r * r;
    long double p = -1.0L / 51090942171709440000.0L;
    p = p * z + 1.0L / 121645100408832000.0L;
    p = p * z - 1.0L / 355687428096000.0L;
    p = p * z + 1.0L / 1307674368000.0L;
    p = p * z - 1.0L / 6227020800.0L;
    p = p * z + 1.0L / 39916800.0L;
    p = p * z - 1.0L / 362880.0L;
    p = p * z + 1.0L / 5040.0L;
    p = p * z - 1.0L / 120.0L;
    p = p * z + 1.0L / 6.0L;
    return r - r * z * p;
}

long double CosOfReduced(long double r) noexcept {
    const long double z = r * r;
    long double p = 1.0L / 2432902008176640000.0L;
    p = p * z - 1.0L / 6402373705728000.0L;
    p = p * z + 1.0L / 20922789888000.0L;
    p = p * z - 1.0L / 87178291200.0L;
    p = p * z + 1.0L / 479001600.0L;
    p = p * z - 1.0L / 3628800.0L;
    p = p * z + 1.0L / 40320.0L;
    p = p * z - 1.0L / 720.0L;
    p = p * z + 1.0L / 24.0L;
    return 1.0L - (0.5L * z - z * z * p);
}

// sin(x + quarterTurns * pi/2).
long double SinShifted(long double x, int quarterTurns) noexcept {
    if (std::isnan(x) || std::isinf(x)) return x - x;
    const QuarterTurns q = Reduce(x);
    switch ((q.quadrant + quarterTurns) & 3) {
        case 0:
            return SinOfReduced(q.rest);
        case 1:
            return CosOfReduced(q.rest);
        case 2:
            return -SinOfReduced(q.rest);
        default:
            return -CosOfReduced(q.rest);
    }
}

}  // namespace

long double Sin(long double x) noexcept {
    if (x == 0) return x;  // keeps the sign of a zero
    return SinShifted(x, 0);
}

long double Cos(long double x) noexcept {
    return SinShifted(x, 1);
}

long double Exp(long double x) noexcept {
    if (std::isnan(x)) return x;
    if (x > 11357.3L) return HUGE_VALL;
    if (x < -11420.0L) return 0;
    const long double k = NearestWhole(x * kOneOverLn2);
    const long double r = (x - k * kLn2High) - k * kLn2Low;  // |r| <= ln(2)/2
    // Taylor series to r^20, whose remainder stays below 2^-90 here.
    constexpr long double kInverseFactorials[] = {
        1.0L / 2432902008176640000.0L,
        1.0L / 121645100408832000.0L,
        1.0L / 6402373705728000.0L,
        1.0L / 355687428096000.0L,
        1.0L / 20922789888000.0L,
        1.0L / 1307674368000.0L,
        1.0L / 87178291200.0L,
        1.0L / 6227020800.0L,
        1.0L / 479001600.0L,
        1.0L / 39916800.0L,
        1.0L / 3628800.0L,
        1.0L / 362880.0L,
        1.0L / 40320.0L,
        1.0L / 5040.0L,
        1.0L / 720.0L,
        1.0L / 120.0L,
        1.0L / 24.0L,
        1.0L / 6.0L,
        0.5L,
    };
    long double p = 0;
    for (const long double c : kInverseFactorials) p = (p + c) * r;
    // exp(r) = 1 + r + r^2 (...): the two largest terms are added last.
    p = 1.0L + (r + r * p);
    return std::ldexp(p, static_cast<int>(ToInteger(k)));
}

}  // namespace complexcalc::complex::detail
