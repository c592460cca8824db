#pragma once

#include <bit>
#include <cstdint>

#include "complex/Unsigned128.h"

namespace complexcalc::complex::detail {

// The fields of an x87 80-bit extended number: sign, 15-bit biased exponent and the 64-bit
// significand with its explicit integer bit. A normal number has the integer bit set and an
// exponent of 1 to 0x7FFE; a subnormal has exponent 0 and the integer bit clear; exponent
// 0x7FFF with the significand 2^63 is an infinity, with any other significand a NaN, quiet
// when bit 62 is set.
struct ExtendedParts {
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kSpecialExponent = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    bool negative = false;
    std::uint16_t biasedExponent = 0;
    std::uint64_t significand = 0;

    constexpr bool IsNan() const noexcept {
        return biasedExponent == kSpecialExponent && significand != kIntegerBit;
    }
    constexpr bool IsInfinity() const noexcept {
        return biasedExponent == kSpecialExponent && significand == kIntegerBit;
    }
    constexpr bool IsZero() const noexcept { return biasedExponent == 0 && significand == 0; }

    // The binary exponent of the integer bit once the significand is shifted to have it set,
    // for a finite non-zero number: the value is NormalSignificand() * 2^(Exponent() - 63).
    constexpr int Exponent() const noexcept {
        if (biasedExponent != 0) return biasedExponent - kBias;
        return 1 - kBias - std::countl_zero(significand);
    }
    constexpr std::uint64_t NormalSignificand() const noexcept {
        return biasedExponent != 0 ? significand : significand << std::countl_zero(significand);
    }

    static constexpr ExtendedParts Zero(bool negative) noexcept { return {negative, 0, 0}; }
    static constexpr ExtendedParts Infinity(bool negative) noexcept {
        return {negative, kSpecialExponent, kIntegerBit};
    }
    // The x87's default NaN for an invalid operation, the "real indefinite".
    static constexpr ExtendedParts Indefinite() noexcept {
        return {true, kSpecialExponent, kIntegerBit | kQuietBit};
    }
    constexpr ExtendedParts Quieted() const noexcept {
        return {negative, biasedExponent, significand | kQuietBit};
    }

    friend constexpr bool operator==(ExtendedParts a, ExtendedParts b) noexcept = default;
};

// magnitude * 2^exponentOfBit0 with the sign, rounded once to nearest, ties to even, into the
// extended format: subnormal when tiny, infinite when too large. The lowest bit of magnitude
// is taken as sticky: a set bit there may stand for any non-zero rest below it.
constexpr ExtendedParts RoundToExtended(bool negative, Unsigned128 magnitude,
                                        int exponentOfBit0) noexcept {
    const int top = magnitude.HighestBit();
    if (top < 0) return ExtendedParts::Zero(negative);
    // Bring the highest bit to bit 127: the significand is the high half, the rest the low.
    Unsigned128 aligned = magnitude.ShiftedLeft(127 - top);
    const int exponent = top + exponentOfBit0;
    int biased = exponent + ExtendedParts::kBias;
    if (biased >= ExtendedParts::kSpecialExponent) return ExtendedParts::Infinity(negative);
    if (biased < 1) {
        aligned = aligned.ShiftedRightSticky(1 - biased);
        biased = 0;
    }
    std::uint64_t significand = aligned.high;
    const bool roundBit = (aligned.low >> 63) != 0;
    const bool sticky = (aligned.low << 1) != 0;
    if (roundBit && (sticky || (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) {
            significand = ExtendedParts::kIntegerBit;
            if (++biased >= ExtendedParts::kSpecialExponent) {
                return ExtendedParts::Infinity(negative);
            }
        } else if (biased == 0 && significand == ExtendedParts::kIntegerBit) {
            biased = 1;  // a subnormal rounded up to the smallest normal number
        }
    }
    return {negative, static_cast<std::uint16_t>(biased), significand};
}

}  // namespace complexcalc::complex::detail
