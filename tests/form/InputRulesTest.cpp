/*
 * Tests the window model's rules for pasting into and typing in its number fields. The shared
 * paste and typing case tables drive WindowModel::Pasted and WindowModel::CharacterTyped. Each
 * case first builds a fresh model with its decimal separator and seeds the field with "7" through
 * TextChanged. It then checks the field's text and value, and the Effect that a front-end would
 * apply. Separate tests call PastedLine's trimming and TypingOf's sorting of modifier keys
 * directly, with no model.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "form/Layout.h"
#include "form/PastedLine.h"
#include "form/Typing.h"
#include "form/WindowModel.h"
#include "tests/cases/PasteCases.h"
#include "tests/cases/TypingCases.h"

namespace complexcalc::cases {

// Lets gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

void PrintTo(const TypingCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace complexcalc::cases

namespace complexcalc::form {
namespace {

// The given decimal separator with an empty second part, so only the decimal separator varies
// between cases.
platform::NumberSeparators Separators(std::string_view decimal) {
    return {complex::DecimalSeparator(std::string(decimal)), ""};
}

// Every character of "7" selected, as the front-ends' cases select it before they paste.
constexpr TextSelection kWhole{.start = 0, .length = 1};

class PasteCaseTest : public testing::TestWithParam<cases::PasteCase> {};

// Each case pastes over the whole seeded "7". The field's text and value must then match the case,
// whether the paste was taken or refused.
TEST_P(PasteCaseTest, TakesTheLineOrRefusesAndTells) {
    const cases::PasteCase& c = GetParam();
    WindowModel model(Separators(c.decimal));
    const std::size_t row = RowOf(c.field);
    model.Field(row).TextChanged("7");
    const Effect effect = model.Pasted(row, c.clipboard, kWhole);
    EXPECT_EQ(model.Field(row).Text(), c.shown);
    EXPECT_EQ(model.Field(row).Value(), c.value);
    EXPECT_EQ(effect.kind, Effect::Kind::applied);
    // A refused paste gives no text, so the front-end keeps its own. The selection is handed back
    // unchanged, and the refusal is told by a beep and the shared tip.
    if (c.refused) {
        EXPECT_EQ(effect.text, std::nullopt);
        EXPECT_EQ(effect.selection, kWhole);
        EXPECT_TRUE(effect.feedback.beep);
        EXPECT_EQ(effect.feedback.tip, cases::kPasteRefusedTip);
    } else {
        EXPECT_EQ(effect.text, c.shown);
        EXPECT_EQ(effect.inserted, c.shown);
        // The caret after the pasted line, counted in characters.
        EXPECT_EQ(effect.selection, (TextSelection{.start = std::string_view(c.shown).size()}));
        EXPECT_EQ(effect.feedback, Feedback{});
    }
}

// Gtest test names may hold only letters, digits and underscores, so each space or hyphen in a
// case name becomes an underscore: "comma-separated value" becomes "comma_separated_value".
INSTANTIATE_TEST_SUITE_P(Cases, PasteCaseTest, testing::ValuesIn(cases::kPasteCases),
                         [](const testing::TestParamInfo<cases::PasteCase>& info) {
                             std::string name;
                             for (const char ch : info.param.name)
                                 name += ch == ' ' || ch == '-' ? '_' : ch;
                             return name;
                         });

// Traced: "1٫5" is '1', two separator bytes, then '5'. A selection start of 2 characters falls
// after the separator. PastedLine trims " 2\r\n" to "2", which gives "1٫25", and the caret ends at
// 2 + 1 = 3 characters, although the bytes before it number 4.
TEST(PasteTest, ThePastedLineGoesInAtTheSelectionAndTheCaretCountsCharacters) {
    // After "1٫" of "1٫5", the Arabic separator one character of two bytes: the caret at 3.
    WindowModel model(
        {complex::DecimalSeparator("\xD9\xAB"), ""});  // U+066B ARABIC DECIMAL SEPARATOR
    const std::size_t row = RowOf("numAbs2");
    model.Field(row).TextChanged(
        "1\xD9\xAB"
        "5");
    const Effect taken = model.Pasted(row, " 2\r\n", {.start = 2});
    EXPECT_EQ(taken.text,
              "1\xD9\xAB"
              "25");
    EXPECT_EQ(taken.selection, (TextSelection{.start = 3}));
    WindowModel point(Separators("."));
    // What the field would then show decides, not the line alone: "5.5" in "1.000" is none.
    point.Field(row).TextChanged("1.000");
    // Appending "5.5" to "1.000" would give "1.0005.5", which has two separators. The model
    // refuses it and leaves the text and the caret at 5.
    const Effect refused = point.Pasted(row, "5.5", {.start = 5});
    EXPECT_EQ(point.Field(row).Text(), "1.000");
    EXPECT_EQ(refused.selection, (TextSelection{.start = 5}));
    EXPECT_EQ(refused.feedback, kPasteRefused);
}

// Only the first line is kept, and blanks around it are trimmed, while a blank inside it stays. A
// line of blanks alone yields an empty string. A blank that is itself the separator is not
// trimmed: with " " as separator, "\t 5 " loses only its tab.
TEST(PastedLineTest, BlanksAroundGoButABlankSeparatorStays) {
    const complex::DecimalSeparator point(".");
    EXPECT_EQ(PastedLine(" \t\xC2\xA0 2.5\xE2\x80\xAF\t \r\n3", point), "2.5");
    EXPECT_EQ(PastedLine("1\xC2\xA0"
                         "000",
                         point),
              "1\xC2\xA0"
              "000");
    EXPECT_EQ(PastedLine("   ", point), "");
    // Where a blank is the separator, " 5" is 0.5 and "4 " is 4 with its separator.
    const complex::DecimalSeparator space(" ");
    EXPECT_EQ(PastedLine("\t 5 ", space), " 5 ");
    const complex::DecimalSeparator noBreak("\xC2\xA0");
    EXPECT_EQ(PastedLine("\xC2\xA0"
                         "5 ",
                         noBreak),
              "\xC2\xA0"
              "5");
}

class TypingCaseTest : public testing::TestWithParam<cases::TypingCase> {};

// The field holds "7" with the caret after it, and each key is typed with the case's modifiers
// held.
TEST_P(TypingCaseTest, OnlyAPlainKeyTypes) {
    const cases::TypingCase& c = GetParam();
    WindowModel model(Separators("."));
    const std::size_t row = RowOf("numAbs2");
    model.Field(row).TextChanged("7");
    const Effect effect =
        model.CharacterTyped(row, std::string(1, c.key),
                             {.shift = c.shift, .control = c.control, .alt = c.alt}, {.start = 1});
    // The front-end inserts what the effect says over its caret after "7".
    std::string shown = "7";
    // Only an applied effect inserts anything; toolkitDefault and passedOn leave the text to the
    // toolkit or to the window, so "7" stays as it was here.
    if (effect.kind == Effect::Kind::applied && effect.inserted) shown += *effect.inserted;
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypingCaseTest, testing::ValuesIn(cases::kTypingCases),
                         [](const testing::TestParamInfo<cases::TypingCase>& info) {
                             std::string name;
                             for (const char ch : info.param.name) name += ch == ' ' ? '_' : ch;
                             return name;
                         });

// Control together with Alt types, as AltGr does. Alt without Control never types, and Meta never
// types, whatever else is held. Control without Alt is a shortcut.
TEST(TypingTest, ModifiersDecideWhetherAKeyTypes) {
    struct Row {
        KeyModifiers held;
        Typing typing;
    };
    const Row rows[] = {
        {{}, Typing::types},
        {{.shift = true}, Typing::types},
        // AltGr on Windows: a German keyboard's "@" and "{".
        {{.control = true, .alt = true}, Typing::types},
        {{.shift = true, .control = true, .alt = true}, Typing::types},
        {{.alt = true}, Typing::noTyping},
        {{.shift = true, .alt = true}, Typing::noTyping},
        {{.meta = true}, Typing::noTyping},
        {{.control = true, .alt = true, .meta = true}, Typing::noTyping},
        {{.control = true}, Typing::shortcut},
        {{.shift = true, .control = true}, Typing::shortcut},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(TypingOf(row.held), row.typing)
            << "shift " << row.held.shift << " control " << row.held.control << " alt "
            << row.held.alt << " meta " << row.held.meta;
    }
}

// A Control shortcut goes to the toolkit, and an Alt key passes on to the window. A plain letter
// is applied with nothing inserted, so it is swallowed. A plain comma is inserted as the point
// separator.
TEST(TypingTest, ShortcutsAreTheToolkitsAndAltPassesOn) {
    WindowModel model(Separators("."));
    const std::size_t row = RowOf("numAbs1");
    EXPECT_EQ(model.CharacterTyped(row, "a", {.control = true}, {}).kind,
              Effect::Kind::toolkitDefault);
    EXPECT_EQ(model.CharacterTyped(row, "5", {.alt = true}, {}).kind, Effect::Kind::passedOn);
    // The filter still holds: a letter typed plainly is taken and ignored.
    const Effect letter = model.CharacterTyped(row, "x", {}, {});
    EXPECT_EQ(letter.kind, Effect::Kind::applied);
    EXPECT_EQ(letter.inserted, std::nullopt);
    EXPECT_EQ(model.CharacterTyped(row, ",", {}, {}).inserted, ".");
}

}  // namespace
}  // namespace complexcalc::form
