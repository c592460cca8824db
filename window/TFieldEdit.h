#pragma once

#include <QLineEdit>

namespace complexcalc::window {

// The text box of a numeric field. Without the focus, a text wider than its box shows the
// characters that fit whole and an ellipsis after them, never a digit cut in half, and its
// tooltip holds the whole text; with the focus it scrolls with the cursor as any line edit.
class TFieldEdit : public QLineEdit {
    Q_OBJECT

  public:
    explicit TFieldEdit(QWidget* parent);

    // The part of the box where the text is drawn.
    QRect TextArea() const;
    // Whether the whole text fits its area.
    bool ShowsWhole() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void UpdateToolTip();
};

}  // namespace complexcalc::window
