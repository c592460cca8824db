#include <QScreen>
#include <QTest>

#include "tests/window/WindowTestCase.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

// Where the window opens on the screen this run was given (the rule itself is the form's, in
// its placement tests): at its designed place when it fits the screen's available area, else
// moved up and left just enough, and no larger than the area. The 1920x1080 screen at 200 % is
// 960x540 to the program, the 1280x1024 one at 200 % ("halved") 640x512, narrower than the
// window.
class PlacementTest : public WindowTestCase {
    Q_OBJECT

  private slots:
    void windowOpensOnThisScreen() {
        WindowUnderTest ui(Separators("."));
        const QRect available = ui.window->screen()->availableGeometry();
        const QRect frame = ui.window->frameGeometry();
        const QRect client = ui.window->geometry();
        qInfo("available %dx%d at %g x scale: window frame %dx%d at %d,%d", available.width(),
              available.height(), ui.window->devicePixelRatioF(), frame.width(), frame.height(),
              frame.x(), frame.y());
        QVERIFY(available.contains(frame));
        const QSize designed(706, 245);
        const QSize around = frame.size() - client.size();
        // The client area is cut by as much as the frame would pass the area, no more.
        const QSize room = available.size() - around;
        QCOMPARE(ui.window->size(), designed.boundedTo(room));
        // The controls keep their designed places, the lower right one included.
        QCOMPARE(ui.Field("numAbs1")->geometry(), QRect(74, 64, 50, 23));
        QCOMPARE(ui.Button("btnRes2")->geometry(), QRect(400, 144, 75, 25));
        // The designed position is that of the client area; the frame goes around it.
        const QRect designedFrame = QRect(QPoint(270, 366), designed + around)
                                        .translated(frame.topLeft() - client.topLeft());
        if (available.contains(designedFrame)) {
            QCOMPARE(client.topLeft(), QPoint(270, 366));
            return;
        }
        // Just enough: one pixel less and it would be cut at the right or the bottom.
        QVERIFY(frame.x() == designedFrame.x() || frame.right() == available.right());
        QVERIFY(frame.y() == designedFrame.y() || frame.bottom() == available.bottom());
        QVERIFY(frame.x() <= designedFrame.x() && frame.y() <= designedFrame.y());
    }
};

COMPLEXCALC_WINDOW_TEST_MAIN(PlacementTest)

#include "PlacementTest.moc"
