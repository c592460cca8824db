#pragma once

#include "complex/AtanLogTables.h"

// Sine, cosine and exponential in x87 extended precision, built from + - * / alone so that
// every platform gives the same bits: the C libraries differ here (one uses the x87 FSIN,
// whose built-in pi has only 66 bits, another reduces exactly). Sine and cosine are within two
// units in the last place of the 64-bit significand for every |x| below 2^1024, every double
// included; beyond, the argument is reduced by the extended 2*pi, reproducibly but without
// meaningful digits. A NaN or an infinity gives a NaN. They expect the x87 working state.
//
// Arctangent and natural logarithm, from the same correctly rounded + - * / (and exact
// operations: frexp, ldexp, trunc, nextafter, comparisons) alone: no fused multiply-add, no
// transcendental function of the C library, and integers in the slow path. Each is
// evaluated as an unevaluated sum of two extended numbers, ArctanSum and LogSum, within kSumError
// of the exact value (relative), and rounded once to the 64-bit significand, to nearest.
//
// The bound: each operation on sums (TwoSum, Dekker's product, Bailey's accurate addition,
// a division corrected twice) errs by a few u^2 (u = 2^-64), and the series are cut where
// their rest is below 2^-135. Atan takes 1/x for |x| > 1 (then pi/2 - atan(1/x)) and adds to
// atan(j/64) the series of atan(t), t = (u - j/64) / (1 + u j/64), |t| <= 2^-7; Log adds to
// e ln 2 and log(j/128) the series of 2 atanh(s), s = (m - j/128) / (m + j/128), |s| < 2^-8.5.
// No addition cancels more than a factor 3, which sums to under 40 u^2 = 2^-122.7; kSumError
// = 2^-120 keeps a factor 6 above that (the tests measure 2^-126.6 at worst against MPFR).
// Rounding the sum to nearest is then correct unless the exact value lies within 2^-119 of
// itself from a midpoint between two extended numbers, which RoundsCertainly tests. At random
// one argument in about 2^54 comes that close (none among the millions the tests try); for
// such an argument the slow path of complex/ExactArctanLog.h computes the value in fixed
// point of 384, then 768 bits, from integer arithmetic, with an error bounded step by step,
// and rounds it once its bound is clear of every midpoint. No argument gives a midpoint
// exactly (atan and log of a rational other than 0 and 1 are transcendental). Where the hard
// cases have a structure, exact reasoning takes the place of precision: a |x| below 2^-33 or
// above 2^70 gives x or pi/2 rounded, and a log within 2^-50 of 1 comes from e - e^2/2 +
// e^3/3 - ... rounded through round-to-odd, correct for every such argument (LogNearOne).
// In all, the result is correctly rounded for every argument whose exact value lies farther
// than 2^-680 of itself from a midpoint (at random, one argument in 2^615 lies closer; the
// hardest cases of 64-bit formats are expected within about 2^-130), and within 1/2 + 2^-56
// ulp of the exact value for every argument.
namespace complexcalc::complex::detail {

Extended Sin(Extended x) noexcept;
Extended Cos(Extended x) noexcept;
Extended Exp(Extended x) noexcept;

// atan(x): +-0 gives +-0, +-inf gives +-pi/2 rounded, a NaN itself.
Extended Atan(Extended x) noexcept;
// log(x): 1 gives +0, +0 and -0 give -inf, +inf itself, a negative x or a NaN gives a NaN.
Extended Log(Extended x) noexcept;

// The bound on the relative error of ArctanSum and LogSum.
inline constexpr Extended kSumError = 0x1p-120_ext;

// The unrounded sums, hi the rounded result: atan(a) for 2^-33 <= a <= 2^70, log(x) for every
// finite x > 0 but 1.
ExtendedSum ArctanSum(Extended a) noexcept;
ExtendedSum LogSum(Extended x) noexcept;

// Whether every value within kSumError of the sum rounds as the sum does, so that the result
// is the sum's, correctly rounded, without the slow path. True for the arguments answered
// without a sum.
bool ArctanRoundsCertainly(Extended x) noexcept;
bool LogRoundsCertainly(Extended x) noexcept;

}  // namespace complexcalc::complex::detail
