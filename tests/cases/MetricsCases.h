#pragma once

#include <span>
#include <string_view>

// The window's measures that every front-end takes from the model: the arrows' width, where a
// text too wide for its field is cut, the text scale with the fields' smallest legible height,
// and where the window goes when it is laid out again at another text size.
namespace complexcalc::cases {

// Designed pixels at 96 DPI, in both front-ends: the arrows' width, and the least room between a
// field's border and its text's first column.
inline constexpr int kDesignedArrowsWidth = 11;
inline constexpr int kDesignedTextMargin = 2;

// Widths of the first 1, 2, ... characters of a text, as a front-end measures them.
inline constexpr int kSevenDigits[] = {5, 10, 12, 17, 22, 27, 32};  // "250.500"
inline constexpr int kElevenDigits[] = {5, 10, 15, 20, 25, 30, 35, 37, 42, 47, 52};

struct CutCase {
    std::string_view name;
    std::span<const int> prefixWidths;
    int ellipsisWidth;
    int areaWidth;
    bool focused;
    bool cut;
    int kept;
};

inline constexpr CutCase kCutCases[] = {
    {"fits with room to spare", kSevenDigits, 9, 37, false, false, 7},
    {"fits to the pixel", kSevenDigits, 9, 32, false, false, 7},
    {"one pixel too wide", kSevenDigits, 9, 31, false, true, 5},  // 22 + 9 = 31 still fits
    {"the ellipsis ends at the area's edge", kElevenDigits, 7, 37, false, true, 6},
    {"focused scrolls instead", kElevenDigits, 7, 37, true, false, 11},
    {"no room even for one character", kElevenDigits, 7, 11, false, true, 0},
    {"empty text", {}, 7, 37, false, false, 0},
};

// The layout DPI and the window's font height (-11 designed), worked out by hand: the DPI
// grown by the text's height over the default.
struct TextScaleCase {
    std::string_view name;
    int dpi;
    int textHeight;
    int defaultHeight;
    int layoutDpi;
    int windowFont;
};

inline constexpr TextScaleCase kTextScaleCases[] = {
    {"default 9 pt at 96 DPI", 96, 12, 12, 96, -11},
    {"Wine's 8 pt keeps the design", 96, 11, 12, 96, -11},
    {"height not known", 96, 0, 12, 96, -11},
    {"17-pixel message font", 96, 17, 12, 136, -16},  // 15.58 rounds up
    {"default at 144 DPI", 144, 18, 18, 144, -17},    // 16.5 away from zero
    {"default at 192 DPI", 192, 24, 24, 192, -22},
    {"26 pixels at 144 DPI", 144, 26, 18, 208, -24},
    {"16 pt theme font against 9 pt", 96, 16, 9, 171, -20},  // 170.67, 19.59
};

// The average character width of the fields' font, of the labels' height, when the widest text
// is `perWidth` pixels for each pixel of that width and `fixed` more, in a text area `room` wide.
struct FieldFontCase {
    std::string_view name;
    int labelWidth;
    int perWidth;
    int fixed;
    int room;
    int width;
};

inline constexpr FieldFontCase kFieldFontCases[] = {
    {"the labels' width fits", 6, 5, 0, 37, 6},
    {"one narrower fits", 6, 7, 0, 37, 5},
    {"fits to the pixel at 144 DPI", 9, 7, 0, 56, 8},
    {"a part that does not narrow: below the first guess", 6, 5, 10, 37, 5},
    {"a part that narrows faster: above the first guess", 12, 6, -20, 40, 10},
    {"nothing fits: two thirds, and the cut mark", 6, 11, 0, 37, 4},
    {"no narrower than one pixel", 1, 50, 0, 37, 1},
    {"width not known: the font's own", 0, 7, 0, 37, 0},
};

// A window laid out again at another text size: the frame is where the start's rule put it
// (placed) or the user moved or sized it; or it has gone to a monitor of another DPI (no
// placed frame). The start's rule now puts it at 200,300, 900 x 330; the area is 0,0 1280x800.
struct PlaceAgainCase {
    std::string_view name;
    int left, top, width, height;  // the frame now
    bool hasPlaced;
    int placedLeft, placedTop, placedWidth, placedHeight;
    int newLeft, newTop, newWidth, newHeight;
};

inline constexpr PlaceAgainCase kPlaceAgainCases[] = {
    {"unmoved: where the start puts it", 265, 340, 716, 276, true, 265, 340, 716, 276, 200, 300,
     900, 330},
    {"moved: its corner kept", 10, 20, 716, 276, true, 265, 340, 716, 276, 10, 20, 900, 330},
    {"sized: its corner kept", 265, 340, 800, 276, true, 265, 340, 716, 276, 265, 340, 900, 330},
    {"moved near the edge: fitted", 1000, 600, 716, 276, true, 265, 340, 716, 276, 380, 470, 900,
     330},
    {"after a DPI change: its corner kept", 265, 340, 716, 276, false, 0, 0, 0, 0, 265, 340, 900,
     330},
};

}  // namespace complexcalc::cases
