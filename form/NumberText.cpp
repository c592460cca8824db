#include "form/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace complexcalc::form {

namespace {

// More significant digits than any double needs for its correct rounding.
constexpr std::size_t kMaxDigits = 800;
// Beyond any digit count a text can have, so a capped exponent still decides the range.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text, const complex::DecimalSeparator& decimal,
                                  std::string_view thousands) {
    if (!thousands.empty() && text.find(thousands) != std::string_view::npos) return std::nullopt;
    const std::string_view separator = decimal.text();

    std::size_t i = 0;
    // A blank that is the separator itself starts the fraction: " 25" is 0.25 where the
    // separator is a space, as ".25" is where it is a full stop.
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t') &&
           text.substr(i, separator.size()) != separator) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    // The significant digits without leading zeros, and the decimal exponent of the last one.
    std::string digits;
    std::int64_t scale = 0;
    bool anyDigit = false;
    bool seenSeparator = false;
    bool droppedNonZero = false;
    while (i < text.size()) {
        const char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (seenSeparator) --scale;
            if (digits.empty() && c == '0') {
                ++i;
                continue;
            }
            if (digits.size() < kMaxDigits) {
                digits.push_back(c);
            } else {
                ++scale;  // a dropped digit keeps the magnitude of the digits before it
                droppedNonZero = droppedNonZero || c != '0';
            }
            ++i;
        } else if (!seenSeparator && text.substr(i, separator.size()) == separator) {
            seenSeparator = true;
            i += separator.size();
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i++] == '-';
        }
        if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
        while (i < text.size() && IsDigit(text[i])) {
            if (exponent < kExponentCap) exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        if (exponentNegative) exponent = -exponent;
    }
    if (i != text.size()) return std::nullopt;

    const double zero = negative ? -0.0 : 0.0;
    if (digits.empty()) return zero;
    // The decimal exponent of the leading digit decides the range before any conversion.
    const std::int64_t leading = exponent + scale + static_cast<std::int64_t>(digits.size()) - 1;
    const double largest = std::numeric_limits<double>::max();
    if (leading > 400) return negative ? -largest : largest;
    if (leading < -400) return zero;

    std::string normal = std::move(digits);
    // Kept digits that end exactly halfway would round to even although the dropped ones
    // lie above the half; a final 1 stands for them, far below any rounding boundary.
    std::int64_t shift = 0;
    if (droppedNonZero) {
        normal += '1';
        shift = 1;
    }
    normal += 'e';
    normal += std::to_string(exponent + scale - shift);
    double value = 0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error == std::errc::result_out_of_range) {
        value = leading > 0 ? largest : 0.0;
    } else if (error != std::errc() || end != normal.data() + normal.size()) {
        return std::nullopt;
    }
    if (std::isinf(value)) value = largest;
    return negative ? -value : value;
}

double LimitToRange(double value, double minimum, double maximum) noexcept {
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
}

std::string FormatFixed(double value, int decimals, const complex::DecimalSeparator& decimal) {
    // 309 whole digits at most, a sign, a point and the decimals.
    char buffer[512];
    char* end = nullptr;
    // A whole number that a 64-bit integer holds exactly has the integer conversion's digits and
    // zeros after the point: start-up's values never bring in the floating-point conversion.
    constexpr double kExactWholes = 9007199254740992.0;  // 2^53
    if (value == std::trunc(value) && std::fabs(value) < kExactWholes && decimals >= 0 &&
        decimals < 400) {
        end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value)).ptr;
        if (decimals > 0) {
            *end++ = '.';
            end = std::fill_n(end, decimals, '0');
        }
    } else {
        const auto [floatEnd, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                                     std::chars_format::fixed, decimals);
        if (error != std::errc()) return "0";
        end = floatEnd;
    }
    std::string_view written(buffer, static_cast<std::size_t>(end - buffer));

    bool allZero = true;
    for (char c : written) {
        if (c >= '1' && c <= '9') allZero = false;
    }
    if (!written.empty() && written.front() == '-' && allZero) written.remove_prefix(1);

    std::string text;
    text.reserve(written.size() + decimal.size());
    for (char c : written) {
        if (c == '.') {
            text += decimal.text();
        } else {
            text += c;
        }
    }
    return text;
}

std::int32_t RoundHalfEvenToInt32(double value) noexcept {
    if (std::isnan(value)) return 0;
    double whole = std::floor(value);
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(whole);
}

}  // namespace complexcalc::form
