#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

#include "tests/cases/MetricsCases.h"
#include "tests/window/WindowTestCase.h"
#include "window/TFieldStyle.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

namespace {

// Where an image has ink, a pixel darker than half grey, in device pixels.
struct Ink {
    int first = 0, last = 0;  // rows
    int left = 0, right = 0;  // columns
    int Rows() const { return last - first + 1; }
};

std::optional<Ink> InkIn(const QImage& image, const QRect& area) {
    std::optional<Ink> ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (qGray(image.pixel(x, y)) >= 128) continue;
            if (!ink) ink = Ink{y, y, x, x};
            ink->last = y;
            ink->left = std::min(ink->left, x);
            ink->right = std::max(ink->right, x);
        }
    }
    return ink;
}

QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The fields' digits as the screen shows them at this run's scale (96, 144 or 192 DPI): at
// least as tall as the labels' letters, clear of the border on the left, in the middle of the
// box from top to bottom.
class FieldDigitsTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void digitsAsTallAsLabelLettersAndClearOfTheBorder_data() {
        QTest::addColumn<QString>("field");
        // Without the focus at start, drawn on the plain background.
        for (const char* name : {"numAbs2", "numArg2", "numArg3", "numN", "numK"}) {
            QTest::newRow(name) << name;
        }
    }

    void digitsAsTallAsLabelLettersAndClearOfTheBorder() {
        QFETCH(QString, field);
        WindowUnderTest ui(Separators("."));
        const qreal ratio = ui.window->devicePixelRatioF();
        const int dpi = static_cast<int>(std::lround(96 * ratio));
        // "Число a": capitals and small letters, none below the baseline.
        const QImage label = Grab(ui.Find<QLabel>("Label2"));
        const std::optional<Ink> letters = InkIn(label, label.rect());
        QVERIFY(letters);
        TNumberField* f = ui.Field(field.toStdString());
        const QImage box = Grab(f);
        // Inside the border, left of the arrows.
        const int frame = static_cast<int>(std::ceil(TFieldStyle::kFrame * ratio));
        const int arrows = static_cast<int>(std::lround(TFieldStyle::kArrowWidth * ratio));
        const QRect inside(frame, frame, box.width() - 2 * frame - arrows,
                           box.height() - 2 * frame);
        const std::optional<Ink> digits = InkIn(box, inside);
        QVERIFY(digits);
        const int margin = digits->left - frame;
        const int above = digits->first - frame;
        const int below = inside.bottom() - digits->last;
        qInfo(
            "at %d DPI %s: digits %d px high, %d px from the left border, %d above and %d "
            "below; the label's letters %d px",
            dpi, qPrintable(field), digits->Rows(), margin, above, below, letters->Rows());
        QVERIFY2(digits->Rows() >= letters->Rows(),
                 qPrintable(QStringLiteral("digits %1 px, letters %2 px")
                                .arg(digits->Rows())
                                .arg(letters->Rows())));
        QVERIFY2(margin >= std::lround(cases::kDesignedTextMargin * ratio),
                 qPrintable(QStringLiteral("%1 px from the border").arg(margin)));
        QVERIFY2(std::abs(above - below) <= 1 + static_cast<int>(ratio),
                 qPrintable(QStringLiteral("%1 rows above, %2 below").arg(above).arg(below)));
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(FieldDigitsTest)

#include "FieldDigitsTest.moc"
