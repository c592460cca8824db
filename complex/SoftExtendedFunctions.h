#pragma once

#include <cstdint>
#include <limits>

#include "complex/ExtendedParts.h"
#include "complex/SoftArithmetic.h"
#include "complex/SoftExtended.h"
#include "complex/Unsigned128.h"

// The functions of <cmath> that the core applies to its extended numbers, named as there so
// that the core reads the same with either type; each gives what the C library of x86-64
// Linux gives for long double (a NaN operand gives a quiet NaN).
namespace complexcalc::complex {

constexpr bool isnan(SoftExtended x) noexcept {
    return x.Parts().IsNan();
}
constexpr bool isinf(SoftExtended x) noexcept {
    return x.Parts().IsInfinity();
}
constexpr bool signbit(SoftExtended x) noexcept {
    return x.Parts().negative;
}

constexpr SoftExtended fabs(SoftExtended x) noexcept {
    detail::ExtendedParts parts = x.Parts();
    parts.negative = false;
    return SoftExtended::FromParts(parts);
}

constexpr SoftExtended copysign(SoftExtended magnitude, SoftExtended sign) noexcept {
    detail::ExtendedParts parts = magnitude.Parts();
    parts.negative = sign.Parts().negative;
    return SoftExtended::FromParts(parts);
}

// Correctly rounded, as FSQRT.
constexpr SoftExtended sqrt(SoftExtended x) noexcept {
    return SoftExtended::FromParts(detail::SquareRoot(x.Parts()));
}

constexpr SoftExtended trunc(SoftExtended x) noexcept {
    detail::ExtendedParts parts = x.Parts();
    if (parts.IsNan()) return SoftExtended::FromParts(parts.Quieted());
    if (parts.IsInfinity() || parts.IsZero()) return x;
    const int exponent = parts.Exponent();
    if (exponent < 0) return SoftExtended::FromParts(detail::ExtendedParts::Zero(parts.negative));
    if (exponent >= 63) return x;
    parts.significand &= ~((std::uint64_t{1} << (63 - exponent)) - 1);
    return SoftExtended::FromParts(parts);
}

// x = fraction * 2^exponent with |fraction| in [1/2, 1); zeros, infinities and NaNs give
// themselves and the exponent 0.
constexpr SoftExtended frexp(SoftExtended x, int* exponent) noexcept {
    const detail::ExtendedParts parts = x.Parts();
    *exponent = 0;
    if (parts.IsNan()) return SoftExtended::FromParts(parts.Quieted());
    if (parts.IsInfinity() || parts.IsZero()) return x;
    *exponent = parts.Exponent() + 1;
    return SoftExtended::FromParts(
        {parts.negative, detail::ExtendedParts::kBias - 1, parts.NormalSignificand()});
}

// x * 2^exponent rounded once: to a subnormal when tiny, to infinity when too large.
constexpr SoftExtended ldexp(SoftExtended x, int exponent) noexcept {
    const detail::ExtendedParts parts = x.Parts();
    if (parts.IsNan()) return SoftExtended::FromParts(parts.Quieted());
    if (parts.IsInfinity() || parts.IsZero()) return x;
    // Beyond these every finite value overflows or vanishes anyway; no int overflow below.
    constexpr int kReach = 40000;
    const int scale = exponent > kReach ? kReach : exponent < -kReach ? -kReach : exponent;
    return SoftExtended::FromParts(
        detail::RoundToExtended(parts.negative, detail::Unsigned128{0, parts.NormalSignificand()},
                                parts.Exponent() - 63 + scale));
}

// The exact remainder of x / y truncated, with the sign of x. An infinite x or a zero y gives
// the real indefinite, as FPREM does.
constexpr SoftExtended fmod(SoftExtended x, SoftExtended y) noexcept {
    const detail::ExtendedParts a = x.Parts(), b = y.Parts();
    if (a.IsNan() || b.IsNan()) return SoftExtended::FromParts(detail::PropagatedNan(a, b));
    if (a.IsInfinity() || b.IsZero()) {
        return SoftExtended::FromParts(detail::ExtendedParts::Indefinite());
    }
    if (b.IsInfinity() || a.IsZero() || a.Exponent() < b.Exponent()) return x;
    const std::uint64_t divisor = b.NormalSignificand();
    std::uint64_t rest = a.NormalSignificand();
    if (rest >= divisor) rest -= divisor;
    // Long division, one bit of the quotient a step, keeping only the remainder.
    for (int step = a.Exponent() - b.Exponent(); step > 0; --step) {
        const bool carry = (rest >> 63) != 0;
        rest <<= 1;
        if (carry || rest >= divisor) rest -= divisor;
    }
    return SoftExtended::FromParts(
        detail::RoundToExtended(a.negative, detail::Unsigned128{0, rest}, b.Exponent() - 63));
}

// The neighbour of x in the direction of y.
constexpr SoftExtended nextafter(SoftExtended x, SoftExtended y) noexcept {
    if (isnan(x) || isnan(y)) return x + y;
    if (x == y) return y;
    detail::ExtendedParts parts = x.Parts();
    if (parts.IsZero()) return SoftExtended::FromParts({signbit(y), 0, 1});
    using detail::ExtendedParts;
    const bool away = (x < y) != parts.negative;
    if (away) {
        if (parts.significand == ~std::uint64_t{0}) {
            parts.significand = ExtendedParts::kIntegerBit;
            ++parts.biasedExponent;
        } else if (++parts.significand == ExtendedParts::kIntegerBit && parts.biasedExponent == 0) {
            parts.biasedExponent = 1;
        }
    } else if (parts.IsInfinity()) {
        parts = {parts.negative, ExtendedParts::kSpecialExponent - 1, ~std::uint64_t{0}};
    } else if (parts.significand == ExtendedParts::kIntegerBit && parts.biasedExponent > 0) {
        --parts.biasedExponent;
        parts.significand =
            parts.biasedExponent == 0 ? ExtendedParts::kIntegerBit - 1 : ~std::uint64_t{0};
    } else {
        --parts.significand;
    }
    return SoftExtended::FromParts(parts);
}

}  // namespace complexcalc::complex

template <>
struct std::numeric_limits<complexcalc::complex::SoftExtended> {
  private:
    using Parts = complexcalc::complex::detail::ExtendedParts;
    using Value = complexcalc::complex::SoftExtended;

  public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_iec559 = true;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;

    static constexpr Value infinity() noexcept { return Value::FromParts(Parts::Infinity(false)); }
    // What numeric_limits<long double>::quiet_NaN() is on x86-64: positive, payload zero.
    static constexpr Value quiet_NaN() noexcept {
        return Value::FromParts(
            {false, Parts::kSpecialExponent, Parts::kIntegerBit | Parts::kQuietBit});
    }
    static constexpr Value max() noexcept {
        return Value::FromParts({false, Parts::kSpecialExponent - 1, ~std::uint64_t{0}});
    }
    static constexpr Value min() noexcept {
        return Value::FromParts({false, 1, Parts::kIntegerBit});
    }
    static constexpr Value denorm_min() noexcept { return Value::FromParts({false, 0, 1}); }
    static constexpr Value epsilon() noexcept {
        return Value::FromParts({false, Parts::kBias - 63, Parts::kIntegerBit});
    }
};
