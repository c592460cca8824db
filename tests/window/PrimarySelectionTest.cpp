#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "tests/cases/LineSelectionCases.h"
#include "tests/window/LineClicks.h"
#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// A double-click as the window system sends it: to the window, which makes of it the events the
// line gets, as a user's mouse does.
void DoubleClickThroughWindow(QWidget* widget, QPoint at) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), at);
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
    QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow);
}

QString PrimarySelection() {
    return QApplication::clipboard()->text(QClipboard::Selection);
}

}  // namespace

// What the window selects in a result line or a field is the X selection too, which a middle
// click pastes. Run on a real X server, which has one.
class PrimarySelectionTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(QApplication::clipboard()->supportsSelection()); }

    void init() {
        QApplication::clipboard()->setText(QStringLiteral("before"), QClipboard::Selection);
    }

    // Every double-click on a number: the whole number, as the line shows it selected.
    void numberInALine_data() {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(cases::kLineSelectionCases); ++i) {
            if (cases::kLineSelectionCases[i].selected.empty()) continue;
            QTest::newRow(std::string(cases::kLineSelectionCases[i].name).c_str()) << int(i);
        }
    }

    void numberInALine() {
        QFETCH(int, index);
        const cases::LineSelectionCase& c = cases::kLineSelectionCases[index];
        auto* line = ComputeCaseLine(ui, c);
        QCOMPARE(line->text(), Text(c.line));
        QVERIFY(QTest::qWaitForWindowExposed(line->window()));
        const QPoint at = MiddleOf(line, c.clicked);
        if (!line->window()->rect().contains(line->mapTo(line->window(), at))) {
            QSKIP("the character is beyond the window's right edge, where no click reaches");
        }
        DoubleClickThroughWindow(line, at);
        QCOMPARE(line->selectedText(), Text(c.selected));
        QCOMPARE(PrimarySelection(), Text(c.selected));
    }

    // Tab into a field selects its whole text, which becomes the X selection.
    void fieldEnteredByTab() {
        ui = std::make_unique<WindowUnderTest>(Separators("."));
        TNumberField* from = ui->Field("numAbs1");
        TypeInto(from, QStringLiteral("2.5"));
        QTest::keyClick(from, Qt::Key_Tab);
        TNumberField* field = ui->Field("numAbs2");
        QVERIFY(field->hasFocus());
        QLineEdit* edit = field->findChild<QLineEdit*>();
        QCOMPARE(edit->selectedText(), QStringLiteral("0.000"));
        QCOMPARE(PrimarySelection(), QStringLiteral("0.000"));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(PrimarySelectionTest)

#include "PrimarySelectionTest.moc"
