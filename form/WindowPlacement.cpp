/*
 * Works out where the calculator's framed window goes on the screen. PlaceWindow scales the
 * designed client bounds from 96 DPI, adds the frame margins around them and passes the result to
 * FitOnScreen, which clamps the size and position into the available area. PlaceAgain keeps the
 * start rule's placement only while the frame still equals where that rule last put it. Otherwise
 * it keeps the frame's top-left corner at the new size and fits that.
 */
#include "form/WindowPlacement.h"

#include <algorithm>

#include "form/Layout.h"
#include "form/TextScale.h"

namespace complexcalc::form {

namespace {

bool Contains(const Bounds& outer, const Bounds& inner) noexcept {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

int Scaled(int designed, int dpi) noexcept {
    return ScaledBy(designed, dpi, 96);
}

bool Same(const Bounds& a, const Bounds& b) noexcept {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

}  // namespace

Bounds FitOnScreen(const Bounds& frame, const Bounds& available) {
    if (Contains(available, frame)) return frame;
    Bounds placed = frame;
    // A frame larger than the area would put its title bar's buttons off the screen: it is made
    // as large as the area, and the controls keep their places, the right or bottom part cut.
    placed.width = std::min(frame.width, available.width);
    placed.height = std::min(frame.height, available.height);
    // Example: with available left 0 and width 1000, a frame at left 900 with width 300 gets left
    // min(900, 700) = 700, so its right edge lands on 1000.
    placed.left = std::min(frame.left, available.left + available.width - placed.width);
    placed.top = std::min(frame.top, available.top + available.height - placed.height);
    // This only acts when the frame started left of the area, because the capped width keeps the
    // bound above at or beyond available.left.
    placed.left = std::max(placed.left, available.left);
    placed.top = std::max(placed.top, available.top);
    return placed;
}

Bounds PlaceWindow(const Bounds& available, const FrameMargins& margins, int dpi) {
    const Bounds& client = kWindow.bounds;
    const Bounds frame{
        .left = Scaled(client.left, dpi) - margins.left,
        .top = Scaled(client.top, dpi) - margins.top,
        .width = Scaled(client.width, dpi) + margins.left + margins.right,
        .height = Scaled(client.height, dpi) + margins.top + margins.bottom,
    };
    return FitOnScreen(frame, available);
}

PlacedAgain PlaceAgain(const Bounds& frame, const std::optional<Bounds>& placed,
                       const Bounds& startPlacement, int width, int height,
                       const Bounds& available) {
    // All four fields must match exactly, so any move or resize by the user falls to the fitted
    // branch.
    if (placed && Same(frame, *placed)) return {startPlacement, true};
    return {FitOnScreen({frame.left, frame.top, width, height}, available), false};
}

}  // namespace complexcalc::form
