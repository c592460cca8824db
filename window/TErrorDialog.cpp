#include "window/TErrorDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "form/ErrorReport.h"

namespace complexcalc::window {

TErrorDialog::TErrorDialog(QWidget* parent, const QString& caption, const QString& text)
    : QMessageBox(parent) {
    setIcon(QMessageBox::Critical);
    setWindowTitle(caption);
    setTextFormat(Qt::PlainText);
    setText(text);
    // The label that shows the text is read by its name, which a screen reader reads out.
    if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        label->setAccessibleName(ReadableText(text));
    }
    ok_ = addButton(QString::fromUtf8(form::kErrorDialogOk), QMessageBox::AcceptRole);
    cancel_ = addButton(QString::fromUtf8(form::kErrorDialogCancel), QMessageBox::RejectRole);
    setDefaultButton(ok_);
    setEscapeButton(cancel_);
    // The keys go to the focused button, or to the dialog when none has the focus.
    for (QObject* target : {static_cast<QObject*>(this), static_cast<QObject*>(ok_),
                            static_cast<QObject*>(cancel_)}) {
        target->installEventFilter(this);
    }
}

bool TErrorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return QMessageBox::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && key->isAutoRepeat()) return true;
    return QMessageBox::eventFilter(watched, event);
}

QString TErrorDialog::ReadableText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace complexcalc::window
