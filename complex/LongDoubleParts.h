#pragma once

#if defined(__x86_64__) || defined(__i386__)

#include <cstdint>
#include <cstring>

#include "complex/ExtendedParts.h"

namespace complexcalc::complex::detail {

// The fields of a hardware long double, on the x86 processors where it is the x87 format:
// the significand in the first eight bytes, then sign and exponent, little-endian.
inline ExtendedParts PartsOfLongDouble(long double x) noexcept {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, sizeof signAndExponent);
    return {(signAndExponent & 0x8000) != 0, static_cast<std::uint16_t>(signAndExponent & 0x7FFF),
            significand};
}

inline long double LongDoubleFromParts(ExtendedParts parts) noexcept {
    long double x = 0;
    const auto signAndExponent =
        static_cast<std::uint16_t>(parts.biasedExponent | (parts.negative ? 0x8000 : 0));
    std::memcpy(&x, &parts.significand, sizeof parts.significand);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &signAndExponent, sizeof signAndExponent);
    return x;
}

}  // namespace complexcalc::complex::detail

#endif
