#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win32/DigitLine.h"
#include "win32/TScale.h"

namespace complexcalc::win32 {

// The window's fonts: the system's message font as the default, and fonts of the designed
// heights in its family. A positive height is the character cell, a negative one the
// characters themselves, which is what a Windows font height means. Owns every font it made.
class TFonts {
  public:
    explicit TFonts(const TScale& scale);
    ~TFonts();
    TFonts(const TFonts&) = delete;
    TFonts& operator=(const TFonts&) = delete;

    // The message font for height 0, else the message font's family at `designedHeight`.
    HFONT OfHeight(int designedHeight);

    // The message font at its own height, narrowed as the model says so that every one of
    // `samples` is at most `width` pixels wide where it can be.
    HFONT Fitting(const std::vector<std::wstring>& samples, int width);

  private:
    // At `height` and an average character width of `width`, or the font's own for 0.
    HFONT Make(LONG height, LONG width = 0);

    TScale scale_;
    LOGFONTW message_{};
    std::map<std::pair<LONG, LONG>, HFONT> fonts_;
};

// The width and height of `text` in `font`, in pixels.
SIZE TextExtent(HFONT font, std::wstring_view text);

// The widths of the first 1, 2, ... UTF-16 units of `text` in `font`, in pixels.
std::vector<int> UnitExtents(HFONT font, std::wstring_view text);

// A line of `font` and where the ink of its digit 0 lies in it.
DigitLine MeasureDigitLine(HFONT font);

}  // namespace complexcalc::win32
