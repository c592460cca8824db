#pragma once

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <string_view>

namespace complexcalc::window {

// The modal dialog that shows an error which escaped a command: the critical icon, the
// message in a fixed frame of text, and the choice between going on ("&OK", the default)
// and ending the program ("Cancel", also Escape and the close button).
class TErrorDialog : public QMessageBox {
    Q_OBJECT

  public:
    TErrorDialog(QWidget* parent, const QString& caption, std::string_view message);

    // The message with a full stop appended unless it is empty or has one, then the two
    // choices, with CR LF line breaks.
    static QString TextFor(std::string_view message);

    QAbstractButton* OkButton() const noexcept { return ok_; }
    QAbstractButton* CancelButton() const noexcept { return cancel_; }
    // After exec(): whether the user chose to go on.
    bool ChoseOk() const { return clickedButton() == ok_; }

  private:
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace complexcalc::window
