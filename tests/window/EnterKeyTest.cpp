/*
 * Checks that Return and keypad Enter in a panel's field or closed list click that panel's button
 * exactly once, however long the key autorepeats, and never click the other panel's button. Cases
 * come from a shared table. A case that ends in an error dialog runs twice: once answered by a
 * fresh key press and once by clicking OK. For those cases a polling timer waits until the dialog
 * is the active window, then replays the held key, records what is open, and answers from inside
 * the dialog.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "tests/cases/EnterCases.h"
#include "tests/window/WindowTestCase.h"
#include "window/TErrorDialog.h"
#include "window/TResultAnnouncer.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// A control not listed here is taken to be in the lower panel.
const QStringList kUpperPanel = {"numAbs1", "numArg1", "numAbs2", "numArg2", "cmbOp"};

Qt::Key KeyOf(cases::EnterKey key) {
    return key == cases::EnterKey::kReturn ? Qt::Key_Return : Qt::Key_Enter;
}

Qt::KeyboardModifiers HeldWith(Qt::Key key) {
    // Keypad Enter is sent with KeypadModifier; Return is sent with no modifier.
    return key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
}

void Select(QComboBox* list, int index) {
    list->setFocus(Qt::TabFocusReason);
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

// The error dialogs open now.
QList<TErrorDialog*> OpenDialogs() {
    QList<TErrorDialog*> open;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Only visible dialogs count.
        if (auto* dialog = qobject_cast<TErrorDialog*>(widget); dialog && dialog->isVisible()) {
            open << dialog;
        }
    }
    return open;
}

// What the test saw of the dialog while the key was held.
struct HeldOverDialog {
    // This stays -1 if the timer never runs, so the check against 1 fails.
    int openAfterRepeats = -1;
    bool stillOpen = false;
};

// Once the error dialog is the active window: the key's repeats, then the count of dialogs,
// then the answer of a fresh press of the key or a click on OK; a dialog still open five
// seconds later is closed, so that a failed answer fails the test instead of hanging it.
void HoldOverTheDialog(HeldOverDialog& seen, Qt::Key key, int repeats, bool answerByClick) {
    // The key press sent after this call opens the dialog, and polling every 5 ms lets this code
    // run while the dialog is up.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=, &seen] {
        auto* dialog = qobject_cast<TErrorDialog*>(QApplication::activeModalWidget());
        // Waits until the dialog is both the modal widget and the active window, so that the
        // replayed keys reach it.
        if (dialog == nullptr || QApplication::activeWindow() != dialog) return;
        // Stopping first makes the callback run once; the timer has no parent, so it deletes
        // itself.
        timer->stop();
        timer->deleteLater();
        // The repeats and the last release finish the key that opened the dialog, and they must
        // not open a second dialog.
        for (int i = 0; i < repeats; ++i) {
            SendKey(false, key, HeldWith(key), true);
            SendKey(true, key, HeldWith(key), true);
        }
        SendKey(false, key, HeldWith(key), false);
        seen.openAfterRepeats = static_cast<int>(OpenDialogs().size());
        seen.stillOpen = dialog->isVisible();
        // A dialog that the answer failed to close is cancelled after five seconds; the shot is
        // tied to the dialog object.
        QTimer::singleShot(5000, dialog, [dialog] { dialog->CancelButton()->click(); });
        if (answerByClick) {
            QTest::mouseClick(dialog->OkButton(), Qt::LeftButton);
        } else {
            // A fresh press and release, not marked as repeats, is the keyboard answer.
            SendKey(true, key, HeldWith(key), false);
            SendKey(false, key, HeldWith(key), false);
        }
    });
    timer->start();
}

}  // namespace

// Return and Enter in a panel's field or closed list raise the click event of its button.
class EnterKeyTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void enterCases_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("answerByClick");  // the error dialog's answer
        for (std::size_t i = 0; i < std::size(cases::kEnterCases); ++i) {
            const cases::EnterCase& c = cases::kEnterCases[i];
            const std::string name(c.name);
            // Cases without an error get one row, and the answer column is unused for them.
            if (!c.error) {
                QTest::newRow(name.c_str()) << int(i) << false;
                continue;
            }
            QTest::newRow((name + ", a fresh press answers").c_str()) << int(i) << false;
            QTest::newRow((name + ", OK answers").c_str()) << int(i) << true;
        }
    }

    void enterCases() {
        QFETCH(int, index);
        QFETCH(bool, answerByClick);
        const cases::EnterCase& c = cases::kEnterCases[index];
        ui = std::make_unique<WindowUnderTest>(Separators(std::string(c.decimal).c_str()));
        auto* list = ui->Find<QComboBox>("cmbOp");
        Select(list, c.operation);
        for (const cases::TypedText& typed : c.typed) {
            if (typed.field.empty()) break;
            TypeInto(ui->Field(std::string(typed.field).c_str()), Text(typed.text));
        }
        const QString at = Text(c.at);
        auto* control = ui->Find<QWidget>(at.toLatin1().constData());
        // Typing moved the focus off the list, so it is focused again; a field must already hold
        // the focus, which the next check asserts.
        if (control == list) list->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusedControl(), at);

        const bool upper = kUpperPanel.contains(at);
        QPushButton* button = ui->Button(upper ? "btnRes1" : "btnRes2");
        QPushButton* other = ui->Button(upper ? "btnRes2" : "btnRes1");
        auto* line = ui->Find<QLabel>(upper ? "lbRes1" : "lbRes2");
        // Spies on both buttons, so the counts prove one click and that it went to the right
        // panel.
        QSignalSpy clicked(button, &QPushButton::clicked);
        QSignalSpy otherClicked(other, &QPushButton::clicked);
        const Qt::Key key = KeyOf(c.key);
        HeldOverDialog seen;
        // For an error case, the repeats and the release are sent from the timer inside the
        // dialog; otherwise they follow the press here.
        if (c.error) HoldOverTheDialog(seen, key, c.repeats, answerByClick);
        SendKey(true, key, HeldWith(key), false);
        if (!c.error) {
            for (int i = 0; i < c.repeats; ++i) {
                SendKey(false, key, HeldWith(key), true);
                SendKey(true, key, HeldWith(key), true);
            }
            SendKey(false, key, HeldWith(key), false);
        }

        QCOMPARE(clicked.count(), 1);
        QCOMPARE(otherClicked.count(), 0);
        if (c.error) {
            // Repeats of the held key must leave exactly one dialog open, and that dialog must
            // survive them.
            QCOMPARE(seen.openAfterRepeats, 1);
            QVERIFY(seen.stillOpen);
            // The dialog closes through the event loop, so the check retries.
            QTRY_VERIFY(OpenDialogs().isEmpty());
            QCOMPARE(line->text(), QString());
            // A window manager gives the window its activation back once the dialog closes.
            ui->window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(ui->window.get()));
        } else {
            QVERIFY2(ShowsCaseLine(line->text(), Text(c.line)), qPrintable(line->text()));
            // The announcer must carry the same text as the line.
            QCOMPARE(ui->window->findChild<TResultAnnouncer*>()->accessibleName(), line->text());
        }
        QCOMPARE(FocusedControl(), at);
        if (control == list) {
            QCOMPARE(list->currentText(), Text(c.shown));
            return;
        }
        TNumberField* field = ui->Field(at.toLatin1().constData());
        QCOMPARE(FieldText(field), Text(c.shown));
        // The field ends with its whole shown text selected.
        QCOMPARE(field->findChild<QLineEdit*>()->selectedText(), Text(c.shown));
    }

    // Return or Enter on a focused button presses it once, however long the key is held.
    void heldKeyPressesAFocusedButtonOnce_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::newRow("Return upper") << "btnRes1" << int(Qt::Key_Return);
        QTest::newRow("Enter lower") << "btnRes2" << int(Qt::Key_Enter);
    }

    void heldKeyPressesAFocusedButtonOnce() {
        QFETCH(QString, button);
        QFETCH(int, key);
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        QPushButton* b = ui->Button(button.toLatin1().constData());
        b->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(b, &QPushButton::clicked);
        const auto held = HeldWith(Qt::Key(key));
        SendKey(true, Qt::Key(key), held, false);
        // Four autorepeated release and press pairs stand for a held key, and they must add no
        // click.
        for (int i = 0; i < 4; ++i) {
            SendKey(false, Qt::Key(key), held, true);
            SendKey(true, Qt::Key(key), held, true);
        }
        SendKey(false, Qt::Key(key), held, false);
        QCOMPARE(clicked.count(), 1);
        // A fresh press presses it again.
        SendKey(true, Qt::Key(key), held, false);
        SendKey(false, Qt::Key(key), held, false);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(FocusedControl(), button);
    }

    // With the list open, Return closes it with the highlighted item and computes nothing.
    void returnInTheOpenListPicksOnly() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        auto* list = ui->Find<QComboBox>("cmbOp");
        list->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(ui->Button("btnRes1"), &QPushButton::clicked);
        // F4 opens the list's popup from the keyboard.
        QTest::keyClick(list, Qt::Key_F4);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        QTRY_VERIFY(!view->isVisible());
        // Return makes the highlighted item current, but the button is not clicked and the line
        // stays empty.
        QCOMPARE(list->currentIndex(), 2);
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(ui->Find<QLabel>("lbRes1")->text(), QString());
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(EnterKeyTest)

#include "EnterKeyTest.moc"
