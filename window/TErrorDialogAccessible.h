#pragma once

#include <QAccessibleWidget>

namespace complexcalc::window {

// What a screen reader is told about the error dialog: an alert named by its caption whose value
// is its text with line feeds alone, the line breaks of this system, where the form's text has
// CR LF, which a reader would read out.
class TErrorDialogAccessible : public QAccessibleWidget {
  public:
    explicit TErrorDialogAccessible(QWidget* dialog);

    QString text(QAccessible::Text kind) const override;
};

}  // namespace complexcalc::window
