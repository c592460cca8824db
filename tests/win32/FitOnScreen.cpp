// The window at 192 DPI, twice its designed size and wider than the 1280 pixels of the test's
// screen, both when it opens there and when it moves there: its frame as large as the work
// area allows, its close button on the screen, its controls at their scaled places.
#include <windows.h>

#include <algorithm>

#include "tests/win32/Check.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"

namespace complexcalc::win32test {

namespace {

constexpr int kDpi = 192;

// The point of the title bar where the window has its close button, or none on the screen.
bool CloseButtonOnScreen(HWND window, const RECT& frame) {
    const int screenRight = GetSystemMetrics(SM_CXSCREEN);
    const int y = frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    for (int x = std::min<int>(frame.right, screenRight) - 1; x > frame.right - 200; --x) {
        const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
        if (hit == HTCLOSE) return x >= 0 && x < screenRight && y >= 0;
    }
    return false;
}

void CheckFits(TProgram& p, const char* when) {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame{};
    TProgram::WaitFor(
        [&] {
            GetWindowRect(p.Window(), &frame);
            return frame.right - frame.left == work.right - work.left;
        },
        5000);
    CHECK(frame.left >= work.left && frame.top >= work.top && frame.right <= work.right &&
              frame.bottom <= work.bottom,
          "%s: the frame %ld,%ld to %ld,%ld is not within the work area %ld,%ld to %ld,%ld", when,
          frame.left, frame.top, frame.right, frame.bottom, work.left, work.top, work.right,
          work.bottom);
    // Wider than the area at this scale: as wide as the area; high enough for all of it.
    RECT client{};
    GetClientRect(p.Window(), &client);
    CHECK(frame.right - frame.left == work.right - work.left &&
              client.bottom >= MulDiv(cases::kDesignedWindow.clientHeight, kDpi, 96) - 2,
          "%s: the frame is %ld wide in a work area %ld wide, the client area %ld high", when,
          frame.right - frame.left, work.right - work.left, client.bottom);
    CHECK(CloseButtonOnScreen(p.Window(), frame), "%s: the close button is not on the screen",
          when);
}

}  // namespace

void FitOnScreen() {
    // The program at 96 DPI that both parts compare the fonts with: nothing is typed or clicked
    // in it, so one serves both.
    TProgram at96(program);
    {
        TProgram p(TProgram::BesideThisProgram(L"complexcalc_monitor192.exe"));
        if (!CHECK(p.Started() && at96.Started(), "a program showed no window")) return;
        CheckFits(p, "opened at 192 DPI");
        CheckPlacedAt(p, at96, kDpi, "opened at 192 DPI");
        p.TypeInto("numAbs1", L"2");
        p.Click(p.Control("btnRes1"));
        CHECK(Shows(p.Control("lbRes1"), "2+0i = 2*(cos(0) + sin(0))"), "2 + 0 at 192 DPI: \"%s\"",
              TProgram::Text(p.Control("lbRes1")).c_str());
    }
    TProgram p(program);
    if (!CHECK(p.Started() && at96.Started(), "a program showed no window")) return;
    if (!CHECK(p.LoadInto(TProgram::BesideThisProgram(L"win32_dpi-changer-192.dll")),
               "no DPI change sent")) {
        return;
    }
    CheckFits(p, "moved to 192 DPI");
    CheckPlacedAt(p, at96, kDpi, "moved to 192 DPI");
}

}  // namespace complexcalc::win32test
