/*
 * Drives the calculator window with real key events and the system clipboard to check what text
 * reaches a number field. Each test builds a fresh WindowUnderTest with the case's decimal
 * separator and types "7" first, so the field starts from a known text. It then either pastes the
 * case's clipboard text over a whole selection or presses one key with the case's modifiers. The
 * data functions add one row per entry of kPasteCases or kTypingCases, carrying only its index.
 * TearDown hides any tooltip, so a refusal tip left by one row is not read by the next.
 */
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "tests/cases/PasteCases.h"
#include "tests/cases/TypingCases.h"
#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// Folds the case's three flags into one modifier set; with none set it stays empty, and alt plus
// shift gives AltModifier | ShiftModifier.
Qt::KeyboardModifiers ModifiersOf(const cases::TypingCase& c) {
    Qt::KeyboardModifiers held;
    if (c.alt) held |= Qt::AltModifier;
    if (c.control) held |= Qt::ControlModifier;
    if (c.shift) held |= Qt::ShiftModifier;
    return held;
}

}  // namespace

// The rules of what reaches a field's text, with real key events and the real clipboard.
class InputRulesTest : public WindowTestCase {
    Q_OBJECT

  protected:
    void TearDown() override { QToolTip::hideText(); }

  private slots:
    void pasteCases_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(cases::kPasteCases); ++i) {
            QTest::newRow(cases::kPasteCases[i].name.data()) << int(i);
        }
    }

    // What the field shows, its value, whether its whole text is still selected and the tip
    // shown, compared at once, as a paste gives all four together.
    void pasteCases() {
        QFETCH(int, index);
        const cases::PasteCase& c = cases::kPasteCases[index];
        ui = std::make_unique<WindowUnderTest>(Separators(std::string(c.decimal).c_str()));
        TNumberField* field = ui->Field(c.field);
        QLineEdit* edit = field->findChild<QLineEdit*>();
        // The typed "7" gives the paste a text to replace; Ctrl+A selects all of it before Ctrl+V,
        // so a refused paste can be seen as the whole text still selected.
        TypeInto(field, QStringLiteral("7"));
        QApplication::clipboard()->setText(Text(c.clipboard));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);

        // An empty field has no selection, so it counts as not selected.
        const bool wholeSelected = edit->hasSelectedText() && edit->selectedText() == edit->text();
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        // Seventeen significant digits print any double in full, so values that differ in their
        // last bits still differ here.
        const QString observed = QStringLiteral("%1 | %2 | %3 | %4")
                                     .arg(edit->text())
                                     .arg(field->Value(), 0, 'g', 17)
                                     .arg(wholeSelected ? "selected" : "not selected")
                                     .arg(tip);
        // A refused paste keeps the whole text selected and shows kPasteRefusedTip; an accepted
        // one leaves neither.
        const QString expected = QStringLiteral("%1 | %2 | %3 | %4")
                                     .arg(Text(c.shown))
                                     .arg(c.value, 0, 'g', 17)
                                     .arg(c.refused ? "selected" : "not selected")
                                     .arg(c.refused ? Text(cases::kPasteRefusedTip) : QString());
        // One joined string puts all four parts in a single failure message.
        QCOMPARE(observed, expected);
    }

    void typingCases_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(cases::kTypingCases); ++i) {
            QTest::newRow(cases::kTypingCases[i].name.data()) << int(i);
        }
    }

    void typingCases() {
        QFETCH(int, index);
        const cases::TypingCase& c = cases::kTypingCases[index];
        // Every typing case runs in numAbs2 with "." as the separator, after "7".
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* field = ui->Field("numAbs2");
        TypeInto(field, QStringLiteral("7"));
        QTest::keyClick(field, c.key, ModifiersOf(c));
        QCOMPARE(FieldText(field), Text(c.shown));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(InputRulesTest)

#include "InputRulesTest.moc"
