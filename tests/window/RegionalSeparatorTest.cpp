/*
 * Checks which decimal separator the window's fields and result lines use. A window starts in the
 * separator it is given, and a LocaleChange event makes later reads, rewrites and results use the
 * current settings, while text already shown stays as it is. Most tests change
 * ui->settings.separators and send the event by hand. One builds a real TWindow from regional
 * settings read from the environment and changes LC_ALL before the event. TearDown clears LC_ALL
 * and puts a default DecimalSeparator back as the current one, so each test starts from the same
 * state.
 */
#include <locale.h>
#include <stdlib.h>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QTest>

#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// Sent synchronously, so the window has handled the change before the next check runs.
void SendLocaleChange(QWidget* window) {
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(window, &change);
}

// Uses newlocale rather than setlocale, so the process's own locale is never changed; the locale
// object is freed at once.
bool LocaleInstalled(const char* name) {
    locale_t locale = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) return false;
    freelocale(locale);
    return true;
}

}  // namespace

// The regional separator: read at start-up, read again on the settings-change notification.
class RegionalSeparatorTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    // Every field's start value, with its decimals, in the separator of the start.
    void startUpSeparator_data() {
        QTest::addColumn<QString>("decimal");
        QTest::newRow("point") << ".";
        QTest::newRow("comma") << ",";
        QTest::newRow("arabic") << "\u066b";
    }

    void startUpSeparator() {
        QFETCH(QString, decimal);
        // Passed as UTF-8 bytes, so a separator outside ASCII reaches Separators whole.
        ui = std::make_unique<WindowUnderTest>(Separators(decimal.toUtf8().constData()));
        for (const cases::DesignedControl& c : cases::kDesignedControls) {
            if (IsField(c)) QCOMPARE(FieldText(ui->Field(c.name)), DesignedStartText(c, decimal));
        }
    }

    void rereadOnSettingsChange() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* modulus = ui->Field("numAbs1");
        TypeInto(modulus, QStringLiteral("1.5"));
        TypeInto(ui->Field("numAbs2"), QStringLiteral("1"));
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        auto* result = ui->Find<QLabel>("lbRes1");
        // The line computed with the point separator; later checks show the event leaves this text
        // unchanged.
        QCOMPARE(result->text(), QStringLiteral("2.5+0i = 2.5*(cos(0) + sin(0))"));

        // Only the settings object changes here; the window learns of it when the event arrives.
        ui->settings.separators = Separators(",", ".");
        SendLocaleChange(ui->window.get());
        // No text shown is redone: neither the fields nor the result line.
        QCOMPARE(FieldText(modulus), QStringLiteral("1.500"));
        // The event alone has switched the shared current separator.
        QCOMPARE(complex::CurrentDecimalSeparator(), complex::DecimalSeparator(","));
        QCOMPARE(result->text(), QStringLiteral("2.5+0i = 2.5*(cos(0) + sin(0))"));
        // The fields read with the new separator, and refuse the new thousands separator.
        TypeInto(modulus, QStringLiteral("2,25"));
        QCOMPARE(modulus->Value(), 2.25);
        TNumberField* other = ui->Field("numAbs2");
        TypeInto(other, QStringLiteral("3"));
        // Focus loss is a rewrite: the new separator from here on.
        QCOMPARE(FieldText(modulus), QStringLiteral("2,250"));
        // "1.000" contains the new thousands separator, so the paste is refused whole and the
        // field keeps 3.
        QApplication::clipboard()->setText(QStringLiteral("1.000"));
        QTest::keyClick(other, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(other->Value(), 3.0);
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        // The sum 2.25 + 3 = 5.25, printed with the comma now in force.
        QCOMPARE(result->text(), QStringLiteral("5,25+0i = 5,25*(cos(0) + sin(0))"));

        ui->settings.separators = Separators(".");
        SendLocaleChange(ui->window.get());
        // Back to the point: the field keeps its comma text until something rewrites it.
        QCOMPARE(FieldText(modulus), QStringLiteral("2,250"));
        // An arrow is a rewrite too.
        QTest::mouseClick(modulus->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::keyClick(modulus, Qt::Key_Up);
        // The Up key steps 2.250 by 0.001 to 2.251 and writes it with the point.
        QCOMPARE(FieldText(modulus), QStringLiteral("2.251"));
    }

    void settingsChangeWhileTyping() {
        // A theme or accent change sends the same notification while the user types.
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* modulus = ui->Field("numAbs3");
        TypeInto(modulus, QStringLiteral("12"));
        // The event arrives between two keystrokes; the text "123" and the caret at 3 show that
        // neither was reset.
        SendLocaleChange(ui->window.get());
        QTest::keyClicks(modulus, QStringLiteral("3"));
        QCOMPARE(FieldText(modulus), QStringLiteral("123"));
        QCOMPARE(modulus->findChild<QLineEdit*>()->cursorPosition(), 3);
        QCOMPARE(modulus->Value(), 123.0);
    }

    void realLocaleFromEnvironment_data() {
        QTest::addColumn<QString>("locale");
        QTest::newRow("de_DE") << "de_DE.UTF-8";
        QTest::newRow("ru_RU") << "ru_RU.UTF-8";
    }

    void realLocaleFromEnvironment() {
        QFETCH(QString, locale);
        const QByteArray name = locale.toLatin1();
        if (!LocaleInstalled(name.constData())) QSKIP("locale not installed (tools/setup.sh)");
        // With LC_ALL set to C, the settings read at start give the point separator, so the field
        // shows "0.000".
        setenv("LC_ALL", "C", 1);
        const std::unique_ptr<platform::RegionalSettings> settings =
            platform::CreateRegionalSettings();
        TWindow window(*settings, form::StartUp(*settings));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* modulus = window.findChild<TNumberField*>(QStringLiteral("numAbs3"));
        QCOMPARE(FieldText(modulus), QStringLiteral("0.000"));

        // The user switches the region: the window hears of it and reads the separator again.
        setenv("LC_ALL", name.constData(), 1);
        // The new LC_ALL takes effect only when this event makes the settings be read again.
        SendLocaleChange(&window);
        QCOMPARE(FieldText(modulus), QStringLiteral("0.000"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnRes1")),
                          Qt::LeftButton);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbRes1"))->text(),
                 QStringLiteral("0+0i = 0*(cos(-1,5707963267949) + sin(-1,5707963267949))"));
        // The field's next rewrite, its focus loss, shows the new separator.
        QTest::mouseClick(modulus->findChild<QLineEdit*>(), Qt::LeftButton);
        // Clicking the button takes the focus from the field, and losing focus rewrites its text
        // in the new separator.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnRes2")),
                          Qt::LeftButton);
        QCOMPARE(FieldText(modulus), QStringLiteral("0,000"));
    }

  private:
    // Runs even after a failed check, so a changed LC_ALL or separator cannot leak into the next
    // test.
    void TearDown() override {
        unsetenv("LC_ALL");
        complex::SetCurrentDecimalSeparator(complex::DecimalSeparator());
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(RegionalSeparatorTest)

#include "RegionalSeparatorTest.moc"
