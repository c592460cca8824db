// Any bytes as the text of a numeric field: it is a number exactly when a second, plain
// reading of the grammar (a regular expression) says so, its value is the decimal correctly
// rounded (the double range saturated), and every limited or rewritten value is in range.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <string_view>

#include "complex/DecimalSeparator.h"
#include "form/NumberText.h"

namespace {

using complexcalc::complex::DecimalSeparator;
namespace fieldtext = complexcalc::form;

struct Separators {
    const char* decimal;
    const char* thousands;
};

// Regional settings as they come: no grouping, ASCII pairs, and non-ASCII ones.
const Separators kSeparators[] = {
    {".", ""}, {".", ","}, {",", "."}, {",", "\xC2\xA0"}, {",", " "}, {"\xD9\xAB", "\xD9\xAC"},
};

struct Range {
    double minimum, maximum;
    int decimals;
};

// The window's fields: moduli, arguments, the degree and the root number.
const Range kRanges[] = {{0, 1000000, 3}, {-3.15, 3.15, 3}, {1, 100000, 0}, {0, 100000, 0}};

std::string Printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            out += escape;
        }
    }
    return out;
}

[[noreturn]] void Fail(std::string_view text, const Separators& separators, const char* what) {
    std::fprintf(stderr, "text \"%s\" (decimal \"%s\", thousands \"%s\"): %s\n",
                 Printable(text).c_str(), Printable(separators.decimal).c_str(),
                 Printable(separators.thousands).c_str(), what);
    std::abort();
}

std::string RegexEscaped(std::string_view literal) {
    std::string out;
    for (char c : literal) {
        if (std::strchr(".,^$|()[]{}*+?\\/-", c) != nullptr) out += '\\';
        out += c;
    }
    return out;
}

// Runs of digits become one digit and runs of blanks one space: the grammar cannot tell the
// difference, and the regular expression then never has to walk a long run.
std::string Compressed(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool blank = c == ' ' || c == '\t';
        if (digit && !out.empty() && out.back() == '0') continue;
        if (blank && !out.empty() && out.back() == ' ') continue;
        out += digit ? '0' : blank ? ' ' : c;
    }
    return out;
}

std::regex GrammarOf(const Separators& separators) {
    const std::string sep = RegexEscaped(separators.decimal);
    return std::regex("[ \\t]*[+-]?(?:[0-9]+(?:" + sep + "[0-9]*)?|" + sep +
                      "[0-9]+)(?:[eE][+-]?[0-9]+)?");
}

bool IsNumberByRegex(std::string_view text, std::size_t which) {
    const Separators& separators = kSeparators[which];
    if (*separators.thousands != '\0' && text.find(separators.thousands) != std::string::npos) {
        return false;
    }
    static const std::regex kGrammars[] = {
        GrammarOf(kSeparators[0]), GrammarOf(kSeparators[1]), GrammarOf(kSeparators[2]),
        GrammarOf(kSeparators[3]), GrammarOf(kSeparators[4]), GrammarOf(kSeparators[5]),
    };
    static_assert(std::size(kGrammars) == std::size(kSeparators));
    return std::regex_match(Compressed(text), kGrammars[which]);
}

// The C library's correctly rounded reading of the same decimal, saturated to the double range.
double ReferenceValue(std::string_view text, const Separators& separators) {
    std::string plain(text);
    const std::size_t at = plain.find(separators.decimal);
    if (at != std::string::npos) plain.replace(at, std::strlen(separators.decimal), ".");
    const double value = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(value)) return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::size_t which = data[0] % std::size(kSeparators);
    const Separators& separators = kSeparators[which];
    const Range& range = kRanges[data[1] % std::size(kRanges)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const DecimalSeparator decimal(separators.decimal);

    const std::optional<double> value = fieldtext::ParseNumber(text, decimal, separators.thousands);
    if (value.has_value() != IsNumberByRegex(text, which)) {
        Fail(text, separators, value ? "a number the grammar refuses" : "a number refused");
    }
    if (!value) return 0;
    if (!std::isfinite(*value)) Fail(text, separators, "not finite");
    if (!SameBits(*value, ReferenceValue(text, separators))) {
        Fail(text, separators, "not the correctly rounded value of the decimal");
    }

    // What the field holds, and what it holds after the text is rewritten on leaving it.
    const double held = fieldtext::LimitToRange(*value, range.minimum, range.maximum);
    if (!(held >= range.minimum && held <= range.maximum)) Fail(text, separators, "out of range");
    const std::string shown = fieldtext::FormatFixed(held, range.decimals, decimal);
    const std::optional<double> reread =
        fieldtext::ParseNumber(shown, decimal, separators.thousands);
    if (!reread) Fail(text, separators, "the rewritten text is no number");
    // Half a unit of the last decimal shown, and the few ulps by which doubles miss decimals.
    const double slack = 4 * std::numeric_limits<double>::epsilon() * std::fmax(1, std::fabs(held));
    const double again = fieldtext::LimitToRange(*reread, range.minimum, range.maximum);
    if (!(again >= range.minimum && again <= range.maximum) ||
        std::fabs(again - held) > 0.5 * std::pow(10.0, -range.decimals) + slack) {
        Fail(text, separators, "the rewritten value strays from the held one");
    }
    if (range.decimals == 0) {
        const std::int32_t n = fieldtext::RoundHalfEvenToInt32(again);
        if (n < range.minimum || n > range.maximum || n != again) {
            Fail(text, separators, "the integer read is not the whole value in range");
        }
    }
    return 0;
}
