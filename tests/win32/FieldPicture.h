#pragma once

#include <windows.h>

#include <string>

namespace complexcalc::win32test {

// What a field's edit shows on the screen, read from its pixels once they stay the same: where
// its text has ink, and whether the text ends in the ellipsis of a cut value, three dots on its
// baseline after the last ink of a character that stands above it, at the right end of the text
// area.
struct FieldPicture {
    bool captured = false;
    int width = 0;      // of the edit's client area
    int lastTall = -1;  // the last column with ink above the baseline: a digit's, the caret's
    int lastInk = -1;   // the last column with any ink
    int dotsAfter = 0;  // runs of baseline ink after lastTall: the ellipsis' dots, a separator
    bool HasText() const { return lastTall >= 0; }
    bool Marked() const { return dotsAfter >= 3 && lastInk >= width * 3 / 4; }
    std::string Described() const;
};

// The edit's text area as the screen shows it, captured again until two captures a tenth of
// a second apart agree (the edit paints after its text changes); the window must be on top.
FieldPicture ReadFieldPicture(HWND edit);

}  // namespace complexcalc::win32test
