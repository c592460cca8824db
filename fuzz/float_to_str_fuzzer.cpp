// Any 8 bytes as a double: the text is, digit for digit, the independent MPFR reading of the
// digit procedure, with a one-byte and a two-byte separator; it also follows the notation
// grammar, is sign-symmetric and reads back to within a unit of its 15th digit.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "complex/FloatToStr.h"
#include "fuzz/CorpusBytes.h"
#include "tests/reference/FloatToStrReading.h"

namespace {

using complexcalc::complex::DecimalSeparator;
using complexcalc::complex::FloatToStr;

[[noreturn]] void Fail(const char* what, double value, const std::string& text) {
    std::fprintf(stderr, "FloatToStr(%a) = \"%s\": %s\n", value, text.c_str(), what);
    std::abort();
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// What a well-formed finite text says about itself.
struct Notation {
    int significantDigits = 0;
    int exponent = 0;  // decimal exponent of the first significant digit
    bool exponentForm = false;
};

// Parses "-"? mantissa ("E" "-"? exponent)? with "." as the separator; false if malformed.
bool ParseNotation(std::string_view text, Notation& notation) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    const std::size_t wholeBegin = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::string_view whole = text.substr(wholeBegin, i - wholeBegin);
    if (whole.empty() || (whole.size() > 1 && whole[0] == '0')) return false;
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionBegin = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fraction = text.substr(fractionBegin, i - fractionBegin);
        // Trailing zeros and a bare separator are always dropped.
        if (fraction.empty() || fraction.back() == '0') return false;
    }
    std::string digits = std::string(whole) + std::string(fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        // Only zero itself is written without a significant digit, and never signed.
        return text == "0";
    }
    const std::size_t last = digits.find_last_not_of('0');
    notation.significantDigits = static_cast<int>(last - first + 1);
    notation.exponent = static_cast<int>(whole.size()) - 1 - static_cast<int>(first);

    if (i == text.size()) {
        if (whole.size() == 1 && whole[0] == '0') {
            // "0.0000d": at most four zeros before the first digit.
            return notation.exponent >= -5;
        }
        // Up to 16 whole digits, the sixteenth only for the carry to 10^15.
        return whole.size() <= 15 || (whole.size() == 16 && notation.significantDigits == 1);
    }
    if (text[i] != 'E' || whole.size() != 1 || whole[0] == '0') return false;
    ++i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    if (i == text.size() || text[i] == '0') return false;
    int exponent = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]) || exponent > 1000) return false;
        exponent = exponent * 10 + (text[i] - '0');
    }
    notation.exponent = negative ? -exponent : exponent;
    notation.exponentForm = true;
    // Decimal exponents -5 to 14 are always written positionally.
    return notation.exponent < -5 || notation.exponent > 14;
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[8] = {};
    std::memcpy(bytes, data, size < 8 ? size : 8);
    const double value = complexcalc::fuzz::DoubleAt(bytes);

    const DecimalSeparator stop(".");
    const std::string text = FloatToStr(value, stop);
    const std::string expected = complexcalc::reference::FloatToStrReading(value, ".");
    if (text != expected) Fail(("not the reading \"" + expected + "\"").c_str(), value, text);
    // U+066B: a two-byte separator takes the place of the full stop and changes nothing else.
    const DecimalSeparator arabic("\xD9\xAB");
    if (FloatToStr(value, arabic) != Replace(text, ".", "\xD9\xAB") ||
        FloatToStr(value, arabic) != complexcalc::reference::FloatToStrReading(value, "\xD9\xAB")) {
        Fail("another separator changes more than the separator", value, text);
    }
    char buffer[complexcalc::complex::kFloatTextCapacity];
    if (std::string(buffer, complexcalc::complex::FloatToChars(value, arabic, buffer)) !=
        FloatToStr(value, arabic)) {
        Fail("FloatToChars differs from FloatToStr", value, text);
    }

    if (std::isnan(value)) {
        if (text != "Nan") Fail("NaN is not \"Nan\"", value, text);
        return 0;
    }
    if (std::isinf(value)) {
        if (text != (value > 0 ? "+Inf" : "-Inf")) Fail("wrong infinity text", value, text);
        return 0;
    }

    Notation notation;
    if (!ParseNotation(text, notation)) Fail("text outside the notation grammar", value, text);
    if (notation.significantDigits > 15) Fail("more than 15 significant digits", value, text);
    if (value == 0) {
        if (text != "0") Fail("a zero is not \"0\"", value, text);
        return 0;
    }
    if ((text[0] == '-') != std::signbit(value)) Fail("sign lost or invented", value, text);

    const std::string positive = FloatToStr(std::fabs(value), stop);
    const std::string negative = FloatToStr(-std::fabs(value), stop);
    if (negative != "-" + positive) Fail("-v is not \"-\" and the text of v", value, text);

    // Read back: off by at most one unit of the 15th significant digit (of the value or of
    // the text, whichever is the larger, as rounding may carry into a new leading digit).
    const long double magnitude = std::fabs(static_cast<long double>(value));
    const long double readBack = std::strtold(positive.c_str(), nullptr);
    const int valueExponent = static_cast<int>(std::floor(std::log10(magnitude)));
    const int exponent = notation.exponent > valueExponent ? notation.exponent : valueExponent;
    const long double unit = std::pow(10.0L, static_cast<long double>(exponent - 14));
    if (std::fabs(readBack - magnitude) > unit * 1.0001L) {
        Fail("does not read back within a unit of the 15th digit", value, text);
    }
    return 0;
}
