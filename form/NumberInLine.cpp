#include "form/NumberInLine.h"

#include <string>

namespace complexcalc::form {

namespace {

// The code points of a UTF-8 text; a stray byte stands for itself.
std::u32string CodePoints(std::string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        std::size_t taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        points.push_back(taken == length ? point : lead);
        i += taken;
    }
    return points;
}

bool IsDigit(const std::u32string& line, std::size_t at) {
    return at < line.size() && line[at] >= U'0' && line[at] <= U'9';
}

std::size_t SkipDigits(const std::u32string& line, std::size_t at) {
    while (IsDigit(line, at)) ++at;
    return at;
}

// The end of the number that starts at `start`, as FloatToStr writes one: [-]d[.d][E[-]d].
std::size_t NumberEnd(const std::u32string& line, std::size_t start, char32_t separator) {
    std::size_t at = SkipDigits(line, line[start] == U'-' ? start + 1 : start);
    if (at < line.size() && line[at] == separator && IsDigit(line, at + 1)) {
        at = SkipDigits(line, at + 1);
    }
    if (at < line.size() && line[at] == U'E') {
        const std::size_t digits = at + 1 < line.size() && line[at + 1] == U'-' ? at + 2 : at + 1;
        if (IsDigit(line, digits)) at = SkipDigits(line, digits);
    }
    return at;
}

}  // namespace

std::optional<TextSpan> NumberAt(std::string_view line, std::size_t index,
                                 const complex::DecimalSeparator& decimal) {
    const std::u32string points = CodePoints(line);
    const std::u32string separator = CodePoints(decimal.text());
    const char32_t separatorPoint = separator.empty() ? U'.' : separator.front();
    // Read from the left, as the numbers were written: a minus starts one only before a digit,
    // and one that follows a number's digits is the sign of the next.
    for (std::size_t at = 0; at < points.size();) {
        const bool starts = IsDigit(points, at) || (points[at] == U'-' && IsDigit(points, at + 1));
        if (!starts) {
            ++at;
            continue;
        }
        const std::size_t end = NumberEnd(points, at, separatorPoint);
        if (index >= at && index < end) return TextSpan{at, end - at};
        at = end;
    }
    return std::nullopt;
}

}  // namespace complexcalc::form
