#include "window/TErrorDialog.h"

#include <QPushButton>

namespace complexcalc::window {

TErrorDialog::TErrorDialog(QWidget* parent, const QString& caption, const QString& text)
    : QMessageBox(parent) {
    setIcon(QMessageBox::Critical);
    setWindowTitle(caption);
    setTextFormat(Qt::PlainText);
    setText(text);
    ok_ = addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    cancel_ = addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    setDefaultButton(ok_);
    setEscapeButton(cancel_);
}

}  // namespace complexcalc::window
