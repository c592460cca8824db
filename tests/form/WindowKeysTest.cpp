/*
 * Drives the window model from the shared case tables the way a front-end would. It covers typing
 * after each way of entering a field, stepping fields with keys and the wheel, the wheel over the
 * operation list, and Enter inside and outside a panel. Each case builds a fresh WindowModel from
 * its own decimal separator. The fixture puts the process-wide decimal separator back afterwards,
 * because some cases set it.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "complex/DecimalSeparator.h"
#include "complex/MathError.h"
#include "form/FocusEntry.h"
#include "form/Layout.h"
#include "form/WindowModel.h"
#include "tests/cases/EnterCases.h"
#include "tests/cases/EntryCases.h"
#include "tests/cases/LineMatches.h"
#include "tests/cases/StepCases.h"

namespace complexcalc::form {
namespace {

platform::NumberSeparators Separators(std::string_view decimal) {
    // No thousands separator, so only the case's decimal separator shapes typing and reading.
    return {complex::DecimalSeparator(std::string(decimal)), ""};
}

// What a front-end does with the keys typed into a field: a character the model takes replaces
// the whole text when it is selected, else goes where the caret is, at the end here.
void Type(NumberField& field, std::string_view keys, EntrySelection selection) {
    std::string text = field.Text();
    bool selected = selection == EntrySelection::wholeText;
    // With no keys at all, the field is still told that its text became empty.
    if (keys.empty()) field.TextChanged("");
    // Every change of the text reaches the model, as each key does.
    for (const char key : keys) {
        // Typed gets the key and the length of the text it would replace: the whole text while it
        // is selected, else nothing. For a key it does not take, it gives nullopt, and the text
        // stays as it was.
        const auto typed = field.Typed(std::string_view(&key, 1), selected ? text.size() : 0);
        if (!typed) continue;
        // Only the first key the field takes replaces a selection. Later keys follow it, as the
        // caret sits at the end.
        text = selected ? *typed : text + *typed;
        selected = false;
        field.TextChanged(text);
    }
}

FocusEntry EntryOf(cases::Entering how) {
    // Both tab directions map to byTab. A click at the end, and any value not listed, falls
    // through to byClick.
    switch (how) {
        case cases::Entering::kAtStart:
            return FocusEntry::atStart;
        case cases::Entering::kTab:
        case cases::Entering::kBacktab:
            return FocusEntry::byTab;
        case cases::Entering::kClickAtEnd:
            break;
    }
    return FocusEntry::byClick;
}

class WindowKeysTest : public testing::Test {
  protected:
    // Some cases set the process-wide decimal separator, so it goes back to its default after
    // every test.
    void TearDown() override { complex::SetCurrentDecimalSeparator(complex::DecimalSeparator()); }
};

TEST_F(WindowKeysTest, WhatIsTypedAfterEachEntryReplacesOrFollowsTheText) {
    for (const cases::EntryCase& c : cases::kEntryCases) {
        SCOPED_TRACE(c.name);
        WindowModel model(Separators(c.decimal));
        NumberField& field = model.Field(c.field);
        // The selection left by the way of entering decides whether the keys replace the initial
        // text or follow it.
        Type(field, c.typed, SelectionOnEntry(EntryOf(c.how)));
        EXPECT_EQ(field.Text(), c.shown);
        EXPECT_EQ(field.Value(), c.value);
        // Losing focus rewrites the text, and that rewritten text is what the case expects to be
        // left.
        field.FocusLost();
        EXPECT_EQ(field.Text(), c.left);
    }
}

TEST_F(WindowKeysTest, ComingBackToTheWindowKeepsTheSelection) {
    EXPECT_EQ(SelectionOnEntry(FocusEntry::byWindowBack), EntrySelection::asBefore);
    EXPECT_EQ(SelectionOnEntry(FocusEntry::afterEnter), EntrySelection::wholeText);
}

StepKey KeyOf(cases::Key key) {
    switch (key) {
        case cases::Key::kUp:
            return StepKey::up;
        case cases::Key::kDown:
            return StepKey::down;
        case cases::Key::kPageUp:
            return StepKey::pageUp;
        case cases::Key::kPageDown:
            break;
    }
    return StepKey::pageDown;
}

TEST_F(WindowKeysTest, KeysAndTheWheelStepAField) {
    for (const cases::StepCase& c : cases::kStepCases) {
        SCOPED_TRACE(c.name);
        WindowModel model(Separators(c.decimal));
        const std::size_t row = RowOf(c.field);
        // A case's typed text, if it has one, is set before any step, so the steps start from its
        // value.
        if (!c.typed.empty()) model.Field(row).TextChanged(c.typed);
        // A modifier changes nothing, so the model is never told of one.
        if (c.gesture == cases::Gesture::kKeys) {
            for (int i = 0; i < c.presses; ++i) model.StepKeyPressed(row, KeyOf(c.key));
        } else {
            // Deltas go in as given, and only whole notches among them step the field.
            for (const int delta : c.deltas) model.Wheel(row, delta);
        }
        EXPECT_EQ(model.Field(row).Text(), c.shown);
        EXPECT_EQ(model.Field(row).Value(), c.value);
    }
}

TEST_F(WindowKeysTest, TheWheelOverTheListPicksTheNeighbouringOperation) {
    for (const cases::ListWheelCase& c : cases::kListWheelCases) {
        SCOPED_TRACE(c.name);
        WindowModel model(Separators("."));
        model.SelectOperation(c.before);
        // The wheel goes to the list's row, and each notch moves the selection to the neighbouring
        // operation.
        for (const int delta : c.deltas) model.Wheel(RowOf("cmbOp"), delta);
        EXPECT_EQ(model.Operation(), c.after);
    }
}

TEST_F(WindowKeysTest, WhatIsLeftOfANotchBelongsToItsControl) {
    WindowModel model(Separators("."));
    // 60 is half of a 120-unit notch, so it steps nothing and Wheel reports 0 steps.
    EXPECT_EQ(model.Wheel(RowOf("numAbs1"), 60), 0);
    // Over another control the deltas start afresh: half a notch there is not a whole one.
    EXPECT_EQ(model.Wheel(RowOf("numAbs2"), 60), 0);
    // numAbs1's earlier 60 was dropped when numAbs2 took the wheel, so another 60 still makes no
    // whole notch and the field stays at 0.000.
    EXPECT_EQ(model.Wheel(RowOf("numAbs1"), 60), 0);
    EXPECT_EQ(model.Field("numAbs1").Text(), "0.000");
    EXPECT_EQ(model.Field("numAbs2").Text(), "0.000");
    // A label or a button has no steps, and takes nothing of a turn.
    EXPECT_EQ(model.Wheel(RowOf("btnRes1"), 120), 0);
    // A full 120 over numAbs1 is one step: 0.000 becomes 0.001.
    EXPECT_EQ(model.Wheel(RowOf("numAbs1"), 120), 1);
    EXPECT_EQ(model.Field("numAbs1").Text(), "0.001");
}

TEST_F(WindowKeysTest, EnterInAPanelPressesItsButtonAfterTheFieldsRewrite) {
    for (const cases::EnterCase& c : cases::kEnterCases) {
        SCOPED_TRACE(c.name);
        // The expected lines are written with the case's separator, so the process-wide one is set
        // as well as the model's.
        complex::SetCurrentDecimalSeparator(complex::DecimalSeparator(std::string(c.decimal)));
        WindowModel model(Separators(c.decimal));
        model.SelectOperation(c.operation);
        for (const cases::TypedText& typed : c.typed) {
            // An empty field name ends the case's list of typed texts.
            if (typed.field.empty()) break;
            model.Field(typed.field).TextChanged(typed.text);
        }
        const std::size_t at = RowOf(c.at);
        // A first press, not a repeat, names the button that the panel's Enter presses.
        const std::optional<std::size_t> button = model.EnterPressed(at, false);
        ASSERT_TRUE(button.has_value());
        EXPECT_EQ(kControls[*button].panel, kControls[at].panel);
        EXPECT_EQ(kControls[*button].kind, ControlKind::button);
        // The field shows its value before the command reads it.
        const std::string shown = kControls[at].kind == ControlKind::list
                                      ? std::string(kOperations[model.Operation()])
                                      : model.Field(at).Text();
        EXPECT_EQ(shown, c.shown);
        const std::size_t line = RowOf(kControls[*button].shows);
        // A failing command throws, and the line that was empty in the new model stays empty.
        if (c.error) {
            EXPECT_THROW(model.Press(*button), complex::EMathError);
            EXPECT_EQ(model.Line(line), "");
        } else {
            const std::string pressed = model.Press(*button).line;
            EXPECT_TRUE(cases::LineMatches(pressed, c.line)) << pressed;
        }
        // Repeated Enter, flagged true, presses nothing.
        for (int i = 0; i < c.repeats; ++i) EXPECT_EQ(model.EnterPressed(at, true), std::nullopt);
    }
}

TEST_F(WindowKeysTest, EnterOnAButtonPressesItAndOutsideAPanelNothing) {
    WindowModel model(Separators("."));
    // A button answers a first Enter with its own row, and answers a repeat with nothing.
    EXPECT_EQ(model.EnterPressed(RowOf("btnRes2"), false), RowOf("btnRes2"));
    EXPECT_EQ(model.EnterPressed(RowOf("btnRes2"), true), std::nullopt);
    // The result line lbRes1 and Label3 both get nothing from Enter.
    EXPECT_EQ(model.EnterPressed(RowOf("lbRes1"), false), std::nullopt);
    EXPECT_EQ(model.EnterPressed(RowOf("Label3"), false), std::nullopt);
}

}  // namespace
}  // namespace complexcalc::form
