#pragma once

namespace complexcalc::form {

// A control's place and size in pixels, measured from the top-left corner of the window's
// client area (for the window itself: its screen position and client size).
struct Bounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

}  // namespace complexcalc::form
