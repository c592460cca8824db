/*
 * Pins down the number text rules the form relies on: ParseNumber reads text with a given decimal
 * separator and thousands separator into an optional double, LimitToRange clamps a value to a
 * field's bounds, FormatFixed writes a value with a fixed count of decimals and no grouping, and
 * RoundHalfEvenToInt32 rounds to a saturated int32. Each is driven by a parameterized suite whose
 * named cases become the test names, with a PrintTo that quotes the inputs on failure. Standalone
 * tests cover negative zero, megabyte-long texts and correct rounding with far more digits than a
 * double keeps.
 */
#include "form/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "tests/form/Printable.h"

namespace complexcalc::form {
namespace {

// Texts beyond the double range parse to this value rather than to an infinity, and the limit
// cases clamp it to the field's maximum.
constexpr double kLargest = std::numeric_limits<double>::max();
const complex::DecimalSeparator kPoint;
const complex::DecimalSeparator kComma(",");
// U+066B ARABIC DECIMAL SEPARATOR: a separator of more than one byte.
const complex::DecimalSeparator kArabic("\xD9\xAB");
// A space, as a user's regional settings may make the separator.
const complex::DecimalSeparator kSpace(" ");

// An empty expected value means the text must be read as no number; an empty thousands string
// means no thousands separator.
struct ParseCase {
    const char* name;
    std::string text;
    complex::DecimalSeparator decimal;
    std::string thousands;
    std::optional<double> expected;
};

// gtest finds this overload for the parameter, and Quoted escapes non-ASCII bytes so multibyte
// separators print readably.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << printing::Quoted(c.text) << " with " << printing::Quoted(c.decimal.text());
    if (!c.thousands.empty()) *out << " and " << printing::Quoted(c.thousands);
}

class ParseNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheFieldGrammar) {
    const ParseCase& c = GetParam();
    const std::optional<double> value = ParseNumber(c.text, c.decimal, c.thousands);
    // Presence is compared first, and as an assertion, so that the dereference below happens only
    // when both sides hold a value.
    ASSERT_EQ(value.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (c.expected) {
        // Exact equality: parsing must be correctly rounded, so "0.1" must give the double nearest
        // to one tenth.
        EXPECT_EQ(*value, *c.expected) << '"' << c.text << '"';
    }
}

// The cases fix the grammar: leading blanks are skipped, but with a space as separator a single
// space is read as the separator, while two leading spaces are no number. Trailing blanks, a
// thousands separator inside the text, hex and "inf" are refused. Overflow saturates at the
// largest double with its sign, and underflow goes to zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumberTest,
    testing::Values(
        ParseCase{"zero", "0", kPoint, "", 0.0}, ParseCase{"integer", "42", kPoint, "", 42.0},
        ParseCase{"leading_blanks", " \t 12", kPoint, "", 12.0},
        ParseCase{"space_separator_first", " 25", kSpace, "", 0.25},
        ParseCase{"space_separator_after_a_tab", "\t 25", kSpace, "", 0.25},
        ParseCase{"space_separator_twice", "  25", kSpace, "", std::nullopt},
        ParseCase{"space_separator_inside", "2 5", kSpace, "", 2.5},
        ParseCase{"plus_sign", "+5", kPoint, "", 5.0},
        ParseCase{"minus_sign", "-7", kPoint, "", -7.0},
        ParseCase{"point_fraction", "3.15", kPoint, "", 3.15},
        ParseCase{"comma_fraction", "3,15", kComma, "", 3.15},
        ParseCase{"point_when_comma_is_regional", "3.15", kComma, "", std::nullopt},
        ParseCase{"comma_when_point_is_regional", "3,15", kPoint, "", std::nullopt},
        ParseCase{"multibyte_separator",
                  "3\xD9\xAB"
                  "5",
                  kArabic, "", 3.5},
        ParseCase{"separator_first", ".5", kPoint, "", 0.5},
        ParseCase{"separator_last", "5.", kPoint, "", 5.0},
        ParseCase{"correctly_rounded", "0.1", kPoint, "", 0.1},
        ParseCase{"beyond_double_digits", "3.1500000000000000001", kPoint, "", 3.15},
        ParseCase{"exponent", "1e3", kPoint, "", 1000.0},
        ParseCase{"exponent_capital_negative", "1E-2", kPoint, "", 0.01},
        ParseCase{"exponent_plus", "2.5e+1", kPoint, "", 25.0},
        ParseCase{"exponent_leading_zeros", "1e0000000000000000000000002", kPoint, "", 100.0},
        ParseCase{"empty", "", kPoint, "", std::nullopt},
        ParseCase{"blanks_only", "  ", kPoint, "", std::nullopt},
        ParseCase{"lone_sign", "-", kPoint, "", std::nullopt},
        ParseCase{"lone_separator", ".", kPoint, "", std::nullopt},
        ParseCase{"sign_and_separator", "+,", kComma, "", std::nullopt},
        ParseCase{"two_separators", "1.2.3", kPoint, "", std::nullopt},
        ParseCase{"two_signs", "--1", kPoint, "", std::nullopt},
        ParseCase{"exponent_without_digits", "1e", kPoint, "", std::nullopt},
        ParseCase{"exponent_sign_only", "1e-", kPoint, "", std::nullopt},
        ParseCase{"exponent_without_mantissa", "e5", kPoint, "", std::nullopt},
        ParseCase{"trailing_blank", "5 ", kPoint, "", std::nullopt},
        ParseCase{"trailing_letter", "5x", kPoint, "", std::nullopt},
        ParseCase{"hex_is_no_number", "0x10", kPoint, "", std::nullopt},
        ParseCase{"inf_is_no_number", "inf", kPoint, "", std::nullopt},
        // German grouping: "." groups, "," is the decimal separator.
        ParseCase{"thousands_separator", "1.000", kComma, ".", std::nullopt},
        ParseCase{"thousands_nbsp",
                  "1\xC2\xA0"
                  "000",
                  kComma, "\xC2\xA0", std::nullopt},
        ParseCase{"no_thousands_in_text", "1000,5", kComma, ".", 1000.5},
        // Beyond the double range: the largest double, limited later, never an infinity.
        ParseCase{"huge_exponent", "1e99999", kPoint, "", kLargest},
        ParseCase{"huge_negative", "-1e99999", kPoint, "", -kLargest},
        ParseCase{"just_beyond_double", "1e309", kPoint, "", kLargest},
        ParseCase{"exponent_longer_than_int64", "1e99999999999999999999999999", kPoint, "",
                  kLargest},
        ParseCase{"tiny_exponent", "1e-99999", kPoint, "", 0.0},
        ParseCase{"below_subnormal", "1e-400", kPoint, "", 0.0},
        ParseCase{"smallest_subnormal", "4.9406564584124654e-324", kPoint, "",
                  std::numeric_limits<double>::denorm_min()}),
    [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

// signbit is checked because -0.0 compares equal to 0.0, so the EXPECT_EQ alone cannot tell the
// sign.
TEST(ParseNumber, NegativeZeroKeepsItsSign) {
    const std::optional<double> value = ParseNumber("-0.000", kPoint, "");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 0.0);
    EXPECT_TRUE(std::signbit(*value));
}

// 2^20 = 1048576 nines overflow to the largest double; in the last text, a 1 followed by 1048576
// zeros is 10^1048576, and the exponent -1048575 brings it down to 10^1, so 10.
TEST(ParseNumber, PastedMegabyteOfDigitsIsAHugeNumber) {
    const std::string digits(1 << 20, '9');
    EXPECT_EQ(ParseNumber(digits, kPoint, ""), kLargest);
    // The same digits as a fraction after many zeros are a tiny number instead.
    EXPECT_EQ(ParseNumber("0." + std::string(1 << 20, '0') + "1", kPoint, ""), 0.0);
    // A megabyte of whole digits pulled down by an exponent of the same size lands in range.
    EXPECT_EQ(ParseNumber("1" + std::string(1 << 20, '0') + "e-1048575", kPoint, ""), 10.0);
}

TEST(ParseNumber, ManyDigitsStillRoundCorrectly) {
    // 0.1 written with 1000 digits of its exact binary value plus noise rounds to 0.1.
    const std::string text = "0.1000000000000000055511151231257827" + std::string(1000, '0') + "1";
    // The lone 1 after a thousand zeros must not move the result off the double nearest 0.1.
    EXPECT_EQ(ParseNumber(text, kPoint, ""), 0.1);
}

TEST(ParseNumber, DigitsBeyondTheKeptOnesStillBreakAnExactHalf) {
    // 1 + 2^-53 is exactly halfway between 1 and the next double; a 1 far beyond the kept
    // digits puts the text above the half, so it rounds up, not to even.
    const std::string half = "1.00000000000000011102230246251565404236316680908203125";
    // An exact half rounds to even, and 1.0 has the even last bit, so the text stays 1.0.
    EXPECT_EQ(ParseNumber(half, kPoint, ""), 1.0);
    // Any nonzero digit, even 800 places later, puts the text above the half, so it rounds up to
    // the next double after 1.
    EXPECT_EQ(ParseNumber(half + std::string(800, '0') + "1", kPoint, ""),
              std::nextafter(1.0, 2.0));
    // Trailing zeros alone leave the text an exact half, so it still rounds to even.
    EXPECT_EQ(ParseNumber(half + std::string(800, '0'), kPoint, ""), 1.0);
}

// A value, the bounds it is clamped to, and the expected result.
struct LimitCase {
    const char* name;
    double value, minimum, maximum, expected;
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.value << " within " << c.minimum << " to " << c.maximum;
}

class LimitToRangeTest : public testing::TestWithParam<LimitCase> {};

TEST_P(LimitToRangeTest, Limits) {
    const LimitCase& c = GetParam();
    // A value below the minimum gives the minimum, a value above the maximum gives the maximum,
    // and a value at or inside the bounds is returned unchanged.
    EXPECT_EQ(LimitToRange(c.value, c.minimum, c.maximum), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LimitToRangeTest,
    testing::Values(LimitCase{"inside", 1.5, 0, 1000000, 1.5},
                    LimitCase{"below", -7, 0, 1000000, 0}, LimitCase{"above", 5, -3.15, 3.15, 3.15},
                    LimitCase{"at_minimum", 1, 1, 100000, 1},
                    LimitCase{"largest_double", kLargest, 0, 1000000, 1000000}),
    [](const testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// A value, the count of decimals to write, the separator, and the exact expected text.
struct FormatCase {
    const char* name;
    double value;
    int decimals;
    complex::DecimalSeparator decimal;
    std::string expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.value << " with " << c.decimals << " decimals after "
         << printing::Quoted(c.decimal.text());
}

class FormatFixedTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, Writes) {
    const FormatCase& c = GetParam();
    // The comparison is on the whole string, so padding zeros, the separator bytes and the absence
    // of a sign all count.
    EXPECT_EQ(FormatFixed(c.value, c.decimals, c.decimal), c.expected);
}

// The cases fix the rules: rounding uses the double's binary value, so 0.0005 gives "0.001", and
// exact halves go to even, so 2.5 gives "2" and 3.5 gives "4". A negative value that rounds to
// zero, or -0.0, loses its minus sign. No grouping or exponent is ever written, and zero decimals
// write no separator. 9007199254740991 is 2^53 - 1, the largest whole number a double holds with
// every smaller whole also exact.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    testing::Values(
        FormatCase{"zero_point", 0, 3, kPoint, "0.000"},
        FormatCase{"zero_comma", 0, 3, kComma, "0,000"},
        FormatCase{"pads_decimals", 3.15, 3, kPoint, "3.150"},
        FormatCase{"negative", -3.15, 3, kComma, "-3,150"},
        FormatCase{"no_grouping", 1000000, 3, kPoint, "1000000.000"},
        FormatCase{"rounds_to_decimals", 1.23456, 3, kPoint, "1.235"},
        // 0.0005 is slightly above the half in binary.
        FormatCase{"binary_above_half", 0.0005, 3, kPoint, "0.001"},
        FormatCase{"negative_rounding_to_zero", -0.0004, 3, kPoint, "0.000"},
        FormatCase{"negative_zero", -0.0, 3, kPoint, "0.000"},
        FormatCase{"negative_whole", -3, 3, kComma, "-3,000"},
        FormatCase{"largest_exact_whole", 9007199254740991.0, 0, kPoint, "9007199254740991"},
        FormatCase{"first_inexact_whole", 9007199254740992.0, 1, kPoint, "9007199254740992.0"},
        FormatCase{"huge_whole", 1e20, 2, kPoint, "100000000000000000000.00"},
        FormatCase{"integer", 2, 0, kPoint, "2"},
        FormatCase{"integer_has_no_separator", 100000, 0, kComma, "100000"},
        FormatCase{"integer_exact_half_to_even", 2.5, 0, kPoint, "2"},
        FormatCase{"integer_exact_half_up_to_even", 3.5, 0, kPoint, "4"},
        FormatCase{"multibyte_separator", 0.5, 3, kArabic,
                   "0\xD9\xAB"
                   "500"},
        FormatCase{"no_exponent_for_tiny", 1e-20, 3, kPoint, "0.000"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// A double and the int32 it must round to.
struct RoundCase {
    const char* name;
    double value;
    std::int32_t expected;
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.value;
}

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, Rounds) {
    const RoundCase& c = GetParam();
    // The result is compared exactly, so saturation and the side an exact half goes to are both
    // checked.
    EXPECT_EQ(RoundHalfEvenToInt32(c.value), c.expected);
}

// Exact halves go to the even neighbour for both signs, so -1.5 gives -2 and -2.5 gives -2. Values
// outside the int32 range saturate at its minimum or maximum instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundHalfEvenTest,
    testing::Values(RoundCase{"whole", 7, 7}, RoundCase{"half_to_even_down", 2.5, 2},
                    RoundCase{"half_to_even_up", 1.5, 2}, RoundCase{"half_of_zero", 0.5, 0},
                    RoundCase{"negative_half", -1.5, -2}, RoundCase{"negative_half_even", -2.5, -2},
                    RoundCase{"below_half", 2.4999999, 2}, RoundCase{"above_half", 2.5000001, 3},
                    RoundCase{"range_top", 100000, 100000},
                    RoundCase{"saturates_high", 1e12, std::numeric_limits<std::int32_t>::max()},
                    RoundCase{"saturates_low", -1e12, std::numeric_limits<std::int32_t>::min()}),
    [](const testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace complexcalc::form
