#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <utility>

#include "complex/ExtendedParts.h"
#include "complex/Unsigned128.h"

// The operations of the x87 unit on extended numbers, in integer arithmetic: each exact result
// rounded once to nearest, ties to even, with 64-bit precision, as the unit does under the
// calculator's working control word.
namespace complexcalc::complex::detail {

// The NaN an operation on two operands gives when either is a NaN, by the x87's rule: a quiet
// NaN over a signalling one, else the larger significand, and of two equal significands the
// positive one; the result is quiet. One NaN operand gives itself, quieted.
constexpr ExtendedParts PropagatedNan(ExtendedParts a, ExtendedParts b) noexcept {
    if (!a.IsNan()) return b.Quieted();
    if (!b.IsNan()) return a.Quieted();
    const bool aQuiet = (a.significand & ExtendedParts::kQuietBit) != 0;
    const bool bQuiet = (b.significand & ExtendedParts::kQuietBit) != 0;
    if (aQuiet != bQuiet) return aQuiet ? a : b;
    if (a.significand != b.significand) return (a.significand > b.significand ? a : b).Quieted();
    return (a.negative ? b : a).Quieted();
}

constexpr ExtendedParts Sum(ExtendedParts a, ExtendedParts b) noexcept {
    if (a.IsNan() || b.IsNan()) return PropagatedNan(a, b);
    if (a.IsInfinity()) {
        return b.IsInfinity() && a.negative != b.negative ? ExtendedParts::Indefinite() : a;
    }
    if (b.IsInfinity()) return b;
    if (a.IsZero() && b.IsZero()) return ExtendedParts::Zero(a.negative && b.negative);
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;
    int bigExponent = a.Exponent(), smallExponent = b.Exponent();
    std::uint64_t big = a.NormalSignificand(), small = b.NormalSignificand();
    bool negative = a.negative;
    if (smallExponent > bigExponent || (smallExponent == bigExponent && small > big)) {
        std::swap(bigExponent, smallExponent);
        std::swap(big, small);
        negative = b.negative;
    }
    // One bit of headroom for the carry of a sum; the smaller operand keeps 63 bits below the
    // significand's last and a sticky bit, which is all the rounding needs.
    const Unsigned128 bigWide = Unsigned128{big, 0}.ShiftedRight(1);
    const Unsigned128 smallWide =
        Unsigned128{small, 0}.ShiftedRightSticky(1 + bigExponent - smallExponent);
    if (a.negative == b.negative) {
        return RoundToExtended(negative, bigWide + smallWide, bigExponent - 126);
    }
    const Unsigned128 difference = bigWide - smallWide;
    // An exact zero difference is +0 when rounding to nearest.
    if (difference.IsZero()) return ExtendedParts::Zero(false);
    return RoundToExtended(negative, difference, bigExponent - 126);
}

constexpr ExtendedParts Negated(ExtendedParts a) noexcept {
    return {!a.negative, a.biasedExponent, a.significand};
}

// A NaN operand is not negated: the x87 gives it as it is, quieted, in a subtraction too.
constexpr ExtendedParts Difference(ExtendedParts a, ExtendedParts b) noexcept {
    if (a.IsNan() || b.IsNan()) return PropagatedNan(a, b);
    return Sum(a, Negated(b));
}

constexpr ExtendedParts Product(ExtendedParts a, ExtendedParts b) noexcept {
    if (a.IsNan() || b.IsNan()) return PropagatedNan(a, b);
    const bool negative = a.negative != b.negative;
    if (a.IsInfinity() || b.IsInfinity()) {
        if (a.IsZero() || b.IsZero()) return ExtendedParts::Indefinite();
        return ExtendedParts::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return ExtendedParts::Zero(negative);
    const Unsigned128 exact = Unsigned128::Product(a.NormalSignificand(), b.NormalSignificand());
    return RoundToExtended(negative, exact, a.Exponent() + b.Exponent() - 126);
}

constexpr ExtendedParts Quotient(ExtendedParts a, ExtendedParts b) noexcept {
    if (a.IsNan() || b.IsNan()) return PropagatedNan(a, b);
    const bool negative = a.negative != b.negative;
    if (a.IsInfinity()) {
        return b.IsInfinity() ? ExtendedParts::Indefinite() : ExtendedParts::Infinity(negative);
    }
    if (b.IsInfinity()) return ExtendedParts::Zero(negative);
    if (b.IsZero()) {
        return a.IsZero() ? ExtendedParts::Indefinite() : ExtendedParts::Infinity(negative);
    }
    if (a.IsZero()) return ExtendedParts::Zero(negative);
    // 67 bits of the quotient of the significands, a / b * 2^66, one at a time: the 64 of the
    // result, the rounding bit and one more, under which the remainder's sticky bit goes.
    const std::uint64_t divisor = b.NormalSignificand();
    std::uint64_t rest = a.NormalSignificand();
    Unsigned128 quotient;
    if (rest >= divisor) {
        rest -= divisor;
        quotient.low = 1;
    }
    for (int i = 0; i < 66; ++i) {
        const bool carry = (rest >> 63) != 0;
        rest <<= 1;
        quotient = quotient.ShiftedLeft(1);
        // The true rest, up to 2^65, is below twice the divisor: one subtraction is enough.
        if (carry || rest >= divisor) {
            rest -= divisor;
            quotient.low |= 1;
        }
    }
    if (rest != 0) quotient.low |= 1;
    return RoundToExtended(negative, quotient, a.Exponent() - b.Exponent() - 66);
}

constexpr ExtendedParts SquareRoot(ExtendedParts a) noexcept {
    if (a.IsNan()) return a.Quieted();
    if (a.IsZero()) return a;  // the square root of -0 is -0
    if (a.negative) return ExtendedParts::Indefinite();
    if (a.IsInfinity()) return a;
    // a = radicand * 2^exponent with an even exponent, the radicand of 64 or 65 bits.
    int exponent = a.Exponent() - 63;
    Unsigned128 radicand{0, a.NormalSignificand()};
    if (exponent % 2 != 0) {
        radicand = radicand.ShiftedLeft(1);
        --exponent;
    }
    // The root of radicand * 2^68, digit by digit: 67 bits or 66, then the sticky bit.
    constexpr int kExtraPairs = 34;
    Unsigned128 root, rest;
    for (int pair = 32 + kExtraPairs; pair >= 0; --pair) {
        const std::uint64_t digits =
            pair >= kExtraPairs ? radicand.ShiftedRight(2 * (pair - kExtraPairs)).low & 3 : 0;
        rest = rest.ShiftedLeft(2) + Unsigned128{0, digits};
        const Unsigned128 trial = root.ShiftedLeft(2) + Unsigned128{0, 1};
        root = root.ShiftedLeft(1);
        if (!(rest < trial)) {
            rest = rest - trial;
            root.low |= 1;
        }
    }
    if (!rest.IsZero()) root.low |= 1;
    return RoundToExtended(false, root, exponent / 2 - kExtraPairs);
}

// Exact: every double is an extended number. A signalling NaN is quieted, as the x87 loads it.
constexpr ExtendedParts FromDouble(double value) noexcept {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const auto exponent = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) {
        if (fraction == 0) return ExtendedParts::Infinity(negative);
        return {negative, ExtendedParts::kSpecialExponent,
                ExtendedParts::kIntegerBit | ExtendedParts::kQuietBit | fraction << 11};
    }
    if (exponent == 0) return RoundToExtended(negative, Unsigned128{0, fraction}, -1074);
    return {negative, static_cast<std::uint16_t>(exponent - 1023 + ExtendedParts::kBias),
            ExtendedParts::kIntegerBit | fraction << 11};
}

// Rounded once to nearest, ties to even: double subnormals when tiny, infinity when too large.
// A NaN keeps its sign and the leading bits of its payload, and is quiet, as the x87 stores it.
constexpr double ToDouble(ExtendedParts a) noexcept {
    const std::uint64_t sign = a.negative ? std::uint64_t{1} << 63 : 0;
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
    constexpr std::uint64_t kInfinityBits = std::uint64_t{0x7FF} << 52;
    if (a.IsNan()) {
        return std::bit_cast<double>(sign | kInfinityBits | std::uint64_t{1} << 51 |
                                     ((a.significand >> 11) & kFractionMask));
    }
    if (a.IsInfinity()) return std::bit_cast<double>(sign | kInfinityBits);
    if (a.IsZero()) return std::bit_cast<double>(sign);
    int biased = a.Exponent() + 1023;
    const int shift = biased >= 1 ? 11 : 11 + 1 - biased;
    const Unsigned128 split = Unsigned128{a.NormalSignificand(), 0}.ShiftedRightSticky(shift);
    std::uint64_t mantissa = split.high;
    const bool roundBit = (split.low >> 63) != 0;
    const bool sticky = (split.low << 1) != 0;
    if (roundBit && (sticky || (mantissa & 1) != 0)) ++mantissa;
    // A subnormal's mantissa that reaches 2^52 reads as the smallest normal number by itself.
    if (biased < 1) return std::bit_cast<double>(sign | mantissa);
    if (mantissa == std::uint64_t{1} << 53) {
        mantissa >>= 1;
        ++biased;
    }
    if (biased >= 0x7FF) return std::bit_cast<double>(sign | kInfinityBits);
    return std::bit_cast<double>(sign | static_cast<std::uint64_t>(biased) << 52 |
                                 (mantissa & kFractionMask));
}

template <std::integral Integer>
constexpr ExtendedParts FromInteger(Integer value) noexcept {
    const bool negative = value < 0;
    // Unsigned arithmetic gives the magnitude of the most negative value too.
    const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                    : static_cast<std::uint64_t>(value);
    return RoundToExtended(negative, Unsigned128{0, magnitude}, 0);
}

// Truncated toward zero, for values whose whole part the type holds; any other value gives
// the type's lowest value, as the x87 gives its "integer indefinite".
template <std::integral Integer>
constexpr Integer ToInteger(ExtendedParts a) noexcept {
    using Limits = std::numeric_limits<Integer>;
    if (a.IsNan() || a.IsInfinity()) return Limits::min();
    if (a.IsZero() || a.Exponent() < 0) return 0;
    if (a.Exponent() >= 64) return Limits::min();
    const std::uint64_t magnitude = a.NormalSignificand() >> (63 - a.Exponent());
    if (a.negative) {
        if constexpr (Limits::is_signed) {
            if (magnitude > std::uint64_t{0} - static_cast<std::uint64_t>(Limits::min())) {
                return Limits::min();
            }
            return static_cast<Integer>(std::uint64_t{0} - magnitude);
        } else {
            return magnitude == 0 ? 0 : Limits::min();
        }
    }
    if (magnitude > static_cast<std::uint64_t>(Limits::max())) return Limits::min();
    return static_cast<Integer>(magnitude);
}

}  // namespace complexcalc::complex::detail
