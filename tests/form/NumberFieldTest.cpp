#include "form/NumberField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Fpu.h"
#include "tests/form/Printable.h"

namespace complexcalc::form {
namespace {

constexpr FieldRange kModulus{.minimum = 0, .maximum = 1000000, .decimals = 3, .step = 0.001};
constexpr FieldRange kArgument{.minimum = -3.15, .maximum = 3.15, .decimals = 3, .step = 0.001};
constexpr FieldRange kDegree{
    .minimum = 1, .maximum = 100000, .decimals = 0, .step = 1, .initial = 2};
constexpr FieldRange kRootNumber{.minimum = 0, .maximum = 100000, .decimals = 0, .step = 1};

// U+066B ARABIC DECIMAL SEPARATOR: one character of two bytes.
constexpr const char* kArabic = "\xD9\xAB";

platform::NumberSeparators Separators(const char* decimal, const char* thousands = "") {
    return {complex::DecimalSeparator(decimal), thousands};
}

const char* RangeName(const FieldRange& range) {
    if (range.minimum < 0) return "argument";
    if (range.decimals > 0) return "modulus";
    return range.minimum == 1 ? "degree" : "root number";
}

// A field whose text is `text` as the user left it, starting from a value of 3 so that a
// text which is no number visibly keeps a value.
NumberField FieldWithText(const FieldRange& range, const platform::NumberSeparators& separators,
                          const std::string& text) {
    NumberField field(range, separators);
    field.TextChanged("3");
    field.TextChanged(text);
    return field;
}

struct TypedCase {
    const char* name;
    FieldRange range;
    const char* decimal;
    std::string typed;
    std::optional<std::string> becomes;
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << printing::Quoted(c.typed) << " into a " << RangeName(c.range) << " with "
         << printing::Quoted(c.decimal);
}

class TypedTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedTest, FiltersAndTurnsSeparators) {
    const TypedCase& c = GetParam();
    const NumberField field(c.range, Separators(c.decimal));
    EXPECT_EQ(field.Typed(c.typed, 0), c.becomes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedTest,
    testing::Values(TypedCase{"digit", kModulus, ".", "7", "7"},
                    TypedCase{"zero", kDegree, ".", "0", "0"},
                    TypedCase{"plus", kArgument, ".", "+", "+"},
                    TypedCase{"minus", kRootNumber, ".", "-", "-"},
                    TypedCase{"point", kModulus, ".", ".", "."},
                    TypedCase{"comma_becomes_point", kModulus, ".", ",", "."},
                    TypedCase{"point_becomes_comma", kArgument, ",", ".", ","},
                    TypedCase{"point_becomes_arabic", kModulus, kArabic, ".", kArabic},
                    TypedCase{"arabic_typed", kModulus, kArabic, kArabic, kArabic},
                    // Another locale's separator is no character of this one.
                    TypedCase{"arabic_in_point_locale", kModulus, ".", kArabic, std::nullopt},
                    TypedCase{"integer_refuses_point", kDegree, ".", ".", std::nullopt},
                    TypedCase{"integer_refuses_comma", kRootNumber, ",", ",", std::nullopt},
                    TypedCase{"letter", kModulus, ".", "a", std::nullopt},
                    TypedCase{"exponent_letter", kModulus, ".", "e", std::nullopt},
                    TypedCase{"blank", kModulus, ".", " ", std::nullopt},
                    TypedCase{"tab_character", kModulus, ".", "\t", std::nullopt},
                    // U+0663 ARABIC-INDIC DIGIT THREE: a digit, but not one of 0 to 9.
                    TypedCase{"non_ascii_digit", kModulus, ".", "\xD9\xA3", std::nullopt},
                    TypedCase{"two_characters", kModulus, ".", "12", std::nullopt}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    FieldRange range;
    platform::NumberSeparators separators;
    std::string text;
    double value;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << printing::Quoted(c.text) << " in a " << RangeName(c.range) << " with "
         << printing::Quoted(c.separators.decimal.text());
    if (!c.separators.thousands.empty())
        *out << " and " << printing::Quoted(c.separators.thousands);
}

class TextChangedTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextChangedTest, ValueFollowsLimitedAndTextStays) {
    const TextCase& c = GetParam();
    const NumberField field = FieldWithText(c.range, c.separators, c.text);
    EXPECT_EQ(field.Value(), c.value);
    EXPECT_EQ(field.Text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextChangedTest,
    testing::Values(
        TextCase{"point", kModulus, Separators("."), "1.5", 1.5},
        TextCase{"comma", kModulus, Separators(",", "."), "2,25", 2.25},
        TextCase{"above_maximum", kArgument, Separators("."), "5", 3.15},
        TextCase{"below_minimum", kModulus, Separators("."), "-7", 0},
        TextCase{"degree_zero", kDegree, Separators("."), "0", 1},
        TextCase{"degree_too_large", kDegree, Separators("."), "250000", 100000},
        TextCase{"empty_keeps", kModulus, Separators("."), "", 3},
        TextCase{"lone_minus_keeps", kModulus, Separators("."), "-", 3},
        TextCase{"lone_separator_keeps", kModulus, Separators("."), ".", 3},
        TextCase{"sign_and_separator_keeps", kModulus, Separators("."), "-.", 3},
        TextCase{"pasted_exponent", kModulus, Separators("."), "1e3", 1000},
        TextCase{"pasted_huge_exponent", kModulus, Separators("."), "1e99999", 1000000},
        TextCase{"pasted_blanks", kModulus, Separators("."), " \t7", 7},
        // Pasted text is not filtered: an integer field takes a fraction until focus loss.
        TextCase{"separator_in_integer", kDegree, Separators(","), "2,5", 2.5},
        TextCase{"point_in_comma_locale", kModulus, Separators(",", "."), "2.5", 3},
        TextCase{"thousands_separator", kModulus, Separators(",", "."), "1.000", 3},
        TextCase{"thousands_nbsp", kModulus, Separators(",", "\xC2\xA0"),
                 "1\xC2\xA0"
                 "000",
                 3},
        TextCase{"letters_keep", kModulus, Separators("."), "abc", 3}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    FieldRange range;
    std::optional<std::string> text;  // the text left before the step; none: the initial one
    int steps;
    std::string shown;
    double value;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.steps << " steps on a " << RangeName(c.range);
    if (c.text) *out << " showing " << printing::Quoted(*c.text);
}

class StepTest : public testing::TestWithParam<StepCase> {};

TEST_P(StepTest, AddsLimitsAndRewrites) {
    const StepCase& c = GetParam();
    NumberField field(c.range, Separators("."));
    if (c.text) field.TextChanged(*c.text);
    field.Step(c.steps);
    EXPECT_EQ(field.Text(), c.shown);
    // The sum is rounded once from extended precision; the text shows the decimals.
    EXPECT_NEAR(field.Value(), c.value, 1e-12);
    EXPECT_GE(field.Value(), c.range.minimum);
    EXPECT_LE(field.Value(), c.range.maximum);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StepTest,
    testing::Values(StepCase{"up_from_zero", kModulus, std::nullopt, 1, "0.001", 0.001},
                    StepCase{"down_at_zero", kModulus, std::nullopt, -1, "0.000", 0},
                    StepCase{"up_at_maximum", kArgument, "3.15", 1, "3.150", 3.15},
                    // The step starts from the limited value, not from the text.
                    StepCase{"down_from_typed_above", kArgument, "5", -1, "3.149", 3.149},
                    StepCase{"up_from_kept_value", kModulus, "-", 1, "0.001", 0.001},
                    StepCase{"ten_steps", kModulus, "1", 10, "1.010", 1.01},
                    StepCase{"many_steps_limit", kModulus, std::nullopt, 2000000000, "1000000.000",
                             1000000},
                    StepCase{"integer_up", kDegree, std::nullopt, 1, "3", 3},
                    StepCase{"integer_down_to_minimum", kDegree, "-3", -1, "1", 1},
                    StepCase{"integer_down_at_minimum", kRootNumber, std::nullopt, -1, "0", 0}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

TEST(StepTest, KeepsTheValueUnreadFromTheRewrittenText) {
    // 0.0005 + 0.001 shows three decimals, but the value is the sum, not its text.
    NumberField field(kModulus, Separators("."));
    field.TextChanged("0.0005");
    field.Step(1);
    EXPECT_EQ(field.Text(), "0.002");
    EXPECT_NEAR(field.Value(), 0.0015, 1e-15);
}

struct FocusCase {
    const char* name;
    FieldRange range;
    const char* decimal;
    std::string text;
    bool rewritten;
    std::string shown;
    double value;
};

void PrintTo(const FocusCase& c, std::ostream* out) {
    *out << "leaving " << printing::Quoted(c.text) << " in a " << RangeName(c.range) << " with "
         << printing::Quoted(c.decimal);
}

class FocusLostTest : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusLostTest, RewritesAndReadsBack) {
    const FocusCase& c = GetParam();
    NumberField field = FieldWithText(c.range, Separators(c.decimal), c.text);
    EXPECT_EQ(field.FocusLost(), c.rewritten);
    EXPECT_EQ(field.Text(), c.shown);
    EXPECT_EQ(field.Value(), c.value);
    EXPECT_FALSE(field.FocusLost()) << "a second focus loss has nothing to rewrite";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusLostTest,
    testing::Values(FocusCase{"argument_above", kArgument, ".", "5", true, "3.150", 3.15},
                    FocusCase{"argument_above_comma", kArgument, ",", "5", true, "3,150", 3.15},
                    FocusCase{"negative_modulus", kModulus, ".", "-7", true, "0.000", 0},
                    // Read back from the text: the value is what the field shows.
                    FocusCase{"more_decimals", kModulus, ".", "1.23456", true, "1.235", 1.235},
                    FocusCase{"empty_shows_kept", kModulus, ".", "", true, "3.000", 3},
                    FocusCase{"degree_zero", kDegree, ".", "0", true, "1", 1},
                    FocusCase{"degree_half_to_even", kDegree, ".", "2.5", true, "2", 2},
                    FocusCase{"degree_half_up_to_even", kDegree, ".", "3.5", true, "4", 4},
                    FocusCase{"same_text_untouched", kRootNumber, ".", "3", false, "3", 3},
                    FocusCase{"same_real_text_untouched", kModulus, ",", "3,000", false, "3,000",
                              3}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

struct IntegerCase {
    const char* name;
    std::string text;
    int value;
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << printing::Quoted(c.text);
}

class IntValueTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntValueTest, RoundsHalfToEvenWithinTheRange) {
    const IntegerCase& c = GetParam();
    const NumberField field = FieldWithText(kDegree, Separators("."), c.text);
    EXPECT_EQ(field.IntValue(), c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntValueTest,
                         testing::Values(IntegerCase{"half_down_to_even", "2.5", 2},
                                         IntegerCase{"half_up_to_even", "3.5", 4},
                                         IntegerCase{"below_half", "3.49", 3},
                                         IntegerCase{"above_half", "3.51", 4},
                                         // Limited first: never 0, which would be no degree.
                                         IntegerCase{"half_below_minimum", "0.5", 1},
                                         IntegerCase{"maximum", "1e10", 100000}),
                         [](const testing::TestParamInfo<IntegerCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(NumberFieldTest, StartsWithTheInitialValueShownInTheRegionalSeparator) {
    EXPECT_EQ(NumberField(kModulus, Separators(".")).Text(), "0.000");
    EXPECT_EQ(NumberField(kArgument, Separators(",")).Text(), "0,000");
    EXPECT_EQ(NumberField(kModulus, Separators(kArabic)).Text(),
              std::string("0") + kArabic + "000");
    EXPECT_EQ(NumberField(kDegree, Separators(",")).Text(), "2");
    EXPECT_EQ(NumberField(kDegree, Separators(",")).Value(), 2);
}

TEST(NumberFieldTest, NewSeparatorsKeepTheTextAndReadFromNowOn) {
    NumberField field(kModulus, Separators("."));
    field.TextChanged("12");
    field.UseSeparators(Separators(",", "."));
    // The number being typed stays as typed, and so does its value.
    EXPECT_EQ(field.Text(), "12");
    EXPECT_EQ(field.Value(), 12);
    field.TextChanged("123");
    EXPECT_EQ(field.Text(), "123");
    field.TextChanged("2,25");
    EXPECT_EQ(field.Value(), 2.25);
    field.TextChanged("1.000");  // now the thousands separator: no number
    EXPECT_EQ(field.Value(), 2.25);
    // The next rewrite writes the new separator.
    EXPECT_TRUE(field.FocusLost());
    EXPECT_EQ(field.Text(), "2,250");
    field.UseSeparators(Separators("."));
    EXPECT_EQ(field.Text(), "2,250");
    field.Step(1);
    EXPECT_EQ(field.Text(), "2.251");
}

TEST(NumberFieldLengthTest, PasteBeyondTheLimitIsRefusedWhole) {
    NumberField field = FieldWithText(kModulus, Separators("."), "3");
    for (const std::size_t length : {NumberField::kMaxLength + 1, std::size_t{5} << 20}) {
        EXPECT_FALSE(field.Paste(std::string(length, '9'), 0, 1)) << length;
        EXPECT_EQ(field.Text(), "3");
        EXPECT_EQ(field.Value(), 3);
    }
    // Appended to the "3", the limit counts the text that stays.
    EXPECT_FALSE(field.Paste(std::string(NumberField::kMaxLength, '9'), 1, 0));
    EXPECT_EQ(field.Text(), "3");
    EXPECT_TRUE(field.Paste(std::string(NumberField::kMaxLength - 1, '9'), 1, 0));
    EXPECT_EQ(field.Text(), "3" + std::string(NumberField::kMaxLength - 1, '9'));
    EXPECT_EQ(field.Value(), 1000000);
}

TEST(NumberFieldLengthTest, PasteUpToTheLimitIsTakenUnfiltered) {
    // 1 followed by n zeros, brought back to 1 by its exponent.
    const auto one = [](std::size_t zeros) {
        return "1" + std::string(zeros, '0') + "e-" + std::to_string(zeros);
    };
    NumberField field = FieldWithText(kModulus, Separators("."), "3");
    ASSERT_EQ(one(995).size(), NumberField::kMaxLength + 1);
    EXPECT_FALSE(field.Paste(one(995), 0, 1));
    EXPECT_EQ(field.Text(), "3");
    ASSERT_EQ(one(994).size(), NumberField::kMaxLength);
    EXPECT_TRUE(field.Paste(one(994), 0, 1));
    EXPECT_EQ(field.Text(), one(994));
    EXPECT_EQ(field.Value(), 1.0);
}

TEST(NumberFieldLengthTest, LimitCountsCharactersNotBytes) {
    NumberField field(kModulus, Separators(kArabic));
    std::string separators;
    for (std::size_t i = 0; i < NumberField::kMaxLength; ++i) separators += kArabic;
    EXPECT_TRUE(field.Accepts(separators));
    EXPECT_FALSE(field.Accepts(separators + kArabic));
}

TEST(NumberFieldLengthTest, PasteReplacesTheSelectedCharacters) {
    NumberField field = FieldWithText(kModulus, Separators("."), "1234");
    EXPECT_TRUE(field.Paste("9", 1, 2));
    EXPECT_EQ(field.Text(), "194");
    EXPECT_EQ(field.Value(), 194);

    NumberField arabic =
        FieldWithText(kModulus, Separators(kArabic), std::string("1") + kArabic + "5");
    EXPECT_TRUE(arabic.Paste("7", 2, 1));
    EXPECT_EQ(arabic.Text(), std::string("1") + kArabic + "7");
    EXPECT_EQ(arabic.Value(), 1.7);
}

TEST(NumberFieldLengthTest, TypingStopsAtTheLimit) {
    NumberField field(kModulus, Separators("."));
    field.TextChanged(std::string(NumberField::kMaxLength - 1, '1'));
    EXPECT_EQ(field.Typed("5", 0), "5");
    field.TextChanged(std::string(NumberField::kMaxLength, '1'));
    EXPECT_EQ(field.Typed("5", 0), std::nullopt);
    EXPECT_EQ(field.Typed(",", 0), std::nullopt);
    // Typed over a selection, the character replaces it and fits.
    EXPECT_EQ(field.Typed("5", 1), "5");
    EXPECT_EQ(field.Typed("5", NumberField::kMaxLength), "5");
}

// A caller may run in any x87 state (a toolkit's or a plug-in's): a step rounds as in the
// working state all the same.
TEST(NumberFieldStepTest, RoundsTheSameWhateverTheCallersControlWord) {
    const char* const starts[] = {"0.1", "0.7", "123.456", "2.675", "999.9995", "0.3"};
    for (const std::uint16_t callers : {std::uint16_t{0x0B7F}, std::uint16_t{0x077F},
                                        std::uint16_t{0x0F7F}, std::uint16_t{0x027F}}) {
        for (const char* start : starts) {
            for (const int steps : {1, -1, 7}) {
                NumberField working = FieldWithText(kModulus, Separators("."), start);
                NumberField other = FieldWithText(kModulus, Separators("."), start);
                working.Step(steps);
                const std::uint16_t saved = platform::FpuControlWord();
                platform::SetFpuControlWord(callers);
                other.Step(steps);
                const std::uint16_t after = platform::FpuControlWord();
                platform::SetFpuControlWord(saved);
                EXPECT_EQ(other.Value(), working.Value())
                    << start << " by " << steps << " with control word " << std::hex << callers;
                EXPECT_EQ(after, callers) << "the caller's control word is given back";
            }
        }
    }
}

}  // namespace
}  // namespace complexcalc::form
