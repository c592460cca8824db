#include "window/TErrorDialog.h"

#include <QPushButton>

namespace complexcalc::window {

TErrorDialog::TErrorDialog(QWidget* parent, const QString& caption, std::string_view message)
    : QMessageBox(parent) {
    setIcon(QMessageBox::Critical);
    setWindowTitle(caption);
    setTextFormat(Qt::PlainText);
    setText(TextFor(message));
    ok_ = addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
    cancel_ = addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    setDefaultButton(ok_);
    setEscapeButton(cancel_);
}

QString TErrorDialog::TextFor(std::string_view message) {
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    if (!text.isEmpty() && !text.endsWith(u'.')) text += u'.';
    text += QStringLiteral(
        "\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
        "Press Cancel to kill the program.");
    return text;
}

}  // namespace complexcalc::window
