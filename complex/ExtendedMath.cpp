#include "complex/ExtendedMath.h"

#include <cmath>
#include <cstddef>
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
constexpr Extended kHalfPi1 = 0x1.921fb544p+0_ext;
constexpr Extended kHalfPi2 = 0x4.2d184698p-36_ext;
constexpr Extended kHalfPi3 = 0x9.8cc51701b839a25p-72_ext;
constexpr Extended kTwoOverPi = 0xa.2f9836e4e44152ap-4_ext;
constexpr Extended kTwoPi = 0x6.487ed5110b4611a8p+0_ext;

// ln 2 as 32 + 64 bits, and its reciprocal.
constexpr Extended kLn2High = 0xb.17217f8p-4_ext;
constexpr Extended kLn2Low = -0x2.e308654361c4c68p-36_ext;
constexpr Extended kOneOverLn2 = 0x1.71547652b82fe178p+0_ext;

// Adding and then subtracting 1.5 * 2^63 rounds any |t| below 2^62 to a whole number.
constexpr Extended kRoundingShift = 0x1.8p63_ext;

Extended NearestWhole(Extended t) noexcept {
    return (t + kRoundingShift) - kRoundingShift;
}

// Whole numbers this small are exact as doubles, whose conversion needs no control word.
std::int64_t ToInteger(Extended whole) noexcept {
    return static_cast<std::int64_t>(static_cast<double>(whole));
}

// The reduction by three parts of pi/2 is kept where the window's arguments lie (sums and
// differences of two in +-3.15, roots' arguments: all within +-6.3), so that their results
// keep every bit. Its second step can round once (k * kHalfPi2 reaches down to 2^-65), so
// beyond it the rest comes from the exact reduction.
constexpr Extended kThreePartLimit = 8;
// Arguments beyond the double range: only an extended number can be this large.
constexpr Extended kExactLimit = 0x1p1024_ext;

QuarterTurns Reduce(Extended x) noexcept {
    const Extended magnitude = fabs(x);
    if (magnitude > kThreePartLimit) {
        if (magnitude < kExactLimit) return ReduceByPayneHanek(x);
        // Reproducible, though without meaningful digits.
        x = fmod(x, kTwoPi);
    }
    const Extended k = NearestWhole(x * kTwoOverPi);
    const Extended rest = ((x - k * kHalfPi1) - k * kHalfPi2) - k * kHalfPi3;
    return {rest, static_cast<int>(ToInteger(k) & 3)};
}

// The coefficient 1/n! with its sign, folded at compile time (n! is exact as a double).
constexpr Extended InverseFactorial(double factorial, int sign) noexcept {
    return static_cast<Extended>(sign) / factorial;
}

// p(z) with the coefficients from the highest power down, Horner's way.
template <std::size_t N>
Extended Horner(const Extended (&coefficients)[N], Extended z) noexcept {
    Extended p = coefficients[0];
    for (std::size_t i = 1; i < N; ++i) p = p * z + coefficients[i];
    return p;
}

// Taylor series to r^21 and r^20: beyond |r| = pi/4 their remainders stay below 2^-80.
constexpr Extended kSineCoefficients[] = {
    InverseFactorial(51090942171709440000.0, -1),
    InverseFactorial(121645100408832000.0, 1),
    InverseFactorial(355687428096000.0, -1),
    InverseFactorial(1307674368000.0, 1),
    InverseFactorial(6227020800.0, -1),
    InverseFactorial(39916800.0, 1),
    InverseFactorial(362880.0, -1),
    InverseFactorial(5040.0, 1),
    InverseFactorial(120.0, -1),
    InverseFactorial(6.0, 1),
};
constexpr Extended kCosineCoefficients[] = {
    InverseFactorial(2432902008176640000.0, 1),
    InverseFactorial(6402373705728000.0, -1),
    InverseFactorial(20922789888000.0, 1),
    InverseFactorial(87178291200.0, -1),
    InverseFactorial(479001600.0, 1),
    InverseFactorial(3628800.0, -1),
    InverseFactorial(40320.0, 1),
    InverseFactorial(720.0, -1),
    InverseFactorial(24.0, 1),
};

Extended SinOfReduced(Extended r) noexcept {
    const Extended z = r * r;
    return r - r * z * Horner(kSineCoefficients, z);
}

Extended CosOfReduced(Extended r) noexcept {
    const Extended z = r * r;
    return 1 - (0.5 * z - z * z * Horner(kCosineCoefficients, z));
}

// sin(x + quarterTurns * pi/2).
Extended SinShifted(Extended x, int quarterTurns) noexcept {
    if (isnan(x) || isinf(x)) return x - x;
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

Extended Sin(Extended x) noexcept {
    if (x == 0) return x;  // keeps the sign of a zero
    return SinShifted(x, 0);
}

Extended Cos(Extended x) noexcept {
    return SinShifted(x, 1);
}

// 11357.3 rounded to extended: above it exp overflows.
constexpr Extended kExpOverflowLimit = 0xb.175333333333333p+10_ext;

Extended Exp(Extended x) noexcept {
    if (isnan(x)) return x;
    if (x > kExpOverflowLimit) return std::numeric_limits<Extended>::infinity();
    if (x < -11420) return 0;
    const Extended k = NearestWhole(x * kOneOverLn2);
    const Extended r = (x - k * kLn2High) - k * kLn2Low;  // |r| <= ln(2)/2
    // Taylor series to r^20, whose remainder stays below 2^-90 here.
    static constexpr Extended kInverseFactorials[] = {
        InverseFactorial(2432902008176640000.0, 1),
        InverseFactorial(121645100408832000.0, 1),
        InverseFactorial(6402373705728000.0, 1),
        InverseFactorial(355687428096000.0, 1),
        InverseFactorial(20922789888000.0, 1),
        InverseFactorial(1307674368000.0, 1),
        InverseFactorial(87178291200.0, 1),
        InverseFactorial(6227020800.0, 1),
        InverseFactorial(479001600.0, 1),
        InverseFactorial(39916800.0, 1),
        InverseFactorial(3628800.0, 1),
        InverseFactorial(362880.0, 1),
        InverseFactorial(40320.0, 1),
        InverseFactorial(5040.0, 1),
        InverseFactorial(720.0, 1),
        InverseFactorial(120.0, 1),
        InverseFactorial(24.0, 1),
        InverseFactorial(6.0, 1),
        Extended{0.5},
    };
    Extended p = 0;
    for (const Extended c : kInverseFactorials) p = (p + c) * r;
    // exp(r) = 1 + r + r^2 (...): the two largest terms are added last.
    p = 1 + (r + r * p);
    return ldexp(p, static_cast<int>(ToInteger(k)));
}

namespace {

// Error-free transformations and the arithmetic of unevaluated sums hi + lo ("two long
// doubles", about 128 bits), from the correctly rounded + - * / alone: no fused multiply-add.
// u = 2^-64 is the unit roundoff of the 64-bit significand.

// a + b exactly, when |a| >= |b| or a is zero.
ExtendedSum FastTwoSum(Extended a, Extended b) noexcept {
    const Extended s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly, whatever their magnitudes.
ExtendedSum TwoSum(Extended a, Extended b) noexcept {
    const Extended s = a + b;
    const Extended bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a as the sum of two halves of 32 bits each (Veltkamp), whose products are exact.
ExtendedSum Split(Extended a) noexcept {
    constexpr Extended kSplitter = 0x1p32_ext + 1;
    const Extended c = kSplitter * a;
    const Extended hi = c - (c - a);
    return {hi, a - hi};
}

// a * b exactly (Dekker), while nothing underflows.
ExtendedSum TwoProduct(Extended a, Extended b) noexcept {
    const Extended p = a * b;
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

ExtendedSum Add(ExtendedSum a, Extended b) noexcept {
    const ExtendedSum s = TwoSum(a.hi, b);
    return FastTwoSum(s.hi, s.lo + a.lo);
}

// Relative error below 4u^2.
ExtendedSum Multiply(ExtendedSum a, ExtendedSum b) noexcept {
    const ExtendedSum p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

ExtendedSum Multiply(ExtendedSum a, Extended b) noexcept {
    const ExtendedSum p = TwoProduct(a.hi, b);
    return FastTwoSum(p.hi, p.lo + a.lo * b);
}

// Three quotients of the extended numbers, each correcting the rest of the one before: relative
// error below 8u^2.
ExtendedSum Divide(ExtendedSum a, ExtendedSum b) noexcept {
    const Extended q1 = a.hi / b.hi;
    ExtendedSum rest = Add(a, Negated(Multiply(b, q1)));
    const Extended q2 = rest.hi / b.hi;
    rest = Add(rest, Negated(Multiply(b, q2)));
    const Extended q3 = rest.hi / b.hi;
    return Add(FastTwoSum(q1, q2), q3);
}

constexpr ExtendedSum kHalfPi = {0xc.90fdaa22168c235p-3_ext, -0xe.ce675d1fc8f8cbbp-69_ext};
constexpr ExtendedSum kThird = {0xa.aaaaaaaaaaaaaabp-5_ext, -0xa.aaaaaaaaaaaaaabp-70_ext};
constexpr ExtendedSum kFifth = {0xc.ccccccccccccccdp-6_ext, -0xc.ccccccccccccccdp-72_ext};
constexpr ExtendedSum kSeventh = {0x9.249249249249249p-6_ext, 0x9.249249249249249p-72_ext};
constexpr ExtendedSum kNinth = {0xe.38e38e38e38e38ep-7_ext, 0xe.38e38e38e38e38ep-73_ext};

// ln 2 as 48 + 48 + 64 bits: e times either of the first two parts is exact for every
// binary exponent e of an extended number (|e| < 2^15).
constexpr Extended kLog2Part1 = 0xb.17217f7d1cfp-4_ext;
constexpr Extended kLog2Part2 = 0xf.35793c7673p-53_ext;
constexpr Extended kLog2Part3 = 0xf.cbdabd03cd0c99dp-106_ext;

constexpr Extended kSqrtHalf = 0xb.504f333f9de6484p-4_ext;

// Whether rounding the sum once to the 64-bit significand gives the exact value rounded. The
// sum is within kSumError of the exact value (relative); the rounding is certain when every
// value that close rounds the same (rounding is monotonic, so the two ends tell). The
// interval is widened to twice the bound, against the roundings of lo +- width.
bool RoundsCertainly(ExtendedSum sum) noexcept {
    const Extended width = 2 * kSumError * fabs(sum.hi);
    return sum.hi + (sum.lo + width) == sum.hi + (sum.lo - width);
}

// The sum rounded when that is certain, else the slow path with ever more words; should
// even that fail (or its memory), the sum rounded, within 1/2 + 2^-56 ulp.
Extended CorrectlyRounded(ExtendedSum sum, bool (*exact)(Extended, int, Extended&),
                          Extended x) noexcept {
    if (RoundsCertainly(sum)) return sum.hi;
    try {
        for (int words = kFirstExactWords; words <= kMaxExactWords; words *= 2) {
            Extended result;
            if (exact(x, words, result)) return result;
        }
    } catch (const std::bad_alloc&) {
    }
    return sum.hi;
}

// atan(t) for |t| <= 2^-7, as t - t^3/3 + t^5/5 - ... to t^19/19: the first terms with
// coefficients of 128 bits, the rest, below 2^-73 of t, in extended precision.
ExtendedSum ArctanOfSmall(ExtendedSum t) noexcept {
    const ExtendedSum z = Multiply(t, t);
    const Extended w = z.hi;
    static constexpr Extended kTail[] = {Extended{1} / 19, -Extended{1} / 17, Extended{1} / 15,
                                         -Extended{1} / 13, Extended{1} / 11};
    const Extended tail = Horner(kTail, w);
    // p = 1/3 - z/5 + z^2/7 - z^3/9 + z^4 tail, Horner's way.
    ExtendedSum p = Add(kNinth, Negated(Multiply(z, tail)));
    p = Add(kSeventh, Negated(Multiply(z, p)));
    p = Add(kFifth, Negated(Multiply(z, p)));
    p = Add(kThird, Negated(Multiply(z, p)));
    return Add(t, Negated(Multiply(Multiply(t, z), p)));
}

// 1/a as a sum, for a normal a.
ExtendedSum Reciprocal(Extended a) noexcept {
    const Extended q = 1 / a;
    const ExtendedSum p = TwoProduct(a, q);
    // 1 - p.hi is exact: p.hi lies within an ulp of 1.
    const Extended rest = (1 - p.hi) - p.lo;
    return FastTwoSum(q, rest / a);
}

// Whether the last bit of the 64-bit significand is 0.
bool HasEvenSignificand(Extended v) noexcept {
    int exponent;
    const Extended half = ldexp(fabs(frexp(v, &exponent)), 63);
    return trunc(half) == half;
}

// a + b rounded to odd: the neighbour with an odd last bit when the sum is not exact, so
// that a later rounding to nearest of coarser precision sees the sum's sticky bit.
Extended SumRoundedToOdd(Extended a, Extended b) noexcept {
    const ExtendedSum s = TwoSum(a, b);
    if (s.lo == 0 || !HasEvenSignificand(s.hi)) return s.hi;
    const Extended away = s.lo > 0 ? std::numeric_limits<Extended>::infinity()
                                   : -std::numeric_limits<Extended>::infinity();
    return nextafter(s.hi, away);
}

// log(1 + e) for 0 < |e| < 2^-50, correctly rounded. Here x = 1 + e lies on the grid of
// 2^-64, e = k 2^-64 with |k| < 2^14, so that e^2/2 and e^3 are exact extended numbers and
// e - e^2/2 lies on the grid of 2^-129. The rest c = e^3/3 - e^4/4 + e^5/5 (the next term
// is below 2^-250 of e) carries a relative error below 2^-62. The midpoints between long
// doubles of magnitude above 2^-64 lie on the grid of 2^-128: one either lies exactly at
// e - e^2/2, and then the exact value and the computed one are both on the side of it that
// the sign of c gives (|c| > 2^62 times its error), or lies at least 2^-129 from e - e^2/2,
// far beyond |c| < 2^-150. So the computed value and the exact one round alike, and the
// sum e - e^2/2 + c is rounded once: its two exact parts to nearest after the rest was
// added to the lower one rounded to odd (64 bits below the higher one's last bit).
constexpr Extended kNearOneLimit = 0x1p-50_ext;

Extended LogNearOne(Extended e) noexcept {
    const Extended halfSquare = e * e / 2;
    static constexpr Extended kThirdRounded = Extended{1} / 3;
    const Extended rest = e * e * e * ((kThirdRounded - e / 4) + e * e / 5);
    const ExtendedSum s = TwoSum(e, -halfSquare);
    return s.hi + SumRoundedToOdd(s.lo, rest);
}

// Between 2^-33 and 2^70 the general path; outside it the result is x or pi/2 rounded.
constexpr Extended kArctanTinyLimit = 0x1p-33_ext;
constexpr Extended kArctanHugeLimit = 0x1p70_ext;

}  // namespace

ExtendedSum ArctanSum(Extended a) noexcept {
    const bool inverted = a > 1;
    const ExtendedSum u = inverted ? Reciprocal(a) : ExtendedSum{a, 0};
    // The nearest c = j/64: |u - c| <= 2^-7, and u - c is exact (Sterbenz, or c = 0).
    const int j = static_cast<int>(ToInteger(NearestWhole(u.hi * 64)));
    const Extended c = static_cast<Extended>(j) / 64;
    const ExtendedSum numerator = TwoSum(u.hi - c, u.lo);
    const ExtendedSum denominator = Add(Add(TwoProduct(u.hi, c), u.lo * c), Extended{1});
    // atan(u) = atan(c) + atan((u - c) / (1 + u c)).
    const ExtendedSum t = Divide(numerator, denominator);
    const ExtendedSum sum = Add(kArctanOfSixtyFourths[j], ArctanOfSmall(t));
    return inverted ? Add(kHalfPi, Negated(sum)) : sum;
}

ExtendedSum LogSum(Extended x) noexcept {
    int e;
    Extended m = frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2;
        --e;
    }
    // m in [sqrt(1/2), sqrt(2)), the nearest a = j/128: m - a is exact (Sterbenz).
    const int j = static_cast<int>(ToInteger(NearestWhole(m * 128)));
    const Extended a = static_cast<Extended>(j) / 128;
    // log(m / a) = 2 atanh(s), s = (m - a) / (m + a), |s| < 2^-8.5: 2s (1 + s^2/3 + s^4/5 +
    // ...) to s^17/17, the first coefficients of 128 bits.
    const ExtendedSum s = Divide({m - a, 0}, TwoSum(m, a));
    const ExtendedSum z = Multiply(s, s);
    const Extended w = z.hi;
    static constexpr Extended kTail[] = {Extended{1} / 17, Extended{1} / 15, Extended{1} / 13,
                                         Extended{1} / 11, Extended{1} / 9};
    const Extended tail = Horner(kTail, w);
    ExtendedSum p = Add(kSeventh, Multiply(z, tail));
    p = Add(kFifth, Multiply(z, p));
    p = Add(kThird, Multiply(z, p));
    const ExtendedSum twoS = {2 * s.hi, 2 * s.lo};
    ExtendedSum sum = Add(twoS, Multiply(Multiply(twoS, z), p));
    sum = Add(kLogOfHundredTwentyEighths[j - kFirstLogTableIndex], sum);
    if (e == 0) return sum;
    // |log m| <= ln(2)/2 <= |e ln 2|/2: no cancellation with e ln 2.
    const Extended k = e;
    const ExtendedSum eLog2 = Add(FastTwoSum(k * kLog2Part1, k * kLog2Part2), k * kLog2Part3);
    return Add(eLog2, sum);
}

bool ArctanRoundsCertainly(Extended x) noexcept {
    const Extended a = fabs(x);
    if (!(a >= kArctanTinyLimit && a <= kArctanHugeLimit)) return true;
    return RoundsCertainly(ArctanSum(a));
}

bool LogRoundsCertainly(Extended x) noexcept {
    if (!(x > 0) || isinf(x) || fabs(x - 1) < kNearOneLimit) return true;
    return RoundsCertainly(LogSum(x));
}

Extended Atan(Extended x) noexcept {
    if (isnan(x)) return x;
    const Extended a = fabs(x);
    // atan(x) = x (1 - x^2/3 ...) with x^2/3 below half an ulp; keeps the sign of a zero.
    if (a < kArctanTinyLimit) return x;
    // atan(x) = pi/2 - 1/x + ... with 1/x below 2^-70, and pi/2 lies 0.27 ulp from the nearest
    // midpoint: every such x rounds to pi/2 rounded.
    if (a > kArctanHugeLimit) return copysign(kHalfPi.hi, x);
    const Extended result = CorrectlyRounded(ArctanSum(a), ExactArctan, a);
    return x < 0 ? -result : result;
}

Extended Log(Extended x) noexcept {
    if (isnan(x)) return x;
    if (x < 0) return std::numeric_limits<Extended>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<Extended>::infinity();
    if (isinf(x)) return x;
    if (x == 1) return 0;
    if (fabs(x - 1) < kNearOneLimit) return LogNearOne(x - 1);
    return CorrectlyRounded(LogSum(x), ExactLog, x);
}

}  // namespace complexcalc::complex::detail
