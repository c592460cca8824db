/*
 * Reads and writes field texts by rules of its own, as a reference to check the program's fields
 * against. A text is scanned character by character into a plain C-locale number for strtod. A
 * value is printed fixed-point with the field's separator. An arrow step is summed in the
 * reference extended type. Every reading is limited to the field's range.
 */
#include "tests/monkey/FieldReading.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tests/reference/Extended.h"

namespace complexcalc::monkey {

namespace {

bool IsDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

double Limited(double value, const form::FieldRange& range) noexcept {
    if (value < range.minimum) return range.minimum;
    if (value > range.maximum) return range.maximum;
    return value;
}

}  // namespace

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which gives one per code
// point.
std::size_t Characters(std::string_view text) noexcept {
    std::size_t count = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::optional<double> ReadFieldText(std::string_view text, std::string_view decimal,
                                    std::string_view thousands, const form::FieldRange& range) {
    // A thousands separator that is the decimal one is none.
    if (thousands == decimal) thousands = {};
    // Any occurrence of the thousands separator makes the text no number.
    if (!thousands.empty() && text.find(thousands) != std::string_view::npos) return std::nullopt;
    std::string plain;  // the number as the C library reads it
    std::size_t i = 0;
    // Leading blanks up to one that is the separator itself, which begins the fraction instead.
    const auto separatorAt = [&](std::size_t at) {
        return text.substr(at, decimal.size()) == decimal;
    };
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t') && !separatorAt(i)) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    bool digit = false;
    bool point = false;
    while (i < text.size()) {
        if (IsDigit(text[i])) {
            plain += text[i++];
            digit = true;
        } else if (!point && separatorAt(i)) {
            plain += '.';
            point = true;
            i += decimal.size();
        } else {
            break;
        }
    }
    // A sign or a separator with no digit, such as "-" or "." alone, is no number.
    if (!digit) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        plain += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
        // An exponent needs at least one digit after its optional sign.
        if (i >= text.size() || !IsDigit(text[i])) return std::nullopt;
        while (i < text.size() && IsDigit(text[i])) plain += text[i++];
    }
    // Any character left over, including trailing blanks, rejects the text.
    if (i != text.size()) return std::nullopt;
    double value = std::strtod(plain.c_str(), nullptr);
    // Beyond the doubles is the largest one, of the text's sign.
    if (std::isinf(value)) value = std::copysign(DBL_MAX, value);
    return Limited(value, range);
}

std::string FieldTextOf(double value, int decimals, std::string_view decimal) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string written = buffer;
    // A negative value that rounds to zero digits, for example -0.0004 to 3 decimals giving
    // -0.000, loses its sign.
    if (written.front() == '-' && written.find_first_of("123456789") == std::string::npos) {
        written.erase(0, 1);
    }
    const std::size_t point = written.find('.');
    // %f writes at most one point, and none with 0 decimals, so one replacement is enough.
    if (point != std::string::npos) written.replace(point, 1, decimal);
    return written;
}

double StepReading(double value, int steps, const form::FieldRange& range) {
    using reference::Extended;
    const Extended sum = Extended(value) + Extended::FromInt(steps) * Extended(range.step);
    return Limited(sum.ToDouble(), range);
}

}  // namespace complexcalc::monkey
