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
        const cases::DesignedWindow& window = cases::kDesignedWindow;
        const QPoint place(window.left, window.top);
        const QSize designed(window.clientWidth, window.clientHeight);
        const QSize around = frame.size() - client.size();
        // The client area is cut by as much as the frame would pass the area, no more.
        const QSize room = available.size() - around;
        QCOMPARE(ui.window->size(), designed.boundedTo(room));
        // The controls keep their designed places, the lower right one included.
        for (const char* name : {"numAbs1", "btnRes2"}) {
            QCOMPARE(ui.Find<QWidget>(name)->geometry(), DesignedBounds(Designed(name)));
        }
        // The designed position is that of the client area; the frame goes around it.
        const QRect designedFrame =
            QRect(place, designed + around).translated(frame.topLeft() - client.topLeft());
        if (available.contains(designedFrame)) {
            QCOMPARE(client.topLeft(), place);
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
