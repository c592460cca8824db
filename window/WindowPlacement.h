#pragma once

#include <QPoint>
#include <QRect>

namespace complexcalc::window {

// Where the top-left corner of a window's frame goes: where `frame` has it when the whole
// frame lies within `available`; otherwise moved up and left just enough to lie within it,
// and never beyond its top-left corner, so that a window larger than the area keeps its title
// bar and left edge on the screen.
QPoint FitOnScreen(const QRect& frame, const QRect& available);

}  // namespace complexcalc::window
