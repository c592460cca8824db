#pragma once

namespace complexcalc::win32 {

// One line of text in a font, in pixels from the line's top: its height, and the rows that a
// digit's ink covers.
struct DigitLine {
    int height = 0;
    int inkTop = 0;
    int inkBottom = 0;
};

}  // namespace complexcalc::win32
