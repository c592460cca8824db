/*
 * Installs, once per process, a factory that Qt asks for an object's accessible interface. It maps
 * four of the program's widget classes to their interfaces by class name. Any other class gets
 * nullptr, which leaves it to Qt's own interfaces.
 */
#include "window/TWindowAccessible.h"

#include "window/TErrorDialog.h"
#include "window/TErrorDialogAccessible.h"
#include "window/TOperationList.h"
#include "window/TOperationListAccessible.h"
#include "window/TResultAnnouncer.h"
#include "window/TWindow.h"

namespace complexcalc::window {

namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // The isWidgetType check is what makes the static cast to QWidget below hold.
    if (className == QLatin1String(TWindow::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new TWindowAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String(TOperationList::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new TOperationListAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String(TErrorDialog::staticMetaObject.className()) &&
        object->isWidgetType()) {
        return new TErrorDialogAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String(TResultAnnouncer::staticMetaObject.className()) &&
        object->isWidgetType()) {
        // The announcer gets a plain widget interface with the Notification role, and a screen
        // reader speaks its name.
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

TWindowAccessible::TWindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

void TWindowAccessible::Install() {
    // A function-local static runs the lambda only once, so repeated calls never register the
    // factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

}  // namespace complexcalc::window
