#pragma once

#include <compare>
#include <concepts>
#include <cstdint>

#include "complex/ExtendedParts.h"
#include "complex/SoftArithmetic.h"

namespace complexcalc::complex {

// The x87 80-bit extended format in software, for processors without the x87 unit: the same
// values, the same single rounding to nearest of every operation, the same subnormals, signed
// zeros, infinities and NaNs. It keeps no status flags; the core tests its operands instead.
// Every operation is constexpr, so that constants fold at compile time as the hardware's do.
class SoftExtended {
  public:
    constexpr SoftExtended() noexcept = default;
    // Implicit, as the conversions to long double are: every double and every integer of up to
    // 64 bits is exact.
    constexpr SoftExtended(double value) noexcept : parts_(detail::FromDouble(value)) {}
    template <std::integral Integer>
    constexpr SoftExtended(Integer value) noexcept : parts_(detail::FromInteger(value)) {}

    static constexpr SoftExtended FromParts(detail::ExtendedParts parts) noexcept {
        SoftExtended value;
        value.parts_ = parts;
        return value;
    }
    constexpr detail::ExtendedParts Parts() const noexcept { return parts_; }

    explicit constexpr operator double() const noexcept { return detail::ToDouble(parts_); }
    template <std::integral Integer>
    explicit constexpr operator Integer() const noexcept {
        return detail::ToInteger<Integer>(parts_);
    }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) noexcept {
        return FromParts(detail::Sum(a.parts_, b.parts_));
    }
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) noexcept {
        return FromParts(detail::Difference(a.parts_, b.parts_));
    }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) noexcept {
        return FromParts(detail::Product(a.parts_, b.parts_));
    }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) noexcept {
        return FromParts(detail::Quotient(a.parts_, b.parts_));
    }
    // Flips the sign alone, a NaN's too, as FCHS does.
    constexpr SoftExtended operator-() const noexcept { return FromParts(detail::Negated(parts_)); }
    constexpr SoftExtended operator+() const noexcept { return *this; }

    constexpr SoftExtended& operator+=(SoftExtended b) noexcept { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) noexcept { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) noexcept { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) noexcept { return *this = *this / b; }

    // A NaN is unordered with everything, itself included; the two zeros are equal.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) noexcept {
        return (a <=> b) == 0;
    }
    friend constexpr std::partial_ordering operator<=>(SoftExtended a, SoftExtended b) noexcept {
        const detail::ExtendedParts x = a.parts_, y = b.parts_;
        if (x.IsNan() || y.IsNan()) return std::partial_ordering::unordered;
        if (x.IsZero() && y.IsZero()) return std::partial_ordering::equivalent;
        if (x.IsZero())
            return y.negative ? std::partial_ordering::greater : std::partial_ordering::less;
        if (y.IsZero())
            return x.negative ? std::partial_ordering::less : std::partial_ordering::greater;
        if (x.negative != y.negative) {
            return x.negative ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        // The encodings of one sign order as their magnitudes: exponent, then significand.
        std::partial_ordering magnitude = std::partial_ordering::equivalent;
        if (x.biasedExponent != y.biasedExponent) {
            magnitude = x.biasedExponent < y.biasedExponent ? std::partial_ordering::less
                                                            : std::partial_ordering::greater;
        } else if (x.significand != y.significand) {
            magnitude = x.significand < y.significand ? std::partial_ordering::less
                                                      : std::partial_ordering::greater;
        }
        return x.negative ? 0 <=> magnitude : magnitude;
    }

  private:
    detail::ExtendedParts parts_;
};

}  // namespace complexcalc::complex
