// A field's digits stand in the middle of its box, within a pixel, at 96, 144 and 192 DPI, read
// from the pixels on the screen, at least as tall as the labels' letters and clear of the
// border on the left; the edit stays one of a single line, with its arrows, of the designed
// width, beside it inside the designed bounds scaled from the layout's test data.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "tests/cases/LayoutCases.h"
#include "tests/cases/MetricsCases.h"
#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/ScreenPixels.h"

namespace complexcalc::win32test {

namespace {

namespace cases = complexcalc::cases;

// The fields without the focus at start, whose digits are drawn on the plain background.
constexpr std::string_view kFields[] = {"numAbs2", "numArg2", "numArg3", "numN", "numK"};

const cases::DesignedControl& Designed(std::string_view name) {
    return *std::find_if(std::begin(cases::kDesignedControls), std::end(cases::kDesignedControls),
                         [&](const auto& c) { return c.name == name; });
}

// Where a window's pixels on the screen have ink, inside an `inset` of its own pixels.
struct Ink {
    int first = 0;  // rows
    int last = 0;
    int left = 0;  // columns
    int right = 0;
    int height = 0;  // of the window
    int Rows() const { return last - first + 1; }
};

// The ink of `window`'s pixels on the screen, a pixel darker than half grey; none when it
// shows nothing. Its rows are those of the columns whose ink reaches at least half as far from
// top to bottom as the tallest one's: the digits' and letters', not a comma's tail below the
// baseline. A field's one-pixel border is its inset.
std::optional<Ink> ReadInk(HWND window, int inset) {
    const ScreenPixels screen = ReadScreen(window);
    struct Column {
        int x, top, bottom;
    };
    std::vector<Column> columns;
    for (int x = inset; x < screen.width - inset; ++x) {
        std::optional<Column> column;
        for (int y = inset; y < screen.height - inset; ++y) {
            if (screen.Grey(x, y) >= 128) continue;
            if (!column) column = Column{x, y, y};
            column->bottom = y;
        }
        if (column) columns.push_back(*column);
    }
    if (columns.empty()) return std::nullopt;
    int tallest = 0;
    for (const Column& c : columns) tallest = std::max(tallest, c.bottom - c.top + 1);
    Ink ink{screen.height, -1, columns.front().x, columns.back().x, screen.height};
    for (const Column& c : columns) {
        if (2 * (c.bottom - c.top + 1) < tallest) continue;
        ink.first = std::min(ink.first, c.top);
        ink.last = std::max(ink.last, c.bottom);
    }
    return ink;
}

void CheckDigitsCentred(TProgram& p, int dpi) {
    SetForegroundWindow(p.Window());
    p.Settle();
    const auto s = [dpi](int designed) { return MulDiv(designed, dpi, 96); };
    // "Число a": capitals and small letters, none below the baseline.
    std::optional<Ink> label;
    TProgram::WaitFor([&] { return (label = ReadInk(p.Control("Label2"), 0)).has_value(); }, 3000);
    CHECK(label.has_value(), "at %d DPI Label2 shows no letters on the screen", dpi);
    for (std::string_view name : kFields) {
        HWND edit = p.Control(name);
        std::optional<Ink> rows;
        TProgram::WaitFor([&] { return (rows = ReadInk(edit, 1)).has_value(); }, 3000);
        if (!CHECK(rows.has_value(), "at %d DPI %.*s shows no digits on the screen", dpi,
                   static_cast<int>(name.size()), name.data())) {
            continue;
        }
        // Inside the border: as many empty rows above the ink as below it, within a pixel.
        const int above = rows->first - 1;
        const int below = rows->height - 2 - rows->last;
        CHECK(std::abs(above - below) <= 1,
              "at %d DPI %.*s's digits have %d empty rows above them and %d below", dpi,
              static_cast<int>(name.size()), name.data(), above, below);
        const int margin = rows->left - 1;
        std::printf(
            "at %d DPI %.*s: digits %d px high, %d px from the left border, %d above and "
            "%d below; the label's letters %d px\n",
            dpi, static_cast<int>(name.size()), name.data(), rows->Rows(), margin, above, below,
            label ? label->Rows() : 0);
        CHECK(label && rows->Rows() >= label->Rows(),
              "at %d DPI %.*s's digits are %d px high, the label's letters %d", dpi,
              static_cast<int>(name.size()), name.data(), rows->Rows(), label ? label->Rows() : 0);
        CHECK(margin >= s(cases::kDesignedTextMargin),
              "at %d DPI %.*s's digits start %d px from its left border", dpi,
              static_cast<int>(name.size()), name.data(), margin);
        const cases::DesignedControl& c = Designed(name);
        const RECT e = p.Bounds(edit);
        const RECT a = p.Bounds(p.Arrows(name));
        CHECK(e.left == s(c.left) && e.top == s(c.top) && e.bottom - e.top == s(c.height) &&
                  a.left == e.right && a.top == e.top && a.bottom == e.bottom &&
                  a.right == s(c.left) + s(c.width),
              "at %d DPI %.*s's edit is at %ld,%ld to %ld,%ld, its arrows at %ld,%ld to %ld,%ld",
              dpi, static_cast<int>(name.size()), name.data(), e.left, e.top, e.right, e.bottom,
              a.left, a.top, a.right, a.bottom);
        CHECK(a.right - a.left == s(cases::kDesignedArrowsWidth),
              "at %d DPI %.*s's arrows are %ld px wide", dpi, static_cast<int>(name.size()),
              name.data(), a.right - a.left);
        CHECK((GetWindowLongW(edit, GWL_STYLE) & ES_MULTILINE) == 0,
              "at %d DPI %.*s is an edit of many lines", dpi, static_cast<int>(name.size()),
              name.data());
    }
}

}  // namespace

void FieldDigits() {
    const struct {
        int dpi;
        const wchar_t* program;
    } runs[] = {
        {96, nullptr},
        {144, L"complexcalc_monitor144.exe"},
        {192, L"complexcalc_monitor192.exe"},
    };
    // One program at a time, so that nothing covers its fields on the screen.
    for (const auto& run : runs) {
        TProgram p(run.program == nullptr ? program : TProgram::BesideThisProgram(run.program));
        if (!CHECK(p.Started(), "the program at %d DPI showed no window", run.dpi)) continue;
        CheckDigitsCentred(p, run.dpi);
    }
}

}  // namespace complexcalc::win32test
