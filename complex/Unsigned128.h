#pragma once

#include <bit>
#include <cstdint>

namespace complexcalc::complex::detail {

// A 128-bit unsigned integer from two 64-bit halves, for the software extended type: no
// compiler's wider integer, so that 32-bit processors build it the same way.
struct Unsigned128 {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    constexpr bool IsZero() const noexcept { return (high | low) == 0; }

    // The index of the highest set bit, or -1 for zero.
    constexpr int HighestBit() const noexcept {
        if (high != 0) return 127 - std::countl_zero(high);
        if (low != 0) return 63 - std::countl_zero(low);
        return -1;
    }

    friend constexpr bool operator==(Unsigned128 a, Unsigned128 b) noexcept = default;
    friend constexpr bool operator<(Unsigned128 a, Unsigned128 b) noexcept {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }

    friend constexpr Unsigned128 operator+(Unsigned128 a, Unsigned128 b) noexcept {
        const std::uint64_t low = a.low + b.low;
        return {a.high + b.high + (low < a.low ? 1 : 0), low};
    }
    friend constexpr Unsigned128 operator-(Unsigned128 a, Unsigned128 b) noexcept {
        return {a.high - b.high - (a.low < b.low ? 1 : 0), a.low - b.low};
    }

    // Shifts by 0 to 127 bits.
    constexpr Unsigned128 ShiftedLeft(int count) const noexcept {
        if (count == 0) return *this;
        if (count >= 64) return {low << (count - 64), 0};
        return {high << count | low >> (64 - count), low << count};
    }
    constexpr Unsigned128 ShiftedRight(int count) const noexcept {
        if (count == 0) return *this;
        if (count >= 64) return {0, high >> (count - 64)};
        return {high >> count, low >> count | high << (64 - count)};
    }

    // Shifts right by any count, setting the lowest bit when a set bit is shifted out, so that
    // a later rounding still sees that the value lay above the truncated one.
    constexpr Unsigned128 ShiftedRightSticky(int count) const noexcept {
        if (count <= 0) return *this;
        if (count >= 128) return {0, IsZero() ? 0u : 1u};
        const Unsigned128 kept = ShiftedRight(count);
        const bool lost = !(kept.ShiftedLeft(count) == *this);
        return {kept.high, kept.low | (lost ? 1u : 0u)};
    }

    static constexpr Unsigned128 Product(std::uint64_t a, std::uint64_t b) noexcept {
        const std::uint64_t a0 = a & 0xFFFFFFFF, a1 = a >> 32;
        const std::uint64_t b0 = b & 0xFFFFFFFF, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        // At most 3 (2^32 - 1): no overflow.
        const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFF) + (p10 & 0xFFFFFFFF);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32),
                (middle << 32) | (p00 & 0xFFFFFFFF)};
    }
};

}  // namespace complexcalc::complex::detail
