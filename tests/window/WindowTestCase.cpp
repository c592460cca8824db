#include "tests/window/WindowTestCase.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace complexcalc::window::testing {

namespace {

// The top-level windows shown now but `own`, each by its class, name and title.
QStringList ShownWindows(const QWidget* own) {
    QStringList shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget == own || !widget->isVisible()) continue;
        shown << QStringLiteral("%1 \"%2\" (%3)")
                     .arg(QString::fromLatin1(widget->metaObject()->className()),
                          widget->objectName(), widget->windowTitle());
    }
    return shown;
}

}  // namespace

void WindowTestCase::cleanup() {
    TearDown();
    // Looked for while the window under test is still there, as a dialog over it would go with
    // it; one that an event still to come closes is given the moment it needs.
    QWidget* own = ui != nullptr ? ui->window.get() : nullptr;
    const bool closed = QTest::qWaitFor([own] { return ShownWindows(own).isEmpty(); }, 1000);
    const QStringList left = closed ? QStringList() : ShownWindows(own);
    // Hidden, so that a forgotten window fails its own test function and not every later one.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget != own) widget->hide();
    }
    ui.reset();
    QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left open: ") + left.join(u", ")));
}

int RunTests(WindowTestCase& test, int argc, char** argv) {
    // Qt calls the most derived cleanup(): one of the class's own would skip the check above.
    const QMetaObject* meta = test.metaObject();
    if (meta->indexOfSlot("cleanup()") !=
        WindowTestCase::staticMetaObject.indexOfSlot("cleanup()")) {
        qFatal("%s has a cleanup() of its own; it undoes its tests in TearDown()",
               meta->className());
    }
    return QTest::qExec(&test, argc, argv);
}

}  // namespace complexcalc::window::testing
