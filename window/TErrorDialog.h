#pragma once

#include <QMessageBox>
#include <QPushButton>
#include <QString>

namespace complexcalc::window {

// The modal dialog that shows an error which escaped a command: the critical icon, the
// form's text of the error, and the choice between going on (the form's kErrorDialogOk, the
// default) and ending the program (kErrorDialogCancel, also Escape and the close button).
class TErrorDialog : public QMessageBox {
    Q_OBJECT

  public:
    TErrorDialog(QWidget* parent, const QString& caption, const QString& text);

    QAbstractButton* OkButton() const noexcept { return ok_; }
    QAbstractButton* CancelButton() const noexcept { return cancel_; }
    // After exec(): whether the user chose to go on.
    bool ChoseOk() const { return clickedButton() == ok_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    // `text` with each CR LF a line feed, as a screen reader of this system is to be given it.
    static QString ReadableText(QString text);

  private:
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace complexcalc::window
