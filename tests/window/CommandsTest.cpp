#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <string>
#include <string_view>

#include "tests/cases/CommandCases.h"
#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

void Select(QComboBox* list, int index) {
    list->setFocus();  // a click would open the popup
    while (list->currentIndex() < index) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > index) QTest::keyClick(list, Qt::Key_Up);
}

// Whether a result line shows its whole text: as wide and as tall as the text in its own font,
// so that no part of it is clipped by the label itself.
bool ShowsWhole(const QLabel* line) {
    const QFontMetrics metrics(line->font());
    const QRect room = line->contentsRect();
    return room.width() >= metrics.horizontalAdvance(line->text()) &&
           room.height() >= metrics.height();
}

QString Extent(const QLabel* line) {
    const QFontMetrics metrics(line->font());
    return QStringLiteral("%1x%2 for a text of %3x%4")
        .arg(line->contentsRect().width())
        .arg(line->contentsRect().height())
        .arg(metrics.horizontalAdvance(line->text()))
        .arg(metrics.height());
}

}  // namespace

// Both commands, pressed with the mouse, with the examples of the two panels.
class CommandsTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    // The cases are shared with the Windows program's test driver.
    void operation_data() {
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QStringList>("inputs");  // numAbs1, numArg1, numAbs2, numArg2; empty keeps
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("line");
        for (const cases::OperationCase& c : cases::kOperationCases) {
            QStringList inputs;
            for (std::string_view input : c.inputs) inputs << Text(input);
            QTest::newRow(std::string(c.name).c_str())
                << Text(c.decimal) << inputs << c.operation << Text(c.line);
        }
    }

    void operation() {
        QFETCH(QString, decimal);
        QFETCH(QStringList, inputs);
        QFETCH(int, operation);
        QFETCH(QString, line);
        ui = std::make_unique<WindowUnderTest>(Separators(decimal.toLatin1().constData()));
        const char* names[] = {"numAbs1", "numArg1", "numAbs2", "numArg2"};
        for (int i = 0; i < 4; ++i) {
            if (!inputs[i].isEmpty()) TypeInto(ui->Field(names[i]), inputs[i]);
        }
        Select(ui->Find<QComboBox>("cmbOp"), operation);
        auto* result = ui->Find<QLabel>("lbRes1");
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QVERIFY2(ShowsCaseLine(result->text(), line), qPrintable(result->text()));
        // The label grows to the right from its place, to the size of its one line.
        QCOMPARE(result->pos(), DesignedBounds(Designed("lbRes1")).topLeft());
        QVERIFY2(ShowsWhole(result), qPrintable(Extent(result)));
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        QVERIFY2(ShowsCaseLine(result->text(), line), qPrintable(result->text()));
        QCOMPARE(ui->Find<QLabel>("lbRes2")->text(), QString());
    }

    void root_data() {
        QTest::addColumn<QStringList>("inputs");  // numAbs3, numArg3, numN, numK; empty keeps
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("degreeShown");
        for (const cases::RootCase& c : cases::kRootCases) {
            QStringList inputs;
            for (std::string_view input : c.inputs) inputs << Text(input);
            QTest::newRow(std::string(c.name).c_str())
                << inputs << Text(c.line) << Text(c.degreeShown);
        }
    }

    void root() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, line);
        QFETCH(QString, degreeShown);
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        const char* names[] = {"numAbs3", "numArg3", "numN", "numK"};
        for (int i = 0; i < 4; ++i) {
            if (!inputs[i].isEmpty()) TypeInto(ui->Field(names[i]), inputs[i]);
        }
        auto* result = ui->Find<QLabel>("lbRes2");
        QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
        QVERIFY2(ShowsCaseLine(result->text(), line), qPrintable(result->text()));
        QCOMPARE(FieldText(ui->Field("numN")), degreeShown);
        QCOMPARE(result->pos(), DesignedBounds(Designed("lbRes2")).topLeft());
        QVERIFY2(ShowsWhole(result), qPrintable(Extent(result)));
        QCOMPARE(ui->Find<QLabel>("lbRes1")->text(), QString());
    }

    void panelsAreIndependent() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        auto* upper = ui->Find<QLabel>("lbRes1");
        auto* lower = ui->Find<QLabel>("lbRes2");
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        const QString upperLine = upper->text();
        TypeInto(ui->Field("numAbs3"), QStringLiteral("9"));
        QTest::mouseClick(ui->Button("btnRes2"), Qt::LeftButton);
        QCOMPARE(lower->text(), QStringLiteral("3+0i = 3*(cos(0) + sin(0))"));
        QCOMPARE(upper->text(), upperLine);
        // Fields keep what they show after a command.
        QCOMPARE(FieldText(ui->Field("numAbs3")), QStringLiteral("9.000"));
        QCOMPARE(FieldText(ui->Field("numN")), QStringLiteral("2"));
    }

    // A click event hands the model the row that raised it, whichever handler it reaches: the
    // other panel's handler given a button runs that button's own command.
    void handlerRunsTheCommandOfTheRaisingRow() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TypeInto(ui->Field("numAbs1"), QStringLiteral("5"));
        TypeInto(ui->Field("numAbs3"), QStringLiteral("9"));
        ui->window->btnRes1Click(ui->Button("btnRes2"));
        QCOMPARE(ui->Find<QLabel>("lbRes2")->text(), QStringLiteral("3+0i = 3*(cos(0) + sin(0))"));
        QCOMPARE(ui->Find<QLabel>("lbRes1")->text(), QString());
        ui->window->btnRes2Click(ui->Button("btnRes1"));
        QCOMPARE(ui->Find<QLabel>("lbRes1")->text(), QStringLiteral("5+0i = 5*(cos(0) + sin(0))"));
    }

    void keyboardPress() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TypeInto(ui->Field("numAbs3"), QStringLiteral("16"));
        // Tab to the button moves the focus first, then Space presses it.
        for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), QStringLiteral("btnRes2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(ui->Find<QLabel>("lbRes2")->text(), QStringLiteral("4+0i = 4*(cos(0) + sin(0))"));
    }

    void longLineIsCutByTheWindow() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TypeInto(ui->Field("numAbs1"), QStringLiteral("123456.789"));
        TypeInto(ui->Field("numArg1"), QStringLiteral("1.234"));
        TypeInto(ui->Field("numAbs2"), QStringLiteral("98765.432"));
        TypeInto(ui->Field("numArg2"), QStringLiteral("-2.345"));
        auto* result = ui->Find<QLabel>("lbRes1");
        QTest::mouseClick(ui->Button("btnRes1"), Qt::LeftButton);
        // Wider than the room to the right: the label keeps its full line, the window cuts it.
        QVERIFY(result->geometry().right() > ui->window->width());
        QVERIFY2(ShowsWhole(result), qPrintable(Extent(result)));
        QVERIFY(result->visibleRegion().boundingRect().right() < ui->window->width() - result->x());
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(CommandsTest)

#include "CommandsTest.moc"
