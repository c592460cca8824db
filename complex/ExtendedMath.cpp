#include "complex/ExtendedMath.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <new>

#include "complex/AtanLogTables.h"
#include "complex/ExactArctanLog.h"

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

namespace {

// Error-free transformations and the arithmetic of unevaluated sums hi + lo ("two long
// doubles", about 128 bits), from the correctly rounded + - * / alone: no fused multiply-add.
// u = 2^-64 is the unit roundoff of the 64-bit significand.

// a + b exactly, when |a| >= |b| or a is zero.
ExtendedSum FastTwoSum(long double a, long double b) noexcept {
    const long double s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly, whatever their magnitudes.
ExtendedSum TwoSum(long double a, long double b) noexcept {
    const long double s = a + b;
    const long double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a as the sum of two halves of 32 bits each (Veltkamp), whose products are exact.
ExtendedSum Split(long double a) noexcept {
    constexpr long double kSplitter = 0x1p32L + 1;
    const long double c = kSplitter * a;
    const long double hi = c - (c - a);
    return {hi, a - hi};
}

// a * b exactly (Dekker), while nothing underflows.
ExtendedSum TwoProduct(long double a, long double b) noexcept {
    const long double p = a * b;
    const ExtendedSum x = Split(a), y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

ExtendedSum Negated(ExtendedSum a) noexcept {
    return {-a.hi, -a.lo};
}

// Relative error below 3u^2 (the accurate addition of Shewchuk, Bailey's QD).
ExtendedSum Add(ExtendedSum a, ExtendedSum b) noexcept {
    ExtendedSum s = TwoSum(a.hi, b.hi);
    const ExtendedSum t = TwoSum(a.lo, b.lo);
    s = FastTwoSum(s.hi, s.lo + t.hi);
    return FastTwoSum(s.hi, s.lo + t.lo);
}

ExtendedSum Add(ExtendedSum a, long double b) noexcept {
    const ExtendedSum s = TwoSum(a.hi, b);
    return FastTwoSum(s.hi, s.lo + a.lo);
}

// Relative error below 4u^2.
ExtendedSum Multiply(ExtendedSum a, ExtendedSum b) noexcept {
    const ExtendedSum p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

ExtendedSum Multiply(ExtendedSum a, long double b) noexcept {
    const ExtendedSum p = TwoProduct(a.hi, b);
    return FastTwoSum(p.hi, p.lo + a.lo * b);
}

// Three quotients of the long doubles, each correcting the rest of the one before: relative
// error below 8u^2.
ExtendedSum Divide(ExtendedSum a, ExtendedSum b) noexcept {
    const long double q1 = a.hi / b.hi;
    ExtendedSum rest = Add(a, Negated(Multiply(b, q1)));
    const long double q2 = rest.hi / b.hi;
    rest = Add(rest, Negated(Multiply(b, q2)));
    const long double q3 = rest.hi / b.hi;
    return Add(FastTwoSum(q1, q2), q3);
}

constexpr ExtendedSum kHalfPi = {0xc.90fdaa22168c235p-3L, -0xe.ce675d1fc8f8cbbp-69L};
constexpr ExtendedSum kThird = {0xa.aaaaaaaaaaaaaabp-5L, -0xa.aaaaaaaaaaaaaabp-70L};
constexpr ExtendedSum kFifth = {0xc.ccccccccccccccdp-6L, -0xc.ccccccccccccccdp-72L};
constexpr ExtendedSum kSeventh = {0x9.249249249249249p-6L, 0x9.249249249249249p-72L};
constexpr ExtendedSum kNinth = {0xe.38e38e38e38e38ep-7L, 0xe.38e38e38e38e38ep-73L};

// ln 2 as 48 + 48 + 64 bits: e times either of the first two parts is exact for every
// binary exponent e of a long double (|e| < 2^15).
constexpr long double kLog2Part1 = 0xb.17217f7d1cfp-4L;
constexpr long double kLog2Part2 = 0xf.35793c7673p-53L;
constexpr long double kLog2Part3 = 0xf.cbdabd03cd0c99dp-106L;

constexpr long double kSqrtHalf = 0xb.504f333f9de6484p-4L;

// Whether rounding the sum once to the 64-bit significand gives the exact value rounded. The
// sum is within kSumError of the exact value (relative); the rounding is certain when every
// value that close rounds the same (rounding is monotonic, so the two ends tell). The
// interval is widened to twice the bound, against the roundings of lo +- width.
bool RoundsCertainly(ExtendedSum sum) noexcept {
    const long double width = 2 * kSumError * std::fabs(sum.hi);
    return sum.hi + (sum.lo + width) == sum.hi + (sum.lo - width);
}

// The sum rounded when that is certain, else the slow path with ever more words; should
// even that fail (or its memory), the sum rounded, within 1/2 + 2^-56 ulp.
long double CorrectlyRounded(ExtendedSum sum, bool (*exact)(long double, int, long double&),
                             long double x) noexcept {
    if (RoundsCertainly(sum)) return sum.hi;
    try {
        for (int words = kFirstExactWords; words <= kMaxExactWords; words *= 2) {
            long double result;
            if (exact(x, words, result)) return result;
        }
    } catch (const std::bad_alloc&) {
    }
    return sum.hi;
}

// atan(t) for |t| <= 2^-7, as t - t^3/3 + t^5/5 - ... to t^19/19: the first terms with
// coefficients of 128 bits, the rest, below 2^-73 of t, in long double.
ExtendedSum ArctanOfSmall(ExtendedSum t) noexcept {
    const ExtendedSum z = Multiply(t, t);
    const long double w = z.hi;
    long double tail = 1.0L / 19;
    tail = tail * w - 1.0L / 17;
    tail = tail * w + 1.0L / 15;
    tail = tail * w - 1.0L / 13;
    tail = tail * w + 1.0L / 11;
    // p = 1/3 - z/5 + z^2/7 - z^3/9 + z^4 tail, Horner's way.
    ExtendedSum p = Add(kNinth, Negated(Multiply(z, tail)));
    p = Add(kSeventh, Negated(Multiply(z, p)));
    p = Add(kFifth, Negated(Multiply(z, p)));
    p = Add(kThird, Negated(Multiply(z, p)));
    return Add(t, Negated(Multiply(Multiply(t, z), p)));
}

// 1/a as a sum, for a normal a.
ExtendedSum Reciprocal(long double a) noexcept {
    const long double q = 1 / a;
    const ExtendedSum p = TwoProduct(a, q);
    // 1 - p.hi is exact: p.hi lies within an ulp of 1.
    const long double rest = (1 - p.hi) - p.lo;
    return FastTwoSum(q, rest / a);
}

// Whether the last bit of the 64-bit significand is 0.
bool HasEvenSignificand(long double v) noexcept {
    int exponent;
    const long double half = std::ldexp(std::fabs(std::frexp(v, &exponent)), 63);
    return std::trunc(half) == half;
}

// a + b rounded to odd: the neighbour with an odd last bit when the sum is not exact, so
// that a later rounding to nearest of coarser precision sees the sum's sticky bit.
long double SumRoundedToOdd(long double a, long double b) noexcept {
    const ExtendedSum s = TwoSum(a, b);
    if (s.lo == 0 || !HasEvenSignificand(s.hi)) return s.hi;
    const long double away = s.lo > 0 ? std::numeric_limits<long double>::infinity()
                                      : -std::numeric_limits<long double>::infinity();
    return std::nextafter(s.hi, away);
}

// log(1 + e) for 0 < |e| < 2^-50, correctly rounded. Here x = 1 + e lies on the grid of
// 2^-64, e = k 2^-64 with |k| < 2^14, so that e^2/2 and e^3 are exact long doubles and
// e - e^2/2 lies on the grid of 2^-129. The rest c = e^3/3 - e^4/4 + e^5/5 (the next term
// is below 2^-250 of e) carries a relative error below 2^-62. The midpoints between long
// doubles of magnitude above 2^-64 lie on the grid of 2^-128: one either lies exactly at
// e - e^2/2, and then the exact value and the computed one are both on the side of it that
// the sign of c gives (|c| > 2^62 times its error), or lies at least 2^-129 from e - e^2/2,
// far beyond |c| < 2^-150. So the computed value and the exact one round alike, and the
// sum e - e^2/2 + c is rounded once: its two exact parts to nearest after the rest was
// added to the lower one rounded to odd (64 bits below the higher one's last bit).
constexpr long double kNearOneLimit = 0x1p-50L;

long double LogNearOne(long double e) noexcept {
    const long double halfSquare = e * e / 2;
    const long double rest = e * e * e * ((1.0L / 3 - e / 4) + e * e / 5);
    const ExtendedSum s = TwoSum(e, -halfSquare);
    return s.hi + SumRoundedToOdd(s.lo, rest);
}

// Between 2^-33 and 2^70 the general path; outside it the result is x or pi/2 rounded.
constexpr long double kArctanTinyLimit = 0x1p-33L;
constexpr long double kArctanHugeLimit = 0x1p70L;

}  // namespace

ExtendedSum ArctanSum(long double a) noexcept {
    const bool inverted = a > 1;
    const ExtendedSum u = inverted ? Reciprocal(a) : ExtendedSum{a, 0};
    // The nearest c = j/64: |u - c| <= 2^-7, and u - c is exact (Sterbenz, or c = 0).
    const int j = static_cast<int>(ToInteger(NearestWhole(u.hi * 64)));
    const long double c = j / 64.0L;
    const ExtendedSum numerator = TwoSum(u.hi - c, u.lo);
    const ExtendedSum denominator = Add(Add(TwoProduct(u.hi, c), u.lo * c), 1.0L);
    // atan(u) = atan(c) + atan((u - c) / (1 + u c)).
    const ExtendedSum t = Divide(numerator, denominator);
    const ExtendedSum sum = Add(kArctanOfSixtyFourths[j], ArctanOfSmall(t));
    return inverted ? Add(kHalfPi, Negated(sum)) : sum;
}

ExtendedSum LogSum(long double x) noexcept {
    int e;
    long double m = std::frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2;
        --e;
    }
    // m in [sqrt(1/2), sqrt(2)), the nearest a = j/128: m - a is exact (Sterbenz).
    const int j = static_cast<int>(ToInteger(NearestWhole(m * 128)));
    const long double a = j / 128.0L;
    // log(m / a) = 2 atanh(s), s = (m - a) / (m + a), |s| < 2^-8.5: 2s (1 + s^2/3 + s^4/5 +
    // ...) to s^17/17, the first coefficients of 128 bits.
    const ExtendedSum s = Divide({m - a, 0}, TwoSum(m, a));
    const ExtendedSum z = Multiply(s, s);
    const long double w = z.hi;
    long double tail = 1.0L / 17;
    tail = tail * w + 1.0L / 15;
    tail = tail * w + 1.0L / 13;
    tail = tail * w + 1.0L / 11;
    tail = tail * w + 1.0L / 9;
    ExtendedSum p = Add(kSeventh, Multiply(z, tail));
    p = Add(kFifth, Multiply(z, p));
    p = Add(kThird, Multiply(z, p));
    const ExtendedSum twoS = {2 * s.hi, 2 * s.lo};
    ExtendedSum sum = Add(twoS, Multiply(Multiply(twoS, z), p));
    sum = Add(kLogOfHundredTwentyEighths[j - kFirstLogTableIndex], sum);
    if (e == 0) return sum;
    // |log m| <= ln(2)/2 <= |e ln 2|/2: no cancellation with e ln 2.
    const long double k = e;
    const ExtendedSum eLog2 = Add(FastTwoSum(k * kLog2Part1, k * kLog2Part2), k * kLog2Part3);
    return Add(eLog2, sum);
}

bool ArctanRoundsCertainly(long double x) noexcept {
    const long double a = std::fabs(x);
    if (!(a >= kArctanTinyLimit && a <= kArctanHugeLimit)) return true;
    return RoundsCertainly(ArctanSum(a));
}

bool LogRoundsCertainly(long double x) noexcept {
    if (!(x > 0) || std::isinf(x) || std::fabs(x - 1) < kNearOneLimit) return true;
    return RoundsCertainly(LogSum(x));
}

long double Atan(long double x) noexcept {
    if (std::isnan(x)) return x;
    const long double a = std::fabs(x);
    // atan(x) = x (1 - x^2/3 ...) with x^2/3 below half an ulp; keeps the sign of a zero.
    if (a < kArctanTinyLimit) return x;
    // atan(x) = pi/2 - 1/x + ... with 1/x below 2^-70, and pi/2 lies 0.27 ulp from the nearest
    // midpoint: every such x rounds to pi/2 rounded.
    if (a > kArctanHugeLimit) return std::copysign(kHalfPi.hi, x);
    const long double result = CorrectlyRounded(ArctanSum(a), ExactArctan, a);
    return x < 0 ? -result : result;
}

long double Log(long double x) noexcept {
    if (std::isnan(x)) return x;
    if (x < 0) return std::numeric_limits<long double>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<long double>::infinity();
    if (std::isinf(x)) return x;
    if (x == 1) return 0;
    if (std::fabs(x - 1) < kNearOneLimit) return LogNearOne(x - 1);
    return CorrectlyRounded(LogSum(x), ExactLog, x);
}

}  // namespace complexcalc::complex::detail
