#pragma once

// The numbers in a fuzz input, read from its bytes in little-endian order on every processor,
// so that a committed input means the same operands wherever it is run.
#include <bit>
#include <cstdint>

namespace complexcalc::fuzz {

inline std::uint64_t LittleEndian(const std::uint8_t* bytes, int count) noexcept {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

inline double DoubleAt(const std::uint8_t* bytes) noexcept {
    return std::bit_cast<double>(LittleEndian(bytes, 8));
}

inline std::int32_t Int32At(const std::uint8_t* bytes) noexcept {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(LittleEndian(bytes, 4)));
}

}  // namespace complexcalc::fuzz
