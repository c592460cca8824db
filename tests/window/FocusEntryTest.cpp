#include <QComboBox>
#include <QTest>

#include "tests/cases/EntryCases.h"
#include "tests/window/WindowTestCase.h"
#include "window/TFieldEdit.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// Makes another window of the program's the active one, then the calculator again, as a user
// switching windows does.
void LeaveAndComeBack(QWidget* window) {
    QWidget other;
    other.setGeometry(10, 10, 100, 100);
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(!window->isActiveWindow());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace

// What is selected as the focus comes into a field, shown by what typing then gives.
class FocusEntryTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void entryCases_data() { AddCaseRows(cases::kEntryCases); }

    void entryCases() {
        QFETCH(int, index);
        const cases::EntryCase& c = cases::kEntryCases[index];
        ui = std::make_unique<WindowUnderTest>(Separators(std::string(c.decimal).c_str()));
        const QString name = Text(c.field);
        TNumberField* field = ui->Field(name.toLatin1().constData());
        const QStringList tabOrder = DesignedTabOrder();
        const qsizetype at = tabOrder.indexOf(name);
        switch (c.how) {
            case cases::Entering::kAtStart:
                break;
            case cases::Entering::kTab:
                ui->Find<QWidget>(tabOrder[at - 1].toStdString())->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                break;
            case cases::Entering::kBacktab:
                ui->Find<QWidget>(tabOrder[at + 1].toStdString())->setFocus();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                break;
            case cases::Entering::kClickAtEnd: {
                auto* edit = field->findChild<TFieldEdit*>();
                const int end = QFontMetrics(edit->font()).horizontalAdvance(edit->text());
                const QPoint after(edit->TextArea().left() + end + 2, edit->height() / 2);
                QVERIFY(edit->TextArea().contains(after));
                QTest::mouseClick(edit, Qt::LeftButton, {}, after);
                break;
            }
        }
        QCOMPARE(FocusedControl(), name);
        // Typed at once, key by key, into whatever has the focus.
        for (const QChar key : Text(c.typed)) {
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        }
        QCOMPARE(FieldText(field), Text(c.shown));
        QCOMPARE(field->Value(), c.value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), tabOrder[at + 1]);
        QCOMPARE(FieldText(field), Text(c.left));
    }

    // Coming back to the window changes nothing of the caret or the selection the field had.
    void windowBackKeepsTheSelection_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");  // negative: selected from the end back to the start
        QTest::addColumn<int>("cursor");
        QTest::newRow("caret inside") << 2 << 0 << 2;
        QTest::newRow("a part selected") << 1 << 3 << 4;
        QTest::newRow("a part selected backwards") << 4 << -3 << 1;
    }

    void windowBackKeepsTheSelection() {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(int, cursor);
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* field = ui->Field("numAbs2");
        TypeInto(field, QStringLiteral("12.345"));
        auto* edit = field->findChild<QLineEdit*>();
        edit->setSelection(start, length);
        const QString selected = edit->selectedText();
        LeaveAndComeBack(ui->window.get());
        QCOMPARE(FocusedControl(), QStringLiteral("numAbs2"));
        QCOMPARE(FieldText(field), QStringLiteral("12.345"));
        QCOMPARE(edit->cursorPosition(), cursor);
        QCOMPARE(edit->selectedText(), selected);
    }

    // A text the focus loss rewrote comes back whole when it was selected whole.
    void windowBackKeepsAWholeSelectionWhole() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* field = ui->Field("numArg1");
        TypeInto(field, QStringLiteral("1.5"));
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        LeaveAndComeBack(ui->window.get());
        QCOMPARE(FieldText(field), QStringLiteral("1.500"));
        QCOMPARE(field->findChild<QLineEdit*>()->selectedText(), QStringLiteral("1.500"));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(FocusEntryTest)

#include "FocusEntryTest.moc"
