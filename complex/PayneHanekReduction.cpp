#include "complex/PayneHanekReduction.h"

#include <array>
#include <cstdint>

#include "complex/ExtendedParts.h"
#include "complex/ExtendedPartsAccess.h"
#include "complex/ReductionConstants.h"

namespace complexcalc::complex::detail {

namespace {

// Big integers as little-endian 32-bit limbs.
template <std::size_t N>
using Limbs = std::array<std::uint32_t, N>;

template <std::size_t NA, std::size_t NB>
Limbs<NA + NB> Multiply(const Limbs<NA>& a, const Limbs<NB>& b) noexcept {
    Limbs<NA + NB> product{};
    for (std::size_t i = 0; i < NA; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < NB; ++j) {
            // At most (2^32 - 1)^2 + 2 (2^32 - 1) = 2^64 - 1: no overflow.
            const std::uint64_t t = std::uint64_t{a[i]} * b[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        product[i + NB] = static_cast<std::uint32_t>(carry);
    }
    return product;
}

template <std::size_t N>
bool Bit(const Limbs<N>& v, int i) noexcept {
    return (v[i / 32] >> (i % 32)) & 1;
}

// Shifts left by `count` (0 to 32 N - 1) bits, dropping those that leave the top.
template <std::size_t N>
Limbs<N> ShiftLeft(const Limbs<N>& v, int count) noexcept {
    Limbs<N> shifted{};
    const int words = count / 32, bits = count % 32;
    for (int i = static_cast<int>(N) - 1; i >= words; --i) {
        std::uint32_t w = v[i - words] << bits;
        if (bits != 0 && i - words - 1 >= 0) w |= v[i - words - 1] >> (32 - bits);
        shifted[i] = w;
    }
    return shifted;
}

// The index of the highest set bit, or -1 for zero.
template <std::size_t N>
int HighestBit(const Limbs<N>& v) noexcept {
    for (int i = static_cast<int>(N) - 1; i >= 0; --i) {
        if (v[i] != 0) return i * 32 + 31 - __builtin_clz(v[i]);
    }
    return -1;
}

// Words of 2/pi in each product: with the 64-bit significand they keep at least 220 bits
// after the point, where the rest of the closest double to a multiple of pi/2 needs 125.
constexpr int kWords = 8;
constexpr int kProductBits = 32 * (kWords + 2);
// Positions after the shift that brings the two whole bits (the quadrant) to the top.
constexpr int kFractionBits = kProductBits - 2;
constexpr int kHalfBit = kFractionBits - 1;

constexpr int kExtendedBias = 16383;

}  // namespace

QuarterTurns ReduceByPayneHanek(Extended x) noexcept {
    const ExtendedParts parts = PartsOf(x);
    const std::uint64_t significand = parts.significand;
    const bool negative = parts.negative;
    // |x| = significand * 2^scale.
    const int scale = parts.biasedExponent - kExtendedBias - 63;

    // Words of 2/pi before `first` give multiples of 4 in the product: no quadrant, no rest.
    const int first = scale - 2 < 0 ? 0 : (scale - 2) / 32;
    static_assert(sizeof kTwoOverPiBits / sizeof kTwoOverPiBits[0] >= (1023 - 63 - 2) / 32 + kWords,
                  "the table of 2/pi must reach the largest double");
    Limbs<kWords> twoOverPi;
    for (int j = 0; j < kWords; ++j) twoOverPi[j] = kTwoOverPiBits[first + kWords - 1 - j];
    const Limbs<2> m = {static_cast<std::uint32_t>(significand),
                        static_cast<std::uint32_t>(significand >> 32)};
    // |x| * 2/pi = product * 2^-pointBits, modulo 4 and short of the table's tail.
    const Limbs<kWords + 2> product = Multiply(m, twoOverPi);
    const int pointBits = 32 * (first + kWords) - scale;
    const Limbs<kWords + 2> turns = ShiftLeft(product, kFractionBits - pointBits);

    int quadrant = (Bit(turns, kFractionBits + 1) << 1) | Bit(turns, kFractionBits);
    Limbs<kWords + 2> fraction = turns;
    fraction[kWords + 1] &= 0x3FFFFFFF;
    bool restNegative = false;
    if (Bit(turns, kHalfBit)) {
        // Rounds to the next quarter turn: the rest is 1 - fraction, taken negative.
        ++quadrant;
        restNegative = true;
        std::uint64_t borrow = 1;
        for (auto& limb : fraction) {
            const std::uint64_t t = std::uint64_t{static_cast<std::uint32_t>(~limb)} + borrow;
            limb = static_cast<std::uint32_t>(t);
            borrow = t >> 32;
        }
        fraction[kWords + 1] &= 0x3FFFFFFF;
    }

    const int highest = HighestBit(fraction);
    Extended rest = 0;
    if (highest >= 0) {
        // The 128 leading bits of the fraction, times pi/2 to 128 bits.
        const Limbs<kWords + 2> normalized = ShiftLeft(fraction, kProductBits - 1 - highest);
        const Limbs<4> leading = {normalized[kWords - 2], normalized[kWords - 1],
                                  normalized[kWords], normalized[kWords + 1]};
        const Limbs<4> halfPi = {kQuarterPiBits[3], kQuarterPiBits[2], kQuarterPiBits[1],
                                 kQuarterPiBits[0]};
        const Limbs<8> scaled = Multiply(leading, halfPi);
        const int top = HighestBit(scaled);  // 254 or 255
        const Limbs<8> aligned = ShiftLeft(scaled, 255 - top);
        std::uint64_t restSignificand = (std::uint64_t{aligned[7]} << 32) | aligned[6];
        // The rest is scaled * 2^(highest - kFractionBits - 254); this is its leading bit's.
        int exponent = top + highest - kFractionBits - 254;
        if (aligned[5] & 0x80000000u) {
            if (++restSignificand == 0) {
                restSignificand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
        rest = ExtendedFromParts(
            {restNegative, static_cast<std::uint16_t>(exponent + kExtendedBias), restSignificand});
    }
    if (negative) return {-rest, -quadrant & 3};
    return {rest, quadrant & 3};
}

}  // namespace complexcalc::complex::detail
