#pragma once

#include <QProxyStyle>

#include "form/FieldArrows.h"

namespace complexcalc::window {

// The application's style with the numeric fields' parts made narrow: arrow buttons a third
// of their usual width and a one-pixel frame, so that a value of seven characters fits the
// text area of a 50-pixel field. Everything else is drawn by the application's style.
class TFieldStyle : public QProxyStyle {
    Q_OBJECT

  public:
    static constexpr int kArrowWidth = form::kArrowsWidth;
    static constexpr int kFrame = 1;

    TFieldStyle();

    // The one instance, shared by every field and destroyed with the application.
    static TFieldStyle* Instance();

    // Arrows of the designed width grown by the user's text size.
    void SetArrowWidth(int width) noexcept { arrowWidth_ = width; }
    int ArrowWidth() const noexcept { return arrowWidth_; }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

  private:
    int arrowWidth_ = kArrowWidth;
};

}  // namespace complexcalc::window
