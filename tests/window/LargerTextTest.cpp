#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "tests/cases/MetricsCases.h"
#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

const cases::TextScaleCase& SixteenPoints() {
    return *std::find_if(std::begin(cases::kTextScaleCases), std::end(cases::kTextScaleCases),
                         [](const cases::TextScaleCase& c) { return c.textHeight == 16; });
}

int Grown(int designed) {
    return static_cast<int>(std::lround(designed * SixteenPoints().layoutDpi / 96.0));
}

}  // namespace

// The window under a platform theme whose general font is 16 points (the KDE theme of Qt's own,
// reading the kdeglobals of this run's configuration folder), against Qt's 9: every place, size
// and font of the layout grown by 16 / 9, as a larger message font grows the Windows program's.
class LargerTextTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // Else the run would check the designed window, not a larger one.
        QCOMPARE(QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF(), 16.0);
    }

    void layoutGrowsWithTheThemesFont() {
        WindowUnderTest ui(Separators("."));
        const cases::DesignedWindow& window = cases::kDesignedWindow;
        QCOMPARE(ui.window->size(), QSize(Grown(window.clientWidth), Grown(window.clientHeight)));
        QCOMPARE(ui.window->font().pixelSize(), -SixteenPoints().windowFont);
        for (const cases::DesignedControl& c : cases::kDesignedControls) {
            QWidget* control = ui.Find<QWidget>(c.name);
            const QString name = Text(c.name);
            if (c.kind == cases::Kind::kLabel || c.kind == cases::Kind::kResultLabel) {
                QCOMPARE(control->pos(), QPoint(Grown(c.left), Grown(c.top)));
                auto* label = static_cast<QLabel*>(control);
                // Whole: as wide as its caption in its own, grown font.
                QVERIFY2(
                    label->width() >= QFontMetrics(label->font()).horizontalAdvance(label->text()),
                    qPrintable(name));
                continue;
            }
            QCOMPARE(control->geometry(),
                     QRect(Grown(c.left), Grown(c.top), Grown(c.width), Grown(c.height)));
        }
        // The arrows grow with the rest.
        auto* field = ui.Find<QAbstractSpinBox>("numAbs1");
        QStyleOptionSpinBox option;
        option.initFrom(field);
        option.rect = field->rect();
        const QRect up = field->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        QStyle::SC_SpinBoxUp, field);
        QCOMPARE(up.width(), Grown(cases::kDesignedArrowsWidth));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(LargerTextTest)

#include "LargerTextTest.moc"
