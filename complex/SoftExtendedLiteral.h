#pragma once

#include "complex/ExtendedParts.h"
#include "complex/SoftExtended.h"
#include "complex/Unsigned128.h"

namespace complexcalc::complex {

namespace detail {

constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A hexadecimal floating literal, "0x1.921fb544p+0", rounded once to nearest as the compiler
// rounds a long double literal. Only hexadecimal ones: their value is exact in the text, so
// no decimal conversion is needed to make a constant; a decimal literal does not compile.
consteval ExtendedParts ParseHexLiteral(const char* text) {
    if (text[0] != '0' || (text[1] != 'x' && text[1] != 'X')) {
        throw "write an extended constant as a hexadecimal literal";
    }
    Unsigned128 significand;
    int exponent = 0;
    bool afterPoint = false;
    const char* c = text + 2;
    for (; *c != 'p' && *c != 'P'; ++c) {
        if (*c == '.') {
            afterPoint = true;
            continue;
        }
        const int digit = HexDigitValue(*c);
        if (digit < 0) throw "not a hexadecimal floating literal";
        if (significand.HighestBit() >= 123) throw "more hexadecimal digits than 128 bits hold";
        significand =
            significand.ShiftedLeft(4) + Unsigned128{0, static_cast<std::uint64_t>(digit)};
        if (afterPoint) exponent -= 4;
    }
    ++c;
    const bool negativeExponent = *c == '-';
    if (*c == '-' || *c == '+') ++c;
    int power = 0;
    for (; *c >= '0' && *c <= '9'; ++c) power = 10 * power + (*c - '0');
    if (*c != '\0') throw "not a hexadecimal floating literal";
    exponent += negativeExponent ? -power : power;
    return RoundToExtended(false, significand, exponent);
}

}  // namespace detail

consteval SoftExtended operator""_ext(const char* text) {
    return SoftExtended::FromParts(detail::ParseHexLiteral(text));
}

}  // namespace complexcalc::complex
