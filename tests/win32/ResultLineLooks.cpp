// What the result lines look like on the screen: "Выделить всё" highlights line 1 where it
// stands, its first character still in view; the root's line, whose designed top is a pixel or
// two above the bottom of the button over it, leaves that button's border whole.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/ScreenPixels.h"

namespace complexcalc::win32test {

namespace {

// The first and last column of a window's pixels that pass `test`.
struct Columns {
    int first = 0;
    int last = 0;
};

// The columns of `line` that the window shows: a long line reaches past its right edge.
int ShownColumns(const TProgram& p, HWND line) {
    RECT client{};
    GetClientRect(p.Window(), &client);
    MapWindowPoints(p.Window(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    RECT r{};
    GetWindowRect(line, &r);
    return std::min(r.right, client.right) - r.left;
}

template <typename Test>
std::optional<Columns> ColumnsWhere(const ScreenPixels& screen, int shown, Test test) {
    std::optional<Columns> columns;
    for (int x = 0; x < std::min(screen.width, shown); ++x) {
        for (int y = 0; y < screen.height; ++y) {
            if (!test(x, y)) continue;
            if (!columns) columns = Columns{x, x};
            columns->last = x;
            break;
        }
    }
    return columns;
}

// The line's colour of a selection, as the screen's pixels hold it.
std::uint32_t HighlightPixel() {
    const COLORREF c = GetSysColor(COLOR_HIGHLIGHT);
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

void SelectAllKeepsTheLineInPlace() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    HWND line = p.Control("lbRes1");
    p.Click(p.Control("btnRes1"));
    CheckShows(p, "lbRes1", Local("0+0i = 0*(cos(-1.5707963267949) + sin(-1.5707963267949))"),
               "the operation at start");
    p.Hover(p.Control("Label1"));
    p.Settle();
    const ScreenPixels before = ReadScreen(line);
    const std::optional<Columns> ink = ColumnsWhere(
        before, ShownColumns(p, line), [&](int x, int y) { return before.Grey(x, y) < 128; });
    if (!CHECK(ink.has_value(), "line 1 shows no text on the screen")) return;
    p.RightClick(line);
    if (!CHECK(WaitForMenu(p) != nullptr, "no menu on line 1")) return;
    p.Key(VK_DOWN);
    p.Key(VK_DOWN);
    p.Key(VK_RETURN);
    p.Hover(p.Control("Label1"));
    std::optional<Columns> highlight;
    TProgram::WaitFor(
        [&] {
            const ScreenPixels screen = ReadScreen(line);
            highlight = ColumnsWhere(screen, ShownColumns(p, line), [&](int x, int y) {
                return screen.At(x, y) == HighlightPixel();
            });
            return highlight.has_value();
        },
        3000);
    if (!CHECK(highlight.has_value(), "\"Выделить всё\" highlights nothing of line 1")) return;
    // Scrolled, the highlight would start left of the text's first column, cut, and end short
    // of where its last one was.
    CHECK(highlight->first <= ink->first && highlight->last >= ink->last,
          "line 1's text spans columns %d to %d; highlighted, %d to %d", ink->first, ink->last,
          highlight->first, highlight->last);
}

void RootLineLeavesTheButtonBorder(int dpi, const wchar_t* monitorProgram) {
    TProgram p(monitorProgram == nullptr ? program : TProgram::BesideThisProgram(monitorProgram));
    if (!CHECK(p.Started(), "the program at %d DPI showed no window", dpi)) return;
    SetForegroundWindow(p.Window());
    // Return in a field of the panel: neither button takes the focus, which would draw a frame
    // of its own, nor is drawn again after the line.
    p.Click(p.Control("numK"));
    p.Key(VK_RETURN);
    CheckShows(p, "lbRes2", "0+0i = 0*(cos(0) + sin(0))", "the root at start");
    p.Hover(p.Control("Label1"));
    p.Settle();
    // The upper button, which no line touches, is the yardstick of the lower one's border.
    const ScreenPixels upper = ReadScreen(p.Control("btnRes1"));
    const ScreenPixels lower = ReadScreen(p.Control("btnRes2"));
    if (!CHECK(upper.width == lower.width && upper.height == lower.height && upper.height > 3,
               "at %d DPI the buttons are %dx%d and %dx%d", dpi, upper.width, upper.height,
               lower.width, lower.height)) {
        return;
    }
    int differing = 0;
    for (int y = lower.height - 3; y < lower.height; ++y) {
        for (int x = 0; x < lower.width; ++x) differing += upper.At(x, y) != lower.At(x, y);
    }
    CHECK(differing == 0, "at %d DPI %d pixels of btnRes2's bottom border differ from btnRes1's",
          dpi, differing);
}

}  // namespace

void ResultLineLooks() {
    SelectAllKeepsTheLineInPlace();
    RootLineLeavesTheButtonBorder(96, nullptr);
    RootLineLeavesTheButtonBorder(144, L"complexcalc_monitor144.exe");
    RootLineLeavesTheButtonBorder(192, L"complexcalc_monitor192.exe");
}

}  // namespace complexcalc::win32test
