/*
 * Checks the keyboard on the window's buttons and fields, each test row on a fresh window with "."
 * as separator. Buttons are watched through QSignalSpy on clicked and fields through FieldText.
 * Keys go in either with QTest::keyClick or with Press, which sends a press and a release carrying
 * explicit text and modifiers. The tests cover Return, Enter and Space on a focused button, and
 * Return in a field pressing its own panel's button. They also cover characters filtered under
 * held modifiers, and an Alt shortcut and Ctrl editing keys still working in a field.
 */
#include <QLabel>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// A key as the platform delivers it: with its character and the modifiers held.
void Press(QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers held) {
    // The text goes with both events, so the field gets the character even when the key code is
    // Key_unknown.
    QTest::sendKeyEvent(QTest::Press, target, key, text, held);
    QTest::sendKeyEvent(QTest::Release, target, key, text, held);
}

}  // namespace

// The keyboard on the buttons and in the fields, with modifiers held.
class KeyboardTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    // QtTest runs init before each test function and each of its data rows, so every row starts
    // from the designed window.
    void init() { ui = std::make_unique<WindowUnderTest>(Separators(".")); }

    void keysPressFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("held");
        QTest::newRow("Return upper") << "btnRes1" << int(Qt::Key_Return) << int(Qt::NoModifier);
        // Enter is the keypad's key, hence KeypadModifier with it.
        QTest::newRow("Enter upper") << "btnRes1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space upper") << "btnRes1" << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return lower") << "btnRes2" << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Enter lower") << "btnRes2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }

    void keysPressFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, held);
        QPushButton* b = ui->Button(button.toLatin1().constData());
        // Each button writes into its own result line; a non-empty line afterwards shows that the
        // click ran the calculation.
        const auto* line = ui->Find<QLabel>(button == "btnRes1" ? "lbRes1" : "lbRes2");
        b->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(b, &QPushButton::clicked);
        QTest::keyClick(b, Qt::Key(key), Qt::KeyboardModifiers(held));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(!line->text().isEmpty());
    }

    // Return in a field presses its own panel's button, never the other one.
    void returnInFieldPressesItsPanelsButton_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("other");
        QTest::newRow("upper") << "numArg2"
                               << "btnRes1"
                               << "btnRes2";
        QTest::newRow("lower") << "numArg3"
                               << "btnRes2"
                               << "btnRes1";
    }

    void returnInFieldPressesItsPanelsButton() {
        QFETCH(QString, field);
        QFETCH(QString, pressed);
        QFETCH(QString, other);
        TNumberField* f = ui->Field(field.toLatin1().constData());
        // The field gets a value before Return, so the press acts on typed input.
        TypeInto(f, QStringLiteral("2"));
        QSignalSpy clicked(ui->Button(pressed.toLatin1().constData()), &QPushButton::clicked);
        // Spying on the other panel's button proves Return went to one button only.
        QSignalSpy otherClicked(ui->Button(other.toLatin1().constData()), &QPushButton::clicked);
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(otherClicked.count(), 0);
    }

    // Characters typed with AltGr (a level shift on X11, Ctrl+Alt on Windows) held pass the
    // field's filter as if typed alone; with Alt or Meta held they are no typing at all.
    void heldModifiersStillFilter_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("typed");  // one key per character
        QTest::addColumn<QString>("shown");
        // AltGr is given in both of the forms the comment above names, as its platform reports it.
        const int alt = Qt::AltModifier;
        const int altGrX11 = Qt::GroupSwitchModifier;
        const int altGrWindows = Qt::ControlModifier | Qt::AltModifier;
        // With Alt held the expected text is empty: none of the characters may arrive, digits
        // included.
        QTest::newRow("Alt letters") << "numAbs1" << alt << "a1x"
                                     << "";
        QTest::newRow("Alt exponent") << "numAbs1" << alt << "1e3"
                                      << "";
        QTest::newRow("Alt digit") << "numAbs1" << alt << "5"
                                   << "";
        QTest::newRow("Alt comma") << "numAbs1" << alt << "2,5"
                                   << "";
        QTest::newRow("Alt separator in integer") << "numN" << alt << "2.5"
                                                  << "";
        // Under AltGr the filter still applies: the digit stays and the euro sign is dropped,
        // leaving "1".
        QTest::newRow("AltGr X11 euro") << "numArg1" << altGrX11 << "1\u20ac"
                                        << "1";
        QTest::newRow("AltGr X11 digit") << "numArg1" << altGrX11 << "-7"
                                         << "-7";
        QTest::newRow("AltGr Windows letter") << "numAbs2" << altGrWindows << "4e@"
                                              << "4";
        QTest::newRow("Meta letter") << "numK" << int(Qt::MetaModifier) << "3q"
                                     << "";
        QTest::newRow("Shift Alt letter") << "numAbs3" << int(alt | Qt::ShiftModifier) << "E8"
                                          << "";
    }

    void heldModifiersStillFilter() {
        QFETCH(QString, field);
        QFETCH(int, held);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TNumberField* f = ui->Field(field.toLatin1().constData());
        // Typing "0" then Backspace leaves the field empty with the focus in it, so shown holds
        // only what these keys add.
        TypeInto(f, QStringLiteral("0"));
        QTest::keyClick(f, Qt::Key_Backspace);
        for (QChar c : typed) {
            // A letter or digit gets the key code of its upper-case character (Qt::Key_A is 'A'),
            // so 'e' gives Key_E; any other character, such as '@', gets Key_unknown and arrives
            // through its text alone.
            const Qt::Key key =
                c.isLetterOrNumber() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            Press(f, key, QString(c), Qt::KeyboardModifiers(held));
        }
        QCOMPARE(FieldText(f), shown);
    }

    // A shortcut with a meaning still reaches its action, and Ctrl keys still edit.
    void shortcutsKeepWorking() {
        TNumberField* f = ui->Field("numAbs1");
        // The shortcut is made on the window for this test only.
        QShortcut shortcut(QKeySequence(Qt::ALT | Qt::Key_X), ui->window.get());
        QSignalSpy activated(&shortcut, &QShortcut::activated);
        TypeInto(f, QStringLiteral("12"));
        // Alt+X fires the shortcut once and types no "x", so the text stays "12".
        QTest::keyClick(f, Qt::Key_X, Qt::AltModifier);
        QCOMPARE(activated.count(), 1);
        QCOMPARE(FieldText(f), QStringLiteral("12"));
        // Ctrl+A then a typed digit replaces all; Ctrl+Z undoes it.
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, QStringLiteral("7"));
        QCOMPARE(FieldText(f), QStringLiteral("7"));
        QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(FieldText(f), QStringLiteral("12"));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(KeyboardTest)

#include "KeyboardTest.moc"
