/*
 * Drives the calculator window with real mouse and key events to check what reaches the clipboard
 * from the two result lines. init fills both panels so each line holds a known text, then puts a
 * marker on the clipboard so that a copy which does nothing shows as a mismatch. The helpers in
 * the anonymous namespace emulate a right click that opens a line's menu, a mouse click on a menu
 * item, and a left-button drag that selects the start of a line. The tests combine these with
 * focus changes and Ctrl+C. TearDown closes any popup still open.
 */
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "tests/cases/CopyCases.h"
#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// init checks that both labels show these texts, so the tests compare against these constants and
// their prefixes instead of reading the labels.
const QString kUpperLine = QStringLiteral("2+0i = 2*(cos(0) + sin(0))");
const QString kLowerLine = QStringLiteral("0+0i = 0*(cos(0) + sin(0))");

// A right click on the line as the platform reports it: the press, then the menu event.
QMenu* RightClick(QLabel* line) {
    // The middle of the label is used so that the press lands inside it, whatever width the label
    // has grown to.
    const QPoint at(line->width() / 2, line->height() / 2);
    QTest::mousePress(line, Qt::RightButton, {}, at);
    // The menu event is sent by hand between the press and the release, with the local point and
    // its global position, so the label's menu code sees what a real right click gives.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
    QCoreApplication::sendEvent(line, &menu);
    QTest::mouseRelease(line, Qt::RightButton, {}, at);
    // The label's menu is taken to be the active popup, and nullptr means that no menu opened.
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* Item(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text) return action;
    }
    // Only an exact text match counts.
    return nullptr;
}

// Clicks a menu's item with the mouse.
void Choose(QMenu* menu, QAction* item) {
    // The click aims at the centre of the item's rectangle, so it goes through the menu's own
    // mouse handling.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
}

// A drag over the first `characters` of the line.
void SelectWithMouse(QLabel* line, int characters) {
    const QFontMetrics metrics(line->font());
    const QPoint from(line->contentsRect().left(), line->height() / 2);
    // The drag ends one text advance past the left of the contents; for 4 characters of the upper
    // line, that is the width of "2+0i" in the label's font.
    const QPoint to(from.x() + metrics.horizontalAdvance(line->text().left(characters)), from.y());
    QTest::mousePress(line, Qt::LeftButton, {}, from);
    // The move reports the left button as held, with no button as its cause, which is how a drag
    // is reported between the press and the release.
    QMouseEvent move(QEvent::MouseMove, to, line->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(line, &move);
    QTest::mouseRelease(line, Qt::LeftButton, {}, to);
}

QString Clipboard() {
    // Only QClipboard::Clipboard is read, so text that reached only the X11 selection does not
    // count as copied.
    return QApplication::clipboard()->text(QClipboard::Clipboard);
}

}  // namespace

// Copying a result line, with the mouse and from the keyboard.
class ClipboardTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void init() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        // 1∠0 + 1∠0 in the upper panel, the root of 0 in the lower one.
        TypeInto(ui->Field("numAbs1"), QStringLiteral("1"));
        TypeInto(ui->Field("numAbs2"), QStringLiteral("1"));
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
        // A copy that fails leaves "before", which matches no expected value.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        upper = ui->Find<QLabel>("lbRes1");
        lower = ui->Find<QLabel>("lbRes2");
        QCOMPARE(upper->text(), kUpperLine);
        QCOMPARE(lower->text(), kLowerLine);
    }

    void menuHasBothItems() {
        QMenu* menu = RightClick(upper);
        QVERIFY(menu != nullptr);
        QStringList items;
        for (QAction* action : menu->actions()) items << action->text();
        // The order is compared too.
        QCOMPARE(items, QStringList({"Копировать", "Выделить всё"}));
    }

    // "Копировать" copies what is selected in the line, and the whole line when nothing is.
    void menuCopiesSelectionOrLine_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("selected");  // characters selected with the mouse first
        QTest::addColumn<QString>("copied");
        // Four characters of the upper line give "2+0i"; six of the lower line give "0+0i =".
        QTest::newRow("upper, a part selected") << "lbRes1" << 4 << kUpperLine.left(4);
        QTest::newRow("upper, nothing selected") << "lbRes1" << 0 << kUpperLine;
        QTest::newRow("lower, a part selected") << "lbRes2" << 6 << kLowerLine.left(6);
        QTest::newRow("lower, nothing selected") << "lbRes2" << 0 << kLowerLine;
    }

    void menuCopiesSelectionOrLine() {
        QFETCH(QString, label);
        QFETCH(int, selected);
        QFETCH(QString, copied);
        auto* result = ui->Find<QLabel>(label.toLatin1().constData());
        if (selected > 0) {
            SelectWithMouse(result, selected);
            // The selection must already be the expected prefix, or the copy check below would
            // prove nothing.
            QCOMPARE(result->selectedText(), copied);
        } else {
            QVERIFY(!result->hasSelectedText());
        }
        QMenu* menu = RightClick(result);
        QVERIFY(menu != nullptr);
        Choose(menu, Item(menu, QStringLiteral("Копировать")));
        QCOMPARE(Clipboard(), copied);
        // Choosing the item must also close the menu.
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    void menuSelectsAllThenCtrlCCopiesIt() {
        // The focus sits in a field, so the Ctrl+C below goes to the field and must still copy the
        // label's selection.
        ui->Field("numArg1")->setFocus();
        QMenu* menu = RightClick(lower);
        Choose(menu, Item(menu, QStringLiteral("Выделить всё")));
        QCOMPARE(lower->selectedText(), kLowerLine);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), kLowerLine);
    }

    void ctrlCOnButtonCopiesItsPanelsLine_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line");
        QTest::newRow("upper") << "btnRes1" << kUpperLine;
        QTest::newRow("lower") << "btnRes2" << kLowerLine;
    }

    void ctrlCOnButtonCopiesItsPanelsLine() {
        QFETCH(QString, button);
        QFETCH(QString, line);
        // From the keyboard only: Tab to the button, press it, copy.
        QPushButton* b = ui->Button(button.toLatin1().constData());
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Space);
        QCOMPARE(FocusedControl(), button);
        QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), line);
    }

    void ctrlCCopiesMouseSelection_data() {
        QTest::addColumn<QString>("focused");
        // Each row puts the focus on a control that has no selection of its own, and the upper
        // line's mouse selection must still be what is copied.
        QTest::newRow("button of the other panel") << "btnRes2";
        QTest::newRow("field without selection") << "numAbs3";
        QTest::newRow("list") << "cmbOp";
    }

    void ctrlCCopiesMouseSelection() {
        QFETCH(QString, focused);
        auto* control = ui->Find<QWidget>(focused.toLatin1().constData());
        control->setFocus(Qt::TabFocusReason);
        // Only the field names start with "num"; End drops any selection that the focus gave the
        // field.
        if (focused.startsWith("num")) QTest::keyClick(control, Qt::Key_End);  // deselected
        SelectWithMouse(upper, 4);
        QCOMPARE(upper->selectedText(), kUpperLine.left(4));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), kUpperLine.left(4));
    }

    void fieldSelectionCopiesItself() {
        SelectWithMouse(upper, 4);
        TNumberField* f = ui->Field("numAbs1");
        TypeInto(f, QStringLiteral("3.25"));
        // The field's own selection wins over the line's mouse selection.
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("3.25"));
    }

    void selectionForgottenAfterAPress() {
        SelectWithMouse(lower, 4);
        QPushButton* b = ui->Button("btnRes1");
        // The press drops the lower line's selection, so Ctrl+C on the button copies the whole
        // upper line.
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::keyClick(b, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), kUpperLine);
    }

    void copyCases_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(cases::kCopyCases); ++i) {
            QTest::newRow(cases::kCopyCases[i].name.data()) << int(i);
        }
    }

    void copyCases() {
        QFETCH(int, index);
        const cases::CopyCase& c = cases::kCopyCases[index];
        auto* focused = ui->Find<QWidget>(c.focused);
        focused->setFocus(Qt::TabFocusReason);
        if (c.act == cases::LineAct::kDragOverStart) {
            // The line has 26 characters, so the drag covers the first 8.
            SelectWithMouse(upper, static_cast<int>(kUpperLine.size() / 3));
        }
        if (c.act == cases::LineAct::kSelectAll) {
            QMenu* menu = RightClick(upper);
            QVERIFY(menu != nullptr);
            Choose(menu, Item(menu, QStringLiteral("Выделить всё")));
        }
        // The Tab starts from whatever widget holds the focus at this point.
        if (c.tabAfter) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QString copied = Clipboard();
        bool right = false;
        switch (c.copied) {
            case cases::Copied::kUpperLine:
                right = copied == kUpperLine;
                break;
            case cases::Copied::kUpperLineStart:
                // A partial copy passes when it is any non-empty, proper prefix of the line, so
                // the exact width of the drag does not matter.
                right = !copied.isEmpty() && copied.size() < kUpperLine.size() &&
                        kUpperLine.startsWith(copied);
                break;
            case cases::Copied::kLowerLine:
                right = copied == kLowerLine;
                break;
            case cases::Copied::kFocusedField: {
                // The field is the one focused at copy time, which after a Tab may not be
                // c.focused.
                auto* field = qobject_cast<TNumberField*>(QApplication::focusWidget());
                right = field != nullptr && copied == FieldText(field);
                break;
            }
        }
        QVERIFY2(right, qPrintable("copied \"" + copied + "\""));
    }

    void labelsStillTakeNoFocus() {
        QMenu* menu = RightClick(upper);
        Choose(menu, Item(menu, QStringLiteral("Выделить всё")));
        for (QLabel* line : {upper, lower}) {
            // Select-all from the menu must leave the labels unfocusable and unfocused.
            QCOMPARE(line->focusPolicy(), Qt::NoFocus);
            QVERIFY(!line->hasFocus());
        }
    }

  private:
    // A test that opened the line's menu leaves it to here.
    void TearDown() override {
        // This keeps a menu left open by one test from taking the events of the next one.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }

    QLabel* upper = nullptr;
    QLabel* lower = nullptr;
};

COMPLEXCALC_WINDOW_TEST_MAIN(ClipboardTest)

#include "ClipboardTest.moc"
