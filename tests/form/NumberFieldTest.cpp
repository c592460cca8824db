#include "form/NumberField.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fpu.h"
#include "tests/cases/AccessibleValueCases.h"
#include "tests/cases/FieldCases.h"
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

platform::NumberSeparators Separators(std::string_view decimal, std::string_view thousands = "") {
    return {complex::DecimalSeparator(std::string(decimal)), std::string(thousands)};
}

// The range of each field of the window, as the user sees it.
FieldRange RangeOf(std::string_view field) {
    if (field.starts_with("numAbs")) return kModulus;
    if (field.starts_with("numArg")) return kArgument;
    if (field == "numN") return kDegree;
    if (field == "numK") return kRootNumber;
    ADD_FAILURE() << "no field " << field;
    return {};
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

// The UTF-8 characters of `text`, one string each.
std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 1;
        while (i + length < text.size() &&
               (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80)
            ++length;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

// What a front-end does with the keys a user types over the whole, selected text: each
// character the model takes replaces the selection or is appended; Backspace alone clears.
void TypeOver(NumberField& field, std::string_view keys) {
    std::string text = field.Text();
    std::size_t selected = Characters(text).size();
    if (keys.empty()) {
        field.TextChanged("");
        return;
    }
    for (const std::string_view key : Characters(keys)) {
        const std::optional<std::string> typed = field.Typed(key, selected);
        if (!typed) continue;
        text = selected > 0 ? *typed : text + *typed;
        selected = 0;
        field.TextChanged(text);
    }
}

}  // namespace
}  // namespace complexcalc::form

namespace complexcalc::cases {

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << form::printing::Quoted(c.input) << (c.entry == Entry::kPasted ? " pasted" : " typed")
         << " into " << c.field << " with " << form::printing::Quoted(c.decimal);
    if (c.steps != 0) *out << ", " << c.steps << " steps";
}

}  // namespace complexcalc::cases

namespace complexcalc::form {
namespace {

using cases::Entry;
using cases::FieldCase;

class FieldCaseTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldCaseTest, ShowsAndHolds) {
    const FieldCase& c = GetParam();
    const FieldRange range = RangeOf(c.field);
    NumberField field(range, Separators(c.decimal, c.thousands));
    if (!c.before.empty()) TypeOver(field, c.before);
    if (c.entry == Entry::kTyped) TypeOver(field, c.input);
    if (c.entry == Entry::kPasted) {
        field.Paste(c.input, 0, Characters(field.Text()).size());
    }
    for (int i = 0; i < std::abs(c.steps); ++i) field.Step(c.steps > 0 ? 1 : -1);

    EXPECT_EQ(field.Text(), c.then.shown);
    if (cases::ValueTolerance(c) == 0) {
        EXPECT_EQ(field.Value(), c.then.value);
    } else {
        EXPECT_NEAR(field.Value(), c.then.value, cases::ValueTolerance(c));
    }
    EXPECT_GE(field.Value(), range.minimum);
    EXPECT_LE(field.Value(), range.maximum);
    if (c.integer) {
        EXPECT_EQ(field.IntValue(), *c.integer);
    }
    if (c.left) {
        EXPECT_EQ(field.FocusLost(), c.left->shown != c.then.shown) << "whether it was rewritten";
        EXPECT_EQ(field.Text(), c.left->shown);
        EXPECT_EQ(field.Value(), c.left->value);
        EXPECT_FALSE(field.FocusLost()) << "a second focus loss has nothing to rewrite";
    }
}

// A test's name from the case's: letters and digits, every other run of characters one "_".
std::string TestName(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += c;
        } else if (!out.empty() && out.back() != '_') {
            out += '_';
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldCaseTest, testing::ValuesIn(cases::kFieldCases),
                         [](const testing::TestParamInfo<FieldCase>& info) {
                             return TestName(info.param.name);
                         });

TEST(TypedTest, TakesOneCharacterOtherThanTab) {
    // Tab is a key that moves the focus in every front-end, never typed.
    const NumberField field(kModulus, Separators("."));
    EXPECT_EQ(field.Typed("\t", 0), std::nullopt);
    EXPECT_EQ(field.Typed("12", 0), std::nullopt);
    EXPECT_EQ(field.Typed("1", 0), "1");
}

TEST(StepTest, ManyStepsInOneCall) {
    NumberField field(kModulus, Separators("."));
    field.TextChanged("1");
    field.Step(10);
    EXPECT_EQ(field.Text(), "1.010");
    EXPECT_NEAR(field.Value(), 1.01, 1e-12);
    // Far more steps than the range holds: limited, with no overflow on the way.
    field.Step(2000000000);
    EXPECT_EQ(field.Text(), "1000000.000");
    EXPECT_EQ(field.Value(), 1000000);
}

TEST(NumberFieldTest, ShownValueHasTheFieldsDecimals) {
    for (const cases::AccessibleValueCase& c : cases::kAccessibleValueCases) {
        NumberField field(RangeOf(c.field), Separators(c.decimal));
        if (!c.typed.empty()) {
            field.TextChanged(c.typed);
            field.FocusLost();
        }
        for (int i = 0; i < std::abs(c.steps); ++i) field.Step(c.steps > 0 ? 1 : -1);
        EXPECT_EQ(field.Text(), c.shown) << c.name;
        EXPECT_EQ(field.ShownValue(), c.value) << c.name;
    }
}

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

#if COMPLEXCALC_X87_UNIT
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
#endif

}  // namespace
}  // namespace complexcalc::form
