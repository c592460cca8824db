#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "tests/cases/AccessibleValueCases.h"
#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// Names of the notifications that appear while it filters the application's events. Qt tells a
// screen reader of every widget that is shown; that part is the screen-reader stage's.
class NotificationRecorder : public QObject {
  public:
    NotificationRecorder() { qApp->installEventFilter(this); }
    ~NotificationRecorder() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
            if (accessible != nullptr && accessible->role() == QAccessible::Notification) {
                shown.append(accessible->text(QAccessible::Name));
            }
        }
        return false;
    }

    QStringList shown;
};

QString AccessibleText(QWidget* widget, QAccessible::Text kind) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(kind) : QStringLiteral("<none>");
}

}  // namespace

// What a screen reader is told about each control.
class AccessibilityTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void init() { ui = std::make_unique<WindowUnderTest>(Separators(".")); }

    // Every control but the list, whose name is its label's (below): the designed name, or a
    // label's caption, which is also no name at all for a result line before its first line.
    void namesAndDescriptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        for (const cases::DesignedControl& c : cases::kDesignedControls) {
            if (c.kind == cases::Kind::kList) continue;
            const QString name = Text(c.accessibleName.empty() ? c.caption : c.accessibleName);
            QTest::newRow(qPrintable(Text(c.name)))
                << Text(c.name) << name << Text(c.accessibleDescription);
        }
    }

    void namesAndDescriptions() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QWidget* widget = ui->Find<QWidget>(control.toStdString());
        QCOMPARE(AccessibleText(widget, QAccessible::Name), name);
        QCOMPARE(AccessibleText(widget, QAccessible::Description), description);
    }

    // A button's name for a screen reader is not its caption, which stays as designed.
    void visibleCaptionsUnchanged() {
        for (const cases::DesignedControl& c : cases::kDesignedControls) {
            if (c.kind != cases::Kind::kButton) continue;
            QCOMPARE(ui->Button(c.name)->text(), Text(c.caption));
        }
    }

    // Qt on Linux names a list after its current item; a screen reader names it after the
    // caption that labels it, and reads the item as its value.
    void listIsLabelledByItsCaption() {
        const cases::DesignedControl& designed = Designed("cmbOp");
        // The label whose caption is the list's designed name.
        std::string_view caption;
        for (const cases::DesignedControl& c : cases::kDesignedControls) {
            if (c.kind == cases::Kind::kLabel && c.caption == designed.accessibleName) {
                caption = c.name;
            }
        }
        QVERIFY(!caption.empty());
        auto* list = ui->Find<QComboBox>(designed.name);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(accessible->role(), QAccessible::ComboBox);
        const auto labels = accessible->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), static_cast<QObject*>(ui->Find<QLabel>(caption)));
        QCOMPARE(labels.first().first->text(QAccessible::Name), Text(designed.accessibleName));
        QCOMPARE(AccessibleText(list, QAccessible::Description),
                 Text(designed.accessibleDescription));
        const QStringList items = DesignedItems(designed);
        QCOMPARE(AccessibleText(list, QAccessible::Value), items[0]);
        // Orca reads the current item of a combo box from its text.
        QAccessibleTextInterface* shown = accessible->textInterface();
        QVERIFY(shown != nullptr);
        QCOMPARE(shown->text(0, shown->characterCount()), items[0]);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(AccessibleText(list, QAccessible::Value), items[2]);
        QCOMPARE(shown->text(0, shown->characterCount()), items[2]);
        QVERIFY(accessible->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::showMenuAction()));
        // The other controls are labelled by nothing: their names are their own.
        for (const char* field : {"numAbs1", "numN"}) {
            QAccessibleInterface* other = QAccessible::queryAccessibleInterface(ui->Field(field));
            QVERIFY(other->relations(QAccessible::Label).isEmpty());
        }
    }

    void resultNameFollowsText_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("line");
        QTest::newRow("upper") << "btnRes1"
                               << "lbRes1"
                               << "0+0i = 0*(cos(-1.5707963267949) + sin(-1.5707963267949))";
        QTest::newRow("lower") << "btnRes2"
                               << "lbRes2"
                               << "0+0i = 0*(cos(0) + sin(0))";
    }

    void resultNameFollowsText() {
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, line);
        QWidget* result = ui->Find<QLabel>(label.toLatin1().constData());
        QCOMPARE(AccessibleText(result, QAccessible::Name), QString());
        QTest::mouseClick(ui->Button(button.toLatin1().constData()), Qt::LeftButton);
        QCOMPARE(AccessibleText(result, QAccessible::Name), line);
    }

    void resultsSelectableButNoTabStop_data() {
        QTest::addColumn<QString>("label");
        QTest::newRow("lbRes1") << "lbRes1";
        QTest::newRow("lbRes2") << "lbRes2";
    }

    void resultsSelectableButNoTabStop() {
        QFETCH(QString, label);
        auto* result = ui->Find<QLabel>(label.toLatin1().constData());
        QVERIFY(result->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(!(result->focusPolicy() & Qt::TabFocus));
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
        // A drag over the line selects it, ready to be copied.
        const QPoint from(1, result->height() / 2);
        const QPoint to(result->width() - 1, result->height() / 2);
        QTest::mousePress(result, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, result->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(result, &move);
        QTest::mouseRelease(result, Qt::LeftButton, {}, to);
        QVERIFY(result->hasSelectedText());
        QVERIFY(result->text().startsWith(result->selectedText().left(4)));
    }

    // The value after typing, and the designed range and step.
    void fieldsReportValueAndRange_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::newRow("numAbs1") << "numAbs1"
                                 << "2.5" << 2.5;
        QTest::newRow("numArg2 limited") << "numArg2"
                                         << "-9" << -3.15;
        QTest::newRow("numN") << "numN"
                              << "12" << 12.0;
        QTest::newRow("numK untouched") << "numK"
                                        << "" << 0.0;
    }

    void fieldsReportValueAndRange() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, value);
        const cases::Range& range = Designed(field.toStdString()).range;
        TNumberField* f = ui->Field(field.toStdString());
        if (!typed.isEmpty()) TypeInto(f, typed);
        QAccessibleValueInterface* reported =
            QAccessible::queryAccessibleInterface(f)->valueInterface();
        QVERIFY(reported != nullptr);
        QCOMPARE(reported->currentValue().toDouble(), value);
        QCOMPARE(reported->minimumValue().toDouble(), range.minimum);
        QCOMPARE(reported->maximumValue().toDouble(), range.maximum);
        QCOMPARE(reported->minimumStepSize().toDouble(), range.step);
    }

    // The value a screen reader is given has the field's decimals, as the field shows it.
    void fieldValueHasItsDecimals_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(cases::kAccessibleValueCases); ++i) {
            QTest::newRow(cases::kAccessibleValueCases[i].name.data()) << static_cast<int>(i);
        }
    }

    void fieldValueHasItsDecimals() {
        QFETCH(int, row);
        const cases::AccessibleValueCase& c = cases::kAccessibleValueCases[row];
        ui.reset();
        ui = std::make_unique<WindowUnderTest>(Separators(c.decimal.data()));
        TNumberField* f = ui->Field(c.field);
        if (!c.typed.empty()) {
            TypeInto(f, Text(c.typed));
            QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
        }
        if (c.steps != 0) QTest::mouseClick(f->findChild<QLineEdit*>(), Qt::LeftButton);
        for (int i = 0; i < std::abs(c.steps); ++i) {
            QTest::keyClick(f, c.steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        }
        QCOMPARE(FieldText(f), Text(c.shown));
        QAccessibleValueInterface* reported =
            QAccessible::queryAccessibleInterface(f)->valueInterface();
        QVERIFY(reported != nullptr);
        // Exactly: QCOMPARE of doubles would forgive the noise in the last digits.
        const double value = reported->currentValue().toDouble();
        QVERIFY2(value == c.value, qPrintable(QString::number(value, 'g', 17)));
    }

    void windowIsAWindow() {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(ui->window.get());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), Text(cases::kDesignedWindow.caption));
        // Its children are still the controls.
        QCOMPARE(window->childCount(),
                 ui->window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
    }

    // A new line appears as a notification, which a screen reader speaks where the focus is
    // (Orca itself: the screen-reader stage). The same line again appears again.
    void resultAppearsAsNotification_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("line");
        QTest::newRow("upper") << "btnRes1"
                               << "0+0i = 0*(cos(-1.5707963267949) + sin(-1.5707963267949))";
        QTest::newRow("lower") << "btnRes2"
                               << "0+0i = 0*(cos(0) + sin(0))";
    }

    void resultAppearsAsNotification() {
        QFETCH(QString, button);
        QFETCH(QString, line);
        QPushButton* b = ui->Button(button.toLatin1().constData());
        const QString description = AccessibleText(b, QAccessible::Description);
        b->setFocus(Qt::TabFocusReason);
        NotificationRecorder notifications;
        QTest::keyClick(b, Qt::Key_Space);
        QTest::keyClick(b, Qt::Key_Return);
        QCOMPARE(notifications.shown, QStringList({line, line}));
        // The button keeps its focus and its own texts.
        QVERIFY(b->hasFocus());
        QCOMPARE(AccessibleText(b, QAccessible::Description), description);
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(AccessibilityTest)

#include "AccessibilityTest.moc"
