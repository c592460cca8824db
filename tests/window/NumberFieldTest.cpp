#include <QClipboard>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include "tests/window/WindowTestSupport.h"
#include "window/TApplication.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

void AddSeparatorColumns() {
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
}

platform::NumberSeparators FetchSeparators() {
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);
    return {complex::DecimalSeparator(decimal.toStdString()), thousands.toStdString()};
}

// Clicks the up or down arrow button of a field with the mouse.
void ClickArrow(TNumberField* field, QStyle::SubControl arrow) {
    QStyleOptionSpinBox option;
    option.initFrom(field);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect rect = field->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, field);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, rect.center());
}

}  // namespace

// The rules of the numeric fields, with "." and "," as the regional separator.
class NumberFieldTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { ui.reset(); }

    void typing_data() {
        AddSeparatorColumns();
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "."
                               << ""
                               << "numAbs1"
                               << "1.5"
                               << "1.5" << 1.5;
        QTest::newRow("comma typed in point locale") << "."
                                                     << ""
                                                     << "numAbs1"
                                                     << "1,5"
                                                     << "1.5" << 1.5;
        QTest::newRow("point typed in comma locale") << ","
                                                     << ""
                                                     << "numAbs1"
                                                     << "1.5"
                                                     << "1,5" << 1.5;
        QTest::newRow("comma") << ","
                               << "."
                               << "numAbs1"
                               << "2,25"
                               << "2,25" << 2.25;
        QTest::newRow("letters ignored") << "."
                                         << ""
                                         << "numAbs1"
                                         << "1a2b"
                                         << "12" << 12.0;
        QTest::newRow("exponent not typed") << "."
                                            << ""
                                            << "numAbs1"
                                            << "1e3"
                                            << "13" << 13.0;
        QTest::newRow("blank ignored") << "."
                                       << ""
                                       << "numAbs1"
                                       << " 4"
                                       << "4" << 4.0;
        QTest::newRow("signs accepted") << "."
                                        << ""
                                        << "numArg1"
                                        << "-1"
                                        << "-1" << -1.0;
        QTest::newRow("plus accepted") << "."
                                       << ""
                                       << "numArg1"
                                       << "+1"
                                       << "+1" << 1.0;
        // The value follows the text at once, limited, while the text stays as typed.
        QTest::newRow("above maximum kept as typed") << "."
                                                     << ""
                                                     << "numArg1"
                                                     << "5"
                                                     << "5" << 3.15;
        QTest::newRow("below minimum kept as typed") << "."
                                                     << ""
                                                     << "numAbs1"
                                                     << "-7"
                                                     << "-7" << 0.0;
        QTest::newRow("integer refuses point") << "."
                                               << ""
                                               << "numN"
                                               << "2.5"
                                               << "25" << 25.0;
        QTest::newRow("integer refuses comma") << ","
                                               << ""
                                               << "numK"
                                               << "3,7"
                                               << "37" << 37.0;
        QTest::newRow("integer above maximum") << "."
                                               << ""
                                               << "numN"
                                               << "250000"
                                               << "250000" << 100000.0;
    }

    void typing() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, value);
        ui = std::make_unique<WindowUnderTest>(FetchSeparators());
        TNumberField* f = ui->Field(field.toLatin1().constData());
        TypeInto(f, keys);
        QCOMPARE(FieldText(f), shown);
        QCOMPARE(f->Value(), value);
    }

    void notANumberKeepsValue_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("empty") << "";
        QTest::newRow("lone minus") << "-";
        QTest::newRow("lone plus") << "+";
        QTest::newRow("lone separator") << ".";
        QTest::newRow("sign and separator") << "-.";
    }

    void notANumberKeepsValue() {
        QFETCH(QString, keys);
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* f = ui->Field("numAbs1");
        TypeInto(f, QStringLiteral("2.5"));
        QCOMPARE(f->Value(), 2.5);
        TypeInto(f, keys);
        QCOMPARE(f->Value(), 2.5);
        // Leaving the field shows the kept value again.
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QCOMPARE(FieldText(f), QStringLiteral("2.500"));
    }

    void pasting_data() {
        AddSeparatorColumns();
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<double>("value");
        QTest::newRow("exponent") << "."
                                  << ""
                                  << "numAbs1"
                                  << "1e3" << 1000.0;
        QTest::newRow("leading blanks") << "."
                                        << ""
                                        << "numAbs1"
                                        << "  \t7" << 7.0;
        QTest::newRow("huge exponent") << "."
                                       << ""
                                       << "numAbs1"
                                       << "1e99999" << 1000000.0;
        QTest::newRow("tiny exponent") << "."
                                       << ""
                                       << "numArg1"
                                       << "-1e-99999" << 0.0;
        QTest::newRow("longest text of digits") << "."
                                                << ""
                                                << "numAbs1" << QString(1000, u'9') << 1000000.0;
        QTest::newRow("separator into integer") << ","
                                                << ""
                                                << "numN"
                                                << "2,5" << 2.5;
        QTest::newRow("point in comma locale") << ","
                                               << "."
                                               << "numAbs1"
                                               << "2.5" << 3.0;
        QTest::newRow("thousands separator") << ","
                                             << "."
                                             << "numAbs1"
                                             << "1.000" << 3.0;
        QTest::newRow("thousands nbsp") << ","
                                        << "\u00a0"
                                        << "numAbs1"
                                        << "1\u00a0000" << 3.0;
        QTest::newRow("letters") << "."
                                 << ""
                                 << "numAbs1"
                                 << "abc" << 3.0;
    }

    void pasting() {
        QFETCH(QString, field);
        QFETCH(QString, pasted);
        QFETCH(double, value);
        ui = std::make_unique<WindowUnderTest>(FetchSeparators());
        TNumberField* f = ui->Field(field.toLatin1().constData());
        // A value of 3 first, so that a text which is no number visibly keeps it.
        TypeInto(f, QStringLiteral("3"));
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        // Pasted text is not filtered, and is not rewritten while the field has the focus.
        QCOMPARE(FieldText(f), pasted);
        QCOMPARE(f->Value(), value);
    }

    void overlongPasteIsRefusedWhole_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("selectAll");  // otherwise appended to the "3"
        QTest::addColumn<int>("how");         // 0 Ctrl+V, 1 Shift+Insert, 2 the paste slot
        QTest::addColumn<QString>("shown");
        const QString longest(1000, u'7');
        QTest::newRow("one too many") << 1001 << true << 0 << "3";
        QTest::newRow("five megabytes") << (5 << 20) << true << 0 << "3";
        QTest::newRow("appended beyond") << 1000 << false << 0 << "3";
        QTest::newRow("shift insert") << 1001 << true << 1 << "3";
        QTest::newRow("context menu slot") << 1001 << true << 2 << "3";
        QTest::newRow("longest fits") << 1000 << true << 0 << longest;
        QTest::newRow("appended fits") << 999 << false << 0 << "3" + longest.left(999);
    }

    void overlongPasteIsRefusedWhole() {
        QFETCH(int, length);
        QFETCH(bool, selectAll);
        QFETCH(int, how);
        QFETCH(QString, shown);
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* f = ui->Field("numAbs1");
        TypeInto(f, QStringLiteral("3"));
        QApplication::clipboard()->setText(QString(length, u'7'));
        if (selectAll) QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        if (how == 0) QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        if (how == 1) QTest::keyClick(f, Qt::Key_Insert, Qt::ShiftModifier);
        if (how == 2) f->findChild<QLineEdit*>()->paste();
        // Never cut: a cut paste would be another number.
        QCOMPARE(FieldText(f), shown);
        QCOMPARE(f->Value(), shown == "3" ? 3.0 : 1000000.0);
    }

    void typingStopsAtTheLimit() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* f = ui->Field("numAbs1");
        TypeInto(f, QString(998, u'1'));
        QTest::keyClicks(f, QStringLiteral("2345"));
        QCOMPARE(FieldText(f), QString(998, u'1') + "23");
        // Over a selection a typed character still replaces it.
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, QStringLiteral("5"));
        QCOMPARE(FieldText(f), QStringLiteral("5"));
        QCOMPARE(f->Value(), 5.0);
    }

    void integerValueRoundsHalfToEven_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("value");
        QTest::newRow("half down to even") << "2.5" << 2;
        QTest::newRow("half up to even") << "3.5" << 4;
        QTest::newRow("below half") << "3.49" << 3;
    }

    void integerValueRoundsHalfToEven() {
        QFETCH(QString, pasted);
        QFETCH(int, value);
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* f = ui->Field("numN");
        QApplication::clipboard()->setText(pasted);
        QTest::mouseClick(f->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f->IntValue(), value);
        // After the rewrite without decimals the value is whole and the same.
        QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
        QCOMPARE(FieldText(f), QString::number(value));
        QCOMPARE(f->Value(), double(value));
    }

    void focusOutRewrites_data() {
        AddSeparatorColumns();
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("argument above range") << "."
                                              << ""
                                              << "numArg1"
                                              << "5"
                                              << "3.150" << 3.15;
        QTest::newRow("argument above range comma") << ","
                                                    << ""
                                                    << "numArg1"
                                                    << "5"
                                                    << "3,150" << 3.15;
        QTest::newRow("negative modulus") << "."
                                          << ""
                                          << "numAbs1"
                                          << "-7"
                                          << "0.000" << 0.0;
        QTest::newRow("negative modulus comma") << ","
                                                << ""
                                                << "numAbs3"
                                                << "-7"
                                                << "0,000" << 0.0;
        QTest::newRow("more decimals snap") << "."
                                            << ""
                                            << "numAbs2"
                                            << "1.23456"
                                            << "1.235" << 1.235;
        QTest::newRow("empty shows previous") << "."
                                              << ""
                                              << "numN"
                                              << ""
                                              << "2" << 2.0;
        QTest::newRow("degree zero") << "."
                                     << ""
                                     << "numN"
                                     << "0"
                                     << "1" << 1.0;
        QTest::newRow("degree negative") << "."
                                         << ""
                                         << "numN"
                                         << "-5"
                                         << "1" << 1.0;
        QTest::newRow("degree too large") << "."
                                          << ""
                                          << "numN"
                                          << "250000"
                                          << "100000" << 100000.0;
        QTest::newRow("same text untouched") << "."
                                             << ""
                                             << "numK"
                                             << "3"
                                             << "3" << 3.0;
    }

    void focusOutRewrites() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(double, value);
        ui = std::make_unique<WindowUnderTest>(FetchSeparators());
        TNumberField* f = ui->Field(field.toLatin1().constData());
        TypeInto(f, keys);
        // Pressing a button with the mouse moves the focus to it first.
        QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
        QCOMPARE(FocusedControl(), QStringLiteral("btnRes2"));
        QCOMPARE(FieldText(f), shown);
        QCOMPARE(f->Value(), value);
    }

    void tabLeavesAndRewrites() {
        ui = std::make_unique<WindowUnderTest>(Separators(","));
        TNumberField* f = ui->Field("numArg1");
        TypeInto(f, QStringLiteral("-9"));
        QTest::keyClick(f, Qt::Key_Tab);
        QCOMPARE(FocusedControl(), QStringLiteral("numArg2"));
        QCOMPARE(FieldText(f), QStringLiteral("-3,150"));
        QCOMPARE(f->Value(), -3.15);
    }

    void stepping_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");  // typed first; empty keeps the initial text
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("mouse");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("up key from 0") << "numAbs1"
                                       << "" << true << false << "0.001" << 0.001;
        QTest::newRow("up arrow from 0") << "numAbs1"
                                         << "" << true << true << "0.001" << 0.001;
        QTest::newRow("down key at 0") << "numAbs1"
                                       << "" << false << false << "0.000" << 0.0;
        QTest::newRow("down arrow at 0") << "numAbs1"
                                         << "" << false << true << "0.000" << 0.0;
        QTest::newRow("up key at 3.15") << "numArg1"
                                        << "3.15" << true << false << "3.150" << 3.15;
        QTest::newRow("up arrow at 3.15") << "numArg1"
                                          << "3.15" << true << true << "3.150" << 3.15;
        // The typed text is above the range; the step starts from the limited value.
        QTest::newRow("down from typed 5") << "numArg1"
                                           << "5" << false << false << "3.149" << 3.149;
        QTest::newRow("integer up") << "numN"
                                    << "" << true << false << "3" << 3.0;
        QTest::newRow("integer up arrow") << "numN"
                                          << "" << true << true << "3" << 3.0;
        QTest::newRow("integer down at minimum") << "numK"
                                                 << "" << false << true << "0" << 0.0;
        QTest::newRow("integer down to minimum") << "numN"
                                                 << "-3" << false << false << "1" << 1.0;
    }

    void stepping() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(bool, up);
        QFETCH(bool, mouse);
        QFETCH(QString, shown);
        QFETCH(double, value);
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* f = ui->Field(field.toLatin1().constData());
        if (!keys.isEmpty()) TypeInto(f, keys);
        if (mouse) {
            ClickArrow(f, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
        } else {
            f->setFocus();
            QTest::keyClick(f, up ? Qt::Key_Up : Qt::Key_Down);
        }
        QCOMPARE(FieldText(f), shown);
        QVERIFY2(qAbs(f->Value() - value) < 1e-12,
                 qPrintable(QString::number(f->Value(), 'g', 17)));
    }

    void textNotFromCLocale() {
        // Qt has set the C library's locale from the environment; a comma locale there must
        // change nothing that the fields show or read.
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) QSKIP("de_DE.UTF-8 is not installed");
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* f = ui->Field("numAbs1");
        TypeInto(f, QStringLiteral("1.5"));
        QCOMPARE(f->Value(), 1.5);
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QCOMPARE(FieldText(f), QStringLiteral("1.500"));
        std::setlocale(LC_ALL, "C");
    }

  private:
    std::unique_ptr<WindowUnderTest> ui;
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    NumberFieldTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "NumberFieldTest.moc"
