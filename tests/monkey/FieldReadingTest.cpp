#include "tests/monkey/FieldReading.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>

namespace complexcalc::monkey {
namespace {

// No limit of its own, so that a row shows the reading alone.
constexpr form::FieldRange kUnlimited{-INFINITY, INFINITY, 3, 1, 0};
// The moduli's range: a negative text is read and then limited to it.
constexpr form::FieldRange kModulus{0, 1000000, 3, 1, 1};
// U+066B ARABIC DECIMAL SEPARATOR, two bytes.
constexpr const char* kArabic = "\xD9\xAB";
constexpr const char* kArabicIndicOne = "\xD9\xA1";
constexpr const char* kNoBreakSpace = "\xC2\xA0";

struct ReadingRow {
    const char* name;
    std::string text;
    std::string decimal;
    std::string thousands;
    std::optional<double> expected;
    form::FieldRange range = kUnlimited;
};

void PrintTo(const ReadingRow& row, std::ostream* out) {
    *out << row.name;
}

class FieldReadingTest : public testing::TestWithParam<ReadingRow> {};

TEST_P(FieldReadingTest, ReadsAsTheFieldGrammarSays) {
    const ReadingRow& row = GetParam();
    const std::optional<double> read =
        ReadFieldText(row.text, row.decimal, row.thousands, row.range);
    ASSERT_EQ(read.has_value(), row.expected.has_value());
    if (row.expected) {
        EXPECT_EQ(*read, *row.expected);
        EXPECT_EQ(std::signbit(*read), std::signbit(*row.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FieldReadingTest,
    testing::Values(
        ReadingRow{"integer", "42", ".", ",", 42.0}, ReadingRow{"fraction", "3.15", ".", ",", 3.15},
        ReadingRow{"comma_fraction", "3,15", ",", ".", 3.15},
        ReadingRow{"separator_first", ".5", ".", ",", 0.5},
        ReadingRow{"separator_last", "5.", ".", ",", 5.0}, ReadingRow{"plus", "+5", ".", ",", 5.0},
        ReadingRow{"minus", "-7", ".", ",", -7.0}, ReadingRow{"minus_zero", "-0", ".", ",", -0.0},
        ReadingRow{"two_signs", "--1", ".", ",", std::nullopt},
        ReadingRow{"exponent", "1e3", ".", ",", 1000.0},
        ReadingRow{"capital_negative_exponent", "1E-2", ".", ",", 0.01},
        ReadingRow{"exponent_plus", "2.5e+1", ".", ",", 25.0},
        ReadingRow{"exponent_without_digits", "1e", ".", ",", std::nullopt},
        ReadingRow{"exponent_sign_only", "1e-", ".", ",", std::nullopt},
        ReadingRow{"exponent_without_mantissa", "e5", ".", ",", std::nullopt},
        ReadingRow{"beyond_the_doubles", "-1e99999", ".", ",", -DBL_MAX},
        ReadingRow{"leading_blanks_and_tabs", " \t 12", ".", ",", 12.0},
        ReadingRow{"leading_tab", "\t12", ".", ",", 12.0},
        ReadingRow{"trailing_blank", "5 ", ".", ",", std::nullopt},
        ReadingRow{"trailing_letter", "5x", ".", ",", std::nullopt},
        ReadingRow{"two_separators", "1.2.3", ".", ",", std::nullopt},
        ReadingRow{"empty", "", ".", ",", std::nullopt},
        ReadingRow{"blanks_only", " \t", ".", ",", std::nullopt},
        ReadingRow{"lone_sign", "-", ".", ",", std::nullopt},
        ReadingRow{"lone_separator", ".", ".", ",", std::nullopt},
        ReadingRow{"sign_and_separator", "+,", ",", ".", std::nullopt},
        ReadingRow{"thousands_separator", "1.000", ",", ".", std::nullopt},
        ReadingRow{"thousands_no_break_space", std::string("1") + kNoBreakSpace + "000", ",",
                   kNoBreakSpace, std::nullopt},
        // A blank that groups digits is no leading blank either.
        ReadingRow{"thousands_blank_first", " 12", ".", " ", std::nullopt},
        // The settings take a thousands separator equal to the decimal one as none.
        ReadingRow{"thousands_same_as_decimal", "1,5", ",", ",", 1.5},
        ReadingRow{"full_stop_in_comma_locale", "3.15", ",", "", std::nullopt},
        ReadingRow{"comma_in_full_stop_locale", "3,15", ".", "", std::nullopt},
        // A blank that is the separator begins the fraction, as "." does in ".25".
        ReadingRow{"blank_separator_first", " 25", " ", "", 0.25},
        ReadingRow{"blank_separator_after_tab", "\t 25", " ", "", 0.25},
        // The first blank is the separator, the second one a separator too many.
        ReadingRow{"blank_separator_twice", "  25", " ", "", std::nullopt},
        ReadingRow{"blank_separator_inside", "2 5", " ", "", 2.5},
        ReadingRow{"blank_separator_before_sign", " -25", " ", "", std::nullopt},
        ReadingRow{"tab_separator_after_space", " \t5", "\t", "", 0.5},
        ReadingRow{"arabic_separator", std::string("3") + kArabic + "5", kArabic, "", 3.5},
        ReadingRow{"arabic_separator_first", std::string(kArabic) + "5", kArabic, "", 0.5},
        ReadingRow{"lone_arabic_separator", kArabic, kArabic, "", std::nullopt},
        // U+0661, an Arabic-Indic digit, begins with the separator's first byte: no digit here.
        ReadingRow{"arabic_indic_digit", std::string("3") + kArabicIndicOne, kArabic, "",
                   std::nullopt},
        ReadingRow{"full_stop_with_arabic_separator", "3.5", kArabic, "", std::nullopt},
        ReadingRow{"limited_below", "-1", ".", ",", 0.0, kModulus},
        ReadingRow{"limited_above", "2e6", ".", ",", 1000000.0, kModulus}),
    [](const testing::TestParamInfo<ReadingRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace complexcalc::monkey
