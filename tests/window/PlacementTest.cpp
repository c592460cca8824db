#include <QScreen>
#include <QTest>

#include "tests/window/WindowTestSupport.h"
#include "window/TApplication.h"
#include "window/WindowPlacement.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

// The 1920x1080 screen at 200 % is 960x540 to the program.
// Where the window opens: at its designed place when it fits the screen's available area,
// else moved up and left just enough. The screen is the one this run was given.
class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
    void fitOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        const QRect designed(270, 366, 706, 245);
        QTest::newRow("fits") << designed << QRect(0, 0, 1280, 800) << QPoint(270, 366);
        QTest::newRow("fits exactly") << designed << QRect(0, 0, 976, 611) << QPoint(270, 366);
        QTest::newRow("one pixel too low") << designed << QRect(0, 0, 976, 610) << QPoint(270, 365);
        QTest::newRow("1024x600") << designed << QRect(0, 0, 1024, 600) << QPoint(270, 355);
        QTest::newRow("1920x1080 at 200 %")
            << designed << QRect(0, 0, 960, 540) << QPoint(254, 295);
        QTest::newRow("panel at the bottom")
            << designed << QRect(0, 0, 1024, 568) << QPoint(270, 323);
        QTest::newRow("frame counted")
            << QRect(265, 340, 716, 276) << QRect(0, 0, 1024, 600) << QPoint(265, 324);
        QTest::newRow("larger than the screen")
            << designed << QRect(0, 0, 640, 200) << QPoint(0, 0);
        QTest::newRow("second screen")
            << QRect(1550, 366, 706, 245) << QRect(1280, 0, 1024, 600) << QPoint(1550, 355);
    }

    void fitOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        QCOMPARE(FitOnScreen(frame, available), placed);
    }

    void windowOpensOnThisScreen() {
        WindowUnderTest ui(Separators("."));
        const QRect available = ui.window->screen()->availableGeometry();
        const QRect frame = ui.window->frameGeometry();
        qInfo("available %dx%d at %g x scale: window frame at %d,%d", available.width(),
              available.height(), ui.window->devicePixelRatioF(), frame.x(), frame.y());
        QCOMPARE(ui.window->size(), QSize(706, 245));
        QVERIFY(available.contains(frame) || frame.topLeft() == available.topLeft());
        // The designed position is that of the client area; the frame goes around it.
        const QRect designed = frame.translated(QPoint(270, 366) - ui.window->geometry().topLeft());
        if (available.contains(designed)) {
            QCOMPARE(ui.window->geometry().topLeft(), QPoint(270, 366));
        } else {
            // Just enough: one pixel less and it would be cut at the right or the bottom.
            QVERIFY(frame.x() == designed.x() || frame.right() == available.right());
            QVERIFY(frame.y() == designed.y() || frame.bottom() == available.bottom());
            QVERIFY(frame.x() <= designed.x() && frame.y() <= designed.y());
        }
    }
};

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    PlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "PlacementTest.moc"
