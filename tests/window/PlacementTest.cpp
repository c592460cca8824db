#include <QScreen>
#include <QTest>

#include "tests/window/WindowTestSupport.h"
#include "window/TApplication.h"

using namespace complexcalc;
using namespace complexcalc::window;
using namespace complexcalc::window::testing;

// Where the window opens on the screen this run was given (the rule itself is the form's, in
// its placement tests): at its designed place when it fits the screen's available area, else
// moved up and left just enough. The 1920x1080 screen at 200 % is 960x540 to the program.
class PlacementTest : public QObject {
    Q_OBJECT

  private slots:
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
