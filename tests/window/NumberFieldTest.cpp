#include <QClipboard>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

#include "tests/cases/FieldCases.h"
#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// The control that Tab moves the focus to from each field.
QString NextByTab(const QString& field) {
    const QStringList order = DesignedTabOrder();
    return order.value(order.indexOf(field) + 1);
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

// The C library's locale set for a scope, and the one before put back at its end, also when a
// failed check returns early: a comma locale left set would change the tests after it.
class ScopedCLocale {
  public:
    explicit ScopedCLocale(const char* name)
        : before(std::setlocale(LC_ALL, nullptr)), set(std::setlocale(LC_ALL, name) != nullptr) {}
    ~ScopedCLocale() { std::setlocale(LC_ALL, before.c_str()); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

    bool IsSet() const { return set; }

  private:
    std::string before;
    bool set;
};

}  // namespace

// The rules of the numeric fields, with real key and mouse events on the window.
class NumberFieldTest : public WindowTestCase {
    Q_OBJECT

  protected:
    // A refused paste's tip, which goes by itself after some seconds.
    void TearDown() override { QToolTip::hideText(); }

  private slots:

    // The table of field cases; one that steps or leaves the field runs with the Up and Down
    // keys and Tab, and again with a click on an arrow and on a button.
    void fieldCases_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("mouse");
        for (std::size_t i = 0; i < std::size(cases::kFieldCases); ++i) {
            const cases::FieldCase& c = cases::kFieldCases[i];
            const QString name = Text(c.name);
            if (c.steps == 0 && !c.left) {
                QTest::newRow(qPrintable(name)) << int(i) << false;
                continue;
            }
            QTest::newRow(qPrintable(name + ", keyboard")) << int(i) << false;
            QTest::newRow(qPrintable(name + ", mouse")) << int(i) << true;
        }
    }

    void fieldCases() {
        QFETCH(int, index);
        QFETCH(bool, mouse);
        const cases::FieldCase& c = cases::kFieldCases[index];
        ui = std::make_unique<WindowUnderTest>(platform::NumberSeparators{
            complex::DecimalSeparator(std::string(c.decimal)), std::string(c.thousands)});
        const QString name = Text(c.field);
        TNumberField* f = ui->Field(name.toLatin1().constData());
        if (!c.before.empty()) TypeInto(f, Text(c.before));
        if (c.entry == cases::Entry::kTyped) TypeInto(f, Text(c.input));
        if (c.entry == cases::Entry::kPasted) {
            QApplication::clipboard()->setText(Text(c.input));
            QTest::mouseClick(f->findChild<QLineEdit*>(), Qt::LeftButton);
            QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
        }
        const bool up = c.steps > 0;
        for (int i = 0; i < std::abs(c.steps); ++i) {
            if (mouse) {
                ClickArrow(f, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown);
            } else {
                f->setFocus();
                QTest::keyClick(f, up ? Qt::Key_Up : Qt::Key_Down);
            }
        }

        QCOMPARE(FieldText(f), Text(c.then.shown));
        QVERIFY2(qAbs(f->Value() - c.then.value) <= cases::ValueTolerance(c),
                 qPrintable(QString::number(f->Value(), 'g', 17)));
        if (c.integer) QCOMPARE(f->IntValue(), *c.integer);
        if (!c.left) return;
        if (mouse) {
            // Pressing a button with the mouse moves the focus to it first.
            QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
            QCOMPARE(FocusedControl(), QStringLiteral("btnRes2"));
        } else {
            QTest::keyClick(f, Qt::Key_Tab);
            QCOMPARE(FocusedControl(), NextByTab(name));
        }
        QCOMPARE(FieldText(f), Text(c.left->shown));
        QVERIFY2(f->Value() == c.left->value, qPrintable(QString::number(f->Value(), 'g', 17)));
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

    void textNotFromCLocale() {
        // Qt has set the C library's locale from the environment; a comma locale there must
        // change nothing that the fields show or read.
        const ScopedCLocale comma("de_DE.UTF-8");
        if (!comma.IsSet()) QSKIP("de_DE.UTF-8 is not installed");
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* f = ui->Field("numAbs1");
        TypeInto(f, QStringLiteral("1.5"));
        QCOMPARE(f->Value(), 1.5);
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QCOMPARE(FieldText(f), QStringLiteral("1.500"));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(NumberFieldTest)

#include "NumberFieldTest.moc"
