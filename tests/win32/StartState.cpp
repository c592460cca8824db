// The window as it opens at 96 DPI against the layout's test data: its caption, client area and
// place, every control's place, size, caption or items and font, each field's start text and
// its range and step as the arrows and keys show them.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/win32/Check.h"
#include "tests/win32/ControlFonts.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

// The system's message font at 96 DPI: the window's own, which a control of no font of its own
// shows, as every dialog of the system does.
LOGFONTW MessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMessageFont;
}

void CheckWindow(TProgram& p) {
    const cases::DesignedWindow& designed = cases::kDesignedWindow;
    const std::string caption = TProgram::Text(p.Window());
    CHECK(caption == designed.caption, "caption \"%s\"", caption.c_str());
    RECT client{};
    GetClientRect(p.Window(), &client);
    POINT origin{0, 0};
    ClientToScreen(p.Window(), &origin);
    CHECK(client.right == designed.clientWidth && client.bottom == designed.clientHeight,
          "client area %ld x %ld", client.right, client.bottom);
    CHECK(origin.x == designed.left && origin.y == designed.top, "client area at %ld,%ld", origin.x,
          origin.y);
}

// A control at its designed place and size: a label at its left and top, as large as its
// caption at least; a field's edit and arrows together fill its bounds; a closed list is as high
// as its font makes it.
void CheckPlace(TProgram& p, const cases::DesignedControl& c, const LOGFONTW& font) {
    const int n = static_cast<int>(c.name.size());
    const RECT r = p.Bounds(p.Control(c.name));
    const long width = r.right - r.left;
    const long height = r.bottom - r.top;
    bool placed = r.left == c.left && r.top == c.top;
    if (c.kind == cases::Kind::kLabel) {
        const SIZE caption = TextExtent(font, c.caption);
        CHECK(placed && width >= caption.cx && height >= caption.cy,
              "%.*s at %ld,%ld, %ld x %ld, not at %d,%d as large as its caption, %ld x %ld", n,
              c.name.data(), r.left, r.top, width, height, c.left, c.top, caption.cx, caption.cy);
        return;
    }
    if (IsField(c)) {
        const RECT a = p.Bounds(p.Arrows(c.name));
        placed = placed && height == c.height && a.left == r.right && a.top == c.top &&
                 a.right == c.left + c.width && a.bottom == c.top + c.height;
        CHECK(placed, "%.*s at %ld,%ld to %ld,%ld with its arrows to %ld,%ld, not %d,%d to %d,%d",
              n, c.name.data(), r.left, r.top, r.right, r.bottom, a.right, a.bottom, c.left, c.top,
              c.left + c.width, c.top + c.height);
        return;
    }
    if (c.kind != cases::Kind::kList) placed = placed && height == c.height;
    CHECK(placed && width == c.width, "%.*s at %ld,%ld, %ld x %ld, not at %d,%d, %d x %d", n,
          c.name.data(), r.left, r.top, width, height, c.left, c.top, c.width, c.height);
}

// A control's font: its designed height, or the window's; the fields share the largest of the
// window's family in which their widest values fit, never larger than the window's.
void CheckFont(const cases::DesignedControl& c, const LOGFONTW& font) {
    const int n = static_cast<int>(c.name.size());
    const LOGFONTW window = MessageFont();
    const std::wstring_view face(font.lfFaceName);
    if (c.fontHeight != cases::kWindowFont) {
        CHECK(font.lfHeight == c.fontHeight, "%.*s has a font of %ld, not %d", n, c.name.data(),
              font.lfHeight, c.fontHeight);
    } else if (IsField(c)) {
        CHECK(face == window.lfFaceName && font.lfHeight != 0 &&
                  std::labs(font.lfHeight) <= std::labs(window.lfHeight) &&
                  (font.lfHeight < 0) == (window.lfHeight < 0),
              "%.*s has the font %ls of %ld, the window %ls of %ld", n, c.name.data(),
              font.lfFaceName, font.lfHeight, window.lfFaceName, window.lfHeight);
    } else {
        CHECK(face == window.lfFaceName && font.lfHeight == window.lfHeight,
              "%.*s has the font %ls of %ld, not the window's %ls of %ld", n, c.name.data(),
              font.lfFaceName, font.lfHeight, window.lfFaceName, window.lfHeight);
    }
}

// What a control shows at start: a caption, a list's items with the first selected, a field's
// start value, a result line nothing.
void CheckStartText(TProgram& p, const cases::DesignedControl& c) {
    const int n = static_cast<int>(c.name.size());
    HWND control = p.Control(c.name);
    if (IsField(c)) {
        CheckShows(p, c.name, StartText(c), "at start");
    } else if (c.kind == cases::Kind::kList) {
        const std::vector<std::string_view> items = ItemsOf(c);
        const auto count = static_cast<std::size_t>(SendMessageW(control, CB_GETCOUNT, 0, 0));
        CHECK(count == items.size(), "%.*s has %d items, not %d", n, c.name.data(),
              static_cast<int>(count), static_cast<int>(items.size()));
        for (std::size_t i = 0; i < items.size() && i < count; ++i) {
            wchar_t item[64] = {};
            if (SendMessageW(control, CB_GETLBTEXTLEN, i, 0) < 64) {
                SendMessageW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
            }
            const std::string shown = win32::Narrow(item);
            CHECK(shown == items[i], "%.*s's item %d is \"%s\"", n, c.name.data(),
                  static_cast<int>(i), shown.c_str());
        }
        CHECK(SendMessageW(control, CB_GETCURSEL, 0, 0) == 0, "%.*s has item %d selected", n,
              c.name.data(), static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0)));
        if (!items.empty()) CheckShows(p, c.name, std::string(items.front()), "at start");
    } else {
        CheckShows(p, c.name, std::string(c.caption), "at start");
    }
}

// Each field's range and step as a user meets them: an arrow steps the start value by one step;
// a value above the maximum is the maximum, which Up keeps; one below the minimum is the
// minimum, which Down keeps.
void CheckRanges(TProgram& p) {
    for (const cases::DesignedControl& c : cases::kDesignedControls) {
        if (!IsField(c)) continue;
        const std::string name(c.name);
        const cases::Range& range = c.range;
        RECT arrows{};
        GetClientRect(p.Arrows(c.name), &arrows);
        p.ClickAt(p.Arrows(c.name), arrows.right / 2, arrows.bottom / 4);
        CheckShows(p, c.name, FieldText(c, range.initial + range.step), (name + ", up").c_str());
        p.TypeInto(c.name, win32::Widen(FieldText(c, range.maximum + 1)));
        p.Key(VK_UP);
        CheckShows(p, c.name, FieldText(c, range.maximum),
                   (name + ", up above the maximum").c_str());
        p.TypeInto(c.name, win32::Widen(FieldText(c, range.minimum - 1)));
        p.Key(VK_DOWN);
        CheckShows(p, c.name, FieldText(c, range.minimum),
                   (name + ", down below the minimum").c_str());
    }
}

}  // namespace

void StartState() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    CheckWindow(p);
    const TControlFonts fonts(p);
    CHECK(fonts.Read(), "the controls' fonts could not be read in the program");
    for (const cases::DesignedControl& c : cases::kDesignedControls) {
        HWND control = p.Control(c.name);
        if (!CHECK(control != nullptr, "no control %.*s", static_cast<int>(c.name.size()),
                   c.name.data())) {
            continue;
        }
        const LOGFONTW font = fonts.Of(control);
        CheckPlace(p, c, font);
        CheckFont(c, font);
        CheckStartText(p, c);
    }
    CheckRanges(p);
    PostMessageW(p.Window(), WM_CLOSE, 0, 0);
    CHECK(p.WaitForExit() == 0, "closing the window does not end the program with exit code 0");
}

}  // namespace complexcalc::win32test
