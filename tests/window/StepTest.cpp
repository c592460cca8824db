/*
 * Drives the window's number fields and its operation list with key presses and wheel turns,
 * taking each row from a shared case table by its index. A field row builds a window with the
 * case's decimal separator and may type a start text. It puts the focus in the field or on a far
 * button, then sends the keys or wheel deltas. It then compares the shown text, the value and the
 * focused control. A list row wheels the operation list, then checks both the chosen index and
 * that 3 and 2 compute the result of that operation.
 */
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "tests/cases/StepCases.h"
#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// kPageDown breaks out to the final return, which also answers any value the switch does not list,
// so every path returns a key.
Qt::Key KeyOf(cases::Key key) {
    switch (key) {
        case cases::Key::kUp:
            return Qt::Key_Up;
        case cases::Key::kDown:
            return Qt::Key_Down;
        case cases::Key::kPageUp:
            return Qt::Key_PageUp;
        case cases::Key::kPageDown:
            break;
    }
    return Qt::Key_PageDown;
}

// Same shape as KeyOf: kShift and any unlisted value fall through to ShiftModifier.
Qt::KeyboardModifiers HeldOf(cases::Modifier modifier) {
    switch (modifier) {
        case cases::Modifier::kNone:
            return Qt::NoModifier;
        case cases::Modifier::kControl:
            return Qt::ControlModifier;
        case cases::Modifier::kShift:
            break;
    }
    return Qt::ShiftModifier;
}

}  // namespace

// The page keys, the arrows and the wheel step the fields and the wheel picks in the list, with
// real key events and spontaneous wheel events over the controls; none moves the focus.
class StepTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void stepCases_data() { AddCaseRows(cases::kStepCases); }

    void stepCases() {
        QFETCH(int, index);
        const cases::StepCase& c = cases::kStepCases[index];
        // Kept in the base's ui, so that its cleanup closes this row's window and checks that
        // nothing else stayed open.
        ui = std::make_unique<WindowUnderTest>(Separators(std::string(c.decimal).c_str()));
        const QString name = Text(c.field);
        TNumberField* field = ui->Field(name.toLatin1().constData());
        // An empty typed text leaves the field's start text as the window made it.
        if (!c.typed.empty()) TypeInto(field, Text(c.typed));
        // The focus in the field, or in a control far from it.
        QWidget* focused = c.focused ? static_cast<QWidget*>(field) : ui->Button("btnRes2");
        // The focused name is read after this step, so the last check compares with the focus just
        // before stepping.
        if (!focused->hasFocus()) focused->setFocus(Qt::TabFocusReason);
        const QString focusedName = FocusedControl();
        const Qt::KeyboardModifiers held = HeldOf(c.modifier);
        if (c.gesture == cases::Gesture::kKeys) {
            // QTest::keyClick sends to the field itself, so the keys reach it even when the focus
            // is on the far button.
            for (int i = 0; i < c.presses; ++i) QTest::keyClick(field, KeyOf(c.key), held);
        } else {
            // Each delta is a wheel event of its own over the field's middle: deltas {120, 120}
            // are two notches.
            for (const int delta : c.deltas) TurnWheel(field, delta, held);
        }
        QCOMPARE(FieldText(field), Text(c.shown));
        QCOMPARE(field->Value(), c.value);
        // Stepping must leave the focus where it was.
        QCOMPARE(FocusedControl(), focusedName);
    }

    void listWheelCases_data() { AddCaseRows(cases::kListWheelCases); }

    void listWheelCases() {
        QFETCH(int, index);
        const cases::ListWheelCase& c = cases::kListWheelCases[index];
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        auto* list = ui->Find<QComboBox>("cmbOp");
        list->setCurrentIndex(c.before);
        // The window starts with the focus in numAbs1, and turning the wheel over the list must
        // not take it.
        QCOMPARE(FocusedControl(), QStringLiteral("numAbs1"));
        for (const int delta : c.deltas) TurnWheel(list, delta);
        QCOMPARE(list->currentIndex(), c.after);
        QCOMPARE(FocusedControl(), QStringLiteral("numAbs1"));
        // The operation computed is the one shown: 3 op 2.
        const char* lines[] = {"5+0i", "1+0i", "6+0i", "1.5+0i"};
        TypeInto(ui->Field("numAbs1"), QStringLiteral("3"));
        TypeInto(ui->Field("numAbs2"), QStringLiteral("2"));
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QVERIFY(ui->Find<QLabel>("lbRes1")->text().startsWith(lines[c.after]));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(StepTest)

#include "StepTest.moc"
