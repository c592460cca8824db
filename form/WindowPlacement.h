#pragma once

#include <optional>

#include "form/Bounds.h"

namespace complexcalc::form {

// How far a window's frame reaches beyond its client area on each side, in pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Where the frame of `frame` goes within `available`: where it is when it lies wholly within
// it; otherwise moved up and left just enough, never beyond the area's top-left corner, and
// made no wider and no higher than the area, so that its title bar and its buttons stay on the
// screen.
Bounds FitOnScreen(const Bounds& frame, const Bounds& available);

// The calculator window's frame on a screen whose available area is `available`: the client
// area at its designed place and size scaled from 96 DPI to `dpi`, the frame around it, then
// fitted. Qt's coordinates are scaled already (96); a Win32 window passes its monitor's DPI.
Bounds PlaceWindow(const Bounds& available, const FrameMargins& margins, int dpi);

// Where a window laid out again goes, and whether the start's rule put it there.
struct PlacedAgain {
    Bounds frame;
    bool byStartRule = false;
};

// The frame of a window laid out again at another text size, `width` x `height` pixels now:
// where the start's rule puts it at that size (`startPlacement`) while it is still where that
// rule last put it (`placed`, none once it has gone to a monitor of another DPI); once the user
// moved or sized it, at its own top-left corner, fitted within `available`.
PlacedAgain PlaceAgain(const Bounds& frame, const std::optional<Bounds>& placed,
                       const Bounds& startPlacement, int width, int height,
                       const Bounds& available);

}  // namespace complexcalc::form
