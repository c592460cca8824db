/*
 * Tests the window model through its public calls. It presses the command case tables through both
 * result buttons and checks which lines a press writes and copies. It checks that a failed press
 * changes no line, how integer fields round, and that the operation list ignores indexes outside
 * its range. It also checks when a settings change takes effect, and that the fields and their
 * widest texts follow the layout table. Inputs reach fields as a front-end sends them, as a text
 * change and then a focus loss, before a press reads them.
 */
#include "form/WindowModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "complex/DecimalSeparator.h"
#include "complex/MathError.h"
#include "form/Layout.h"
#include "tests/cases/CommandCases.h"
#include "tests/cases/LineMatches.h"

namespace complexcalc::form {
namespace {

// The thousands separator is empty unless a test passes one, for example to check that numbers
// containing it are refused.
platform::NumberSeparators Separators(const char* decimal, const char* thousands = "") {
    return {complex::DecimalSeparator(decimal), thousands};
}

class WindowModelTest : public testing::Test {
  protected:
    void TearDown() override { complex::SetCurrentDecimalSeparator(complex::DecimalSeparator()); }

    // What a front-end forwards when the user replaces a field's text and then presses a
    // button with the mouse: the text, then the field's focus loss.
    static void Enter(WindowModel& model, std::string_view name, std::string_view text) {
        NumberField& field = model.Field(name);
        field.TextChanged(text);
        // Focus loss makes the field rewrite its text, as happens before a mouse press on a
        // button.
        field.FocusLost();
    }
};

TEST_F(WindowModelTest, PressesGiveTheCommandCasesLines) {
    const char* const operationFields[] = {"numAbs1", "numArg1", "numAbs2", "numArg2"};
    for (const cases::OperationCase& c : cases::kOperationCases) {
        SCOPED_TRACE(c.name);
        complex::SetCurrentDecimalSeparator(complex::DecimalSeparator(c.decimal));
        // DecimalSeparator is built from a C string here, so the view is first copied into a
        // std::string to get a null-terminated one.
        WindowModel model(Separators(std::string(c.decimal).c_str()));
        for (int i = 0; i < 4; ++i) {
            // An empty input leaves that field at its initial value.
            if (!c.inputs[i].empty()) Enter(model, operationFields[i], c.inputs[i]);
        }
        model.SelectOperation(c.operation);
        const ShownLine shown = model.Press(RowOf("btnRes1"));
        EXPECT_EQ(shown.row, RowOf("lbRes1"));
        EXPECT_TRUE(cases::LineMatches(shown.line, c.line)) << shown.line;
        EXPECT_EQ(model.Line(RowOf("lbRes1")), shown.line);
    }
    const char* const rootFields[] = {"numAbs3", "numArg3", "numN", "numK"};
    for (const cases::RootCase& c : cases::kRootCases) {
        SCOPED_TRACE(c.name);
        WindowModel model(Separators("."));
        for (int i = 0; i < 4; ++i) {
            if (!c.inputs[i].empty()) Enter(model, rootFields[i], c.inputs[i]);
        }
        const ShownLine shown = model.Press(RowOf("btnRes2"));
        EXPECT_EQ(shown.row, RowOf("lbRes2"));
        EXPECT_TRUE(cases::LineMatches(shown.line, c.line)) << shown.line;
        // After the press, the degree field shows the degree the case expects.
        EXPECT_EQ(model.Field("numN").Text(), c.degreeShown);
    }
}

TEST_F(WindowModelTest, APressWritesOnlyItsOwnPanelsLineWhichBothOfItsControlsCopy) {
    WindowModel model(Separators("."));
    EXPECT_EQ(model.Line(RowOf("lbRes1")), "");
    EXPECT_EQ(model.Line(RowOf("lbRes2")), "");
    model.Field("numAbs3").TextChanged("4");
    // With numN at its initial 2, the press takes the square root of 4, which is 2 at argument 0.
    model.Press(RowOf("btnRes2"));
    EXPECT_EQ(model.Line(RowOf("lbRes1")), "");
    EXPECT_EQ(model.Line(RowOf("lbRes2")), "2+0i = 2*(cos(0) + sin(0))");
    // Both the button and the line of panel 2 copy that panel's line, while panel 1's button still
    // copies its empty line.
    EXPECT_EQ(model.CopiedLine(RowOf("btnRes2")), "2+0i = 2*(cos(0) + sin(0))");
    EXPECT_EQ(model.CopiedLine(RowOf("lbRes2")), "2+0i = 2*(cos(0) + sin(0))");
    EXPECT_EQ(model.CopiedLine(RowOf("btnRes1")), "");
    // The same inputs give the same line again, for the front-end to show and tell again.
    EXPECT_EQ(model.Press(RowOf("btnRes2")).line, "2+0i = 2*(cos(0) + sin(0))");
    // A field's row has no command and no line, so both calls throw out_of_range.
    EXPECT_THROW(model.Press(RowOf("numAbs1")), std::out_of_range);
    EXPECT_THROW(model.CopiedLine(RowOf("numAbs1")), std::out_of_range);
}

TEST_F(WindowModelTest, AFailedPressLeavesEveryLineAsItWas) {
    WindowModel model(Separators("."));
    model.Field("numAbs1").TextChanged("6");
    model.Field("numAbs2").TextChanged("4");
    // Operation 3 divides, as the quotient 6 / 4 = 1.5 below shows.
    model.SelectOperation(3);
    const std::string quotient = model.Press(RowOf("btnRes1")).line;
    EXPECT_EQ(quotient, "1.5+0i = 1.5*(cos(0) + sin(0))");
    // The root panel's line is kept to check that failures in panel 1 leave it alone too.
    model.Press(RowOf("btnRes2"));
    const std::string root = model.Line(RowOf("lbRes2"));

    model.Field("numAbs2").TextChanged("0");
    // The division error is caught by its type so that its message can be checked.
    try {
        model.Press(RowOf("btnRes1"));
        ADD_FAILURE() << "6 / 0 gave a line";
    } catch (const complex::EMathError& error) {
        EXPECT_STREQ(error.what(), "Division by zero");
    }
    model.Field("numAbs1").TextChanged("0");
    // 0 / 0 throws EInvalidOp.
    EXPECT_THROW(model.Press(RowOf("btnRes1")), complex::EInvalidOp);
    // Neither failure replaced the last good line of either panel.
    EXPECT_EQ(model.Line(RowOf("lbRes1")), quotient);
    EXPECT_EQ(model.Line(RowOf("lbRes2")), root);
}

TEST_F(WindowModelTest, IntegerFieldsAreReadHalfToEvenAndTheListKeepsASelection) {
    WindowModel model(Separators("."));
    model.Field("numAbs3").TextChanged("16");
    // 2.5 rounds to the even 2: the square root of 16.
    model.Field("numN").Paste("2.5", 0, 1);
    EXPECT_EQ(model.Press(RowOf("btnRes2")).line, "4+0i = 4*(cos(0) + sin(0))");
    // 3.5 rounds to 4.
    model.Field("numN").TextChanged("3.5");
    EXPECT_EQ(model.Press(RowOf("btnRes2")).line, "2+0i = 2*(cos(0) + sin(0))");

    // The list starts at the first operation, 0.
    EXPECT_EQ(model.Operation(), 0);
    model.SelectOperation(2);
    // Indexes outside 0 to 3 are ignored, so the selection stays at 2.
    for (int outside : {-1, 4, 1000}) {
        model.SelectOperation(outside);
        EXPECT_EQ(model.Operation(), 2) << outside;
    }
}

TEST_F(WindowModelTest, ASettingsChangeRewritesNoTextAndIsUsedFromTheNextRewriteOn) {
    WindowModel model(Separators("."));
    NumberField& typed = model.Field("numAbs1");
    typed.TextChanged("1");
    typed.TextChanged("12");
    model.Field("numAbs2").TextChanged("1");
    // With operation 0 still selected, 12 and 1 give the line for 13.
    model.Press(RowOf("btnRes1"));
    ASSERT_EQ(model.Line(RowOf("lbRes1")), "13+0i = 13*(cos(0) + sin(0))");

    // From here on, the decimal separator is a comma and the thousands separator a point.
    model.SettingsChanged(Separators(",", "."));
    EXPECT_EQ(complex::CurrentDecimalSeparator(), complex::DecimalSeparator(","));
    EXPECT_EQ(model.Separators().decimal, complex::DecimalSeparator(","));
    // The number being typed goes on as typed; no other text is redone either.
    typed.TextChanged("123");
    EXPECT_EQ(typed.Text(), "123");
    EXPECT_EQ(typed.Value(), 123);
    // numArg1 keeps the point it was written with, because no text is rewritten on a settings
    // change.
    EXPECT_EQ(model.Field("numArg1").Text(), "0.000");
    EXPECT_EQ(model.Field("numN").Text(), "2");
    EXPECT_EQ(model.Line(RowOf("lbRes1")), "13+0i = 13*(cos(0) + sin(0))");
    // Typing and reading follow the new separators at once.
    EXPECT_EQ(typed.Typed(".", 0), ",");
    model.Field("numAbs2").TextChanged("0,5");
    EXPECT_EQ(model.Field("numAbs2").Value(), 0.5);
    model.Field("numAbs2").TextChanged("1.000");  // the thousands separator now
    // A text holding the thousands separator is refused, so the value stays 0.5.
    EXPECT_EQ(model.Field("numAbs2").Value(), 0.5);
    // The next rewrite of each field writes the new separator, and new lines use it.
    EXPECT_TRUE(typed.FocusLost());
    EXPECT_EQ(typed.Text(), "123,000");
    // One step of 0.001 also rewrites numArg3, now with the comma.
    model.Field("numArg3").Step(1);
    EXPECT_EQ(model.Field("numArg3").Text(), "0,001");
    // 123 and 0.5 give a line starting with 123,5.
    EXPECT_EQ(model.Press(RowOf("btnRes1")).line.substr(0, 7), "123,5+0");
}

TEST(WindowModelFieldsTest, EveryFieldOfTheLayoutHasItsModelAndNothingElseHasOne) {
    // A comma separator already shows in the initial texts, for example numAbs3's 0,000.
    const WindowModel model(Separators(","));
    for (std::size_t row = 0; row < std::size(kControls); ++row) {
        const ControlRow& control = kControls[row];
        // Only real and integer fields have a NumberField. Every other row, and any row or name
        // beyond the layout, throws out_of_range.
        if (control.kind == ControlKind::realField || control.kind == ControlKind::integerField) {
            EXPECT_EQ(model.Field(row).Range().maximum, control.range.maximum) << control.name;
            EXPECT_EQ(model.Field(row).Value(), control.range.initial) << control.name;
        } else {
            EXPECT_THROW(model.Field(row), std::out_of_range) << control.name;
        }
    }
    EXPECT_EQ(model.Field("numAbs3").Text(), "0,000");
    EXPECT_THROW(model.Field(std::size(kControls)), std::out_of_range);
    EXPECT_THROW(model.Field("numX"), std::out_of_range);
}

struct WidestCase {
    const char* field;
    const char* decimal;
    const char* nines;  // the widest text with the digit 9; the others have the same shape
};

TEST(WindowModelFieldsTest, WidestTextsFollowTheRangeAndTheCurrentSeparator) {
    const WidestCase cases[] = {
        {"numAbs1", ".", "999.999"},  // 1000000 has seven whole digits: three fit
        {"numAbs3", ",", "999,999"},  //
        {"numArg2", ".", "-9.999"},   // -3.15: a sign and one whole digit
        {"numArg3", "\xD9\xAB",
         "-9\xD9\xAB"
         "999"},                  // one character of two bytes
        {"numN", ",", "999999"},  // 100000: six digits, no separator
        {"numK", ".", "999999"},
    };
    for (const WidestCase& c : cases) {
        WindowModel model(Separators("."));
        // The model starts with a point and then switches, so the widest texts must follow the
        // current separator rather than the one it was built with.
        model.SettingsChanged(Separators(c.decimal));
        const std::vector<std::string> texts = model.Field(c.field).WidestTexts();
        // There is one text per digit 0 to 9, each of the same shape.
        ASSERT_EQ(texts.size(), 10u) << c.field;
        EXPECT_EQ(texts[9], c.nines) << c.field;
        std::string zeros = c.nines;
        for (char& ch : zeros) {
            // Only the digit 9 is replaced; the sign and the separator's bytes, none of them the
            // character 9, stay as they are.
            if (ch == '9') ch = '0';
        }
        EXPECT_EQ(texts[0], zeros) << c.field;
    }
    // This test has no fixture, so it resets the process-wide separator itself.
    complex::SetCurrentDecimalSeparator(complex::DecimalSeparator());
}

}  // namespace
}  // namespace complexcalc::form
