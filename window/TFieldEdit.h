#pragma once

#include <QLineEdit>

#include "form/FieldCut.h"

namespace complexcalc::window {

// The text box of a numeric field. Without the focus, a text wider than its box shows the
// characters that fit whole and an ellipsis after them, never a digit cut in half, and its
// tooltip holds the whole text; with the focus it scrolls with the cursor as any line edit.
// The line edit's own pastes of the X11 selection (a middle click) and of a drop insert the text
// unfiltered: it hands their text to its field instead, with the caret where it lands.
class TFieldEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TFieldEdit(QWidget* parent);

    // The part of the box where the text is drawn.
    QRect TextArea() const;
    // How the model cuts the text in the box's font and width, with the focus where it is.
    form::FieldCut Cut() const;

  signals:
    // Text to paste over the selection, or at the caret when there is none.
    void Pasted(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void UpdateToolTip();
};

}  // namespace complexcalc::window
