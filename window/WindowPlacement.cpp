/*
 * Moves a window frame's top-left corner so that the frame fits the available screen area.
 */
#include "window/WindowPlacement.h"

#include <algorithm>

namespace complexcalc::window {

QPoint FitOnScreen(const QRect& frame, const QRect& available) {
    if (available.contains(frame)) return frame.topLeft();
    // With the area's right edge at 999 and a width of 200, this gives 800, so the frame ends on
    // the area's last column.
    const int left = std::min(frame.left(), available.right() - frame.width() + 1);
    const int top = std::min(frame.top(), available.bottom() - frame.height() + 1);
    return {std::max(left, available.left()), std::max(top, available.top())};
}

}  // namespace complexcalc::window
