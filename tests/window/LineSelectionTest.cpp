#include <QComboBox>
#include <QLabel>
#include <QTest>

#include "tests/cases/LineSelectionCases.h"
#include "tests/window/LineClicks.h"
#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {}  // namespace

// A double-click on a result line selects the whole number under it, and elsewhere what Qt's own
// word selection does.
class LineSelectionTest : public WindowTestCase {
    Q_OBJECT

  private slots:

    void lineSelectionCases_data() { AddCaseRows(cases::kLineSelectionCases); }

    void lineSelectionCases() {
        QFETCH(int, index);
        const cases::LineSelectionCase& c = cases::kLineSelectionCases[index];
        auto* line = ComputeCaseLine(ui, c);
        QCOMPARE(line->text(), Text(c.line));

        const QPoint at = MiddleOf(line, c.clicked);
        DoubleClick(line, at);
        if (!c.selected.empty()) {
            QCOMPARE(line->selectedText(), Text(c.selected));
            return;
        }
        // No number there: the selection is the one Qt's own label makes of the same text.
        QLabel plain;
        plain.setTextFormat(Qt::PlainText);
        plain.setTextInteractionFlags(Qt::TextSelectableByMouse);
        plain.setFont(line->font());
        plain.setText(line->text());
        plain.adjustSize();
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        QCOMPARE(plain.contentsRect(), line->contentsRect());
        DoubleClick(&plain, at);
        QCOMPARE(line->selectedText(), plain.selectedText());
        QCOMPARE(line->selectionStart(), plain.selectionStart());
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(LineSelectionTest)

#include "LineSelectionTest.moc"
