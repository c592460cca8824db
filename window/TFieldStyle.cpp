/*
 * A proxy over the application's current style, made again by its name, that lays out only the
 * spin-box parts itself. Instance() makes one shared style parented to the application and makes a
 * new one if that one has been destroyed.
 */
#include "window/TFieldStyle.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>

namespace complexcalc::window {

TFieldStyle::TFieldStyle() : QProxyStyle(QApplication::style()->name()) {}

TFieldStyle* TFieldStyle::Instance() {
    static QPointer<TFieldStyle> instance;
    if (instance == nullptr) {
        instance = new TFieldStyle;
        instance->setParent(qApp);
    }
    return instance;
}

QRect TFieldStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const {
    if (control != CC_SpinBox) return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect box = option->rect;
    const QRect inner = box.adjusted(kFrame, kFrame, -kFrame, -kFrame);
    // The arrows take the rightmost arrowWidth_ pixels of the inner rect. For example, with a
    // 50-pixel box at x 0 and a width of 6, inner spans 1 to 48, arrowsLeft is 43, and the edit
    // field is 42 wide.
    const int arrowsLeft = inner.right() - arrowWidth_ + 1;
    // Up gets the lower half and down the rest: an inner height of 19 gives 9 and 10.
    const int upHeight = inner.height() / 2;
    QRect rect;
    switch (part) {
        case SC_SpinBoxFrame:
            rect = box;
            break;
        case SC_SpinBoxEditField:
            rect = QRect(inner.left(), inner.top(), arrowsLeft - inner.left(), inner.height());
            break;
        case SC_SpinBoxUp:
            rect = QRect(arrowsLeft, inner.top(), arrowWidth_, upHeight);
            break;
        case SC_SpinBoxDown:
            rect =
                QRect(arrowsLeft, inner.top() + upHeight, arrowWidth_, inner.height() - upHeight);
            break;
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
    }
    // Mirrored for right-to-left layouts, which puts the arrows on the left.
    return visualRect(option->direction, box, rect);
}

}  // namespace complexcalc::window
