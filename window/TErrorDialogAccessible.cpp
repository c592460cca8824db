/*
 * Describes the error dialog to assistive technology as an alert: its name is the window title,
 * its value the message with CR LF made LF, and other kinds fall back to QAccessibleWidget.
 */
#include "window/TErrorDialogAccessible.h"

#include "window/TErrorDialog.h"

namespace complexcalc::window {

TErrorDialogAccessible::TErrorDialogAccessible(QWidget* dialog)
    : QAccessibleWidget(dialog, QAccessible::AlertMessage) {}

QString TErrorDialogAccessible::text(QAccessible::Text kind) const {
    const auto* dialog = static_cast<const TErrorDialog*>(widget());
    switch (kind) {
        case QAccessible::Name:
            return dialog->windowTitle();
        case QAccessible::Value:
            return TErrorDialog::ReadableText(dialog->text());
        default:
            return QAccessibleWidget::text(kind);
    }
}

}  // namespace complexcalc::window
