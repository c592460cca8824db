// The window at another DPI: without the newer DPI functions, moved to a monitor of 144 DPI,
// and opened on one.
#include <windows.h>

#include <string_view>

#include "tests/win32/Check.h"
#include "tests/win32/ControlFonts.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"

namespace complexcalc::win32test {

namespace cases = complexcalc::cases;

namespace {

// The client area as large as designed at 144 DPI, where the window fits the screen.
void CheckClientAt144(TProgram& p, const char* when) {
    RECT client{};
    GetClientRect(p.Window(), &client);
    const cases::DesignedWindow& designed = cases::kDesignedWindow;
    CHECK(client.right >= MulDiv(designed.clientWidth, 144, 96) - 2 &&
              client.bottom >= MulDiv(designed.clientHeight, 144, 96) - 2,
          "%s: the client area at 144 DPI is %ldx%ld", when, client.right, client.bottom);
}

}  // namespace

// Where Windows lacks the DPI functions of Windows 10 version 1607 and later, the older ways
// give the same window at 96 DPI, and it computes.
void OlderWindows() {
    TProgram newer(program);
    TProgram older(TProgram::BesideThisProgram(L"complexcalc_older.exe"));
    if (!CHECK(newer.Started() && older.Started(), "a program showed no window")) return;
    RECT newerFrame{}, olderFrame{};
    GetWindowRect(newer.Window(), &newerFrame);
    GetWindowRect(older.Window(), &olderFrame);
    CHECK(EqualRect(&newerFrame, &olderFrame),
          "the frame is %ld,%ld to %ld,%ld, not %ld,%ld to %ld,%ld", olderFrame.left,
          olderFrame.top, olderFrame.right, olderFrame.bottom, newerFrame.left, newerFrame.top,
          newerFrame.right, newerFrame.bottom);
    const TControlFonts newerFonts(newer);
    const TControlFonts olderFonts(older);
    CHECK(newerFonts.Read() && olderFonts.Read(), "the controls' fonts could not be read");
    for (const cases::DesignedControl& c : cases::kDesignedControls) {
        const int n = static_cast<int>(c.name.size());
        const RECT a = newer.Bounds(newer.Control(c.name));
        const RECT b = older.Bounds(older.Control(c.name));
        CHECK(EqualRect(&a, &b), "%.*s is at %ld,%ld to %ld,%ld, not %ld,%ld to %ld,%ld", n,
              c.name.data(), b.left, b.top, b.right, b.bottom, a.left, a.top, a.right, a.bottom);
        const LOGFONTW newerFont = newerFonts.Of(newer.Control(c.name));
        const LOGFONTW olderFont = olderFonts.Of(older.Control(c.name));
        CHECK(newerFont.lfHeight != 0 && newerFont.lfHeight == olderFont.lfHeight &&
                  std::wstring_view(newerFont.lfFaceName) == olderFont.lfFaceName,
              "%.*s has the font %ls of %ld, not %ls of %ld", n, c.name.data(),
              olderFont.lfFaceName, olderFont.lfHeight, newerFont.lfFaceName, newerFont.lfHeight);
    }
    older.TypeInto("numAbs3", L"4");
    older.Click(older.Control("btnRes2"));
    CHECK(Shows(older.Control("lbRes2"), "2+0i = 2*(cos(0) + sin(0))"), "4's root: \"%s\"",
          TProgram::Text(older.Control("lbRes2")).c_str());
}

// The window moves to a monitor of 144 DPI: every control goes to its designed place scaled
// to it, and every font grows with it.
void DpiChange() {
    TProgram at96(program);
    TProgram p(program);
    if (!CHECK(p.Started() && at96.Started(), "a program showed no window")) return;
    if (!CHECK(p.LoadInto(TProgram::BesideThisProgram(L"win32_dpi-changer.dll")),
               "no DPI change sent"))
        return;
    CheckPlacedAt(p, at96, 144, "after the change");
    CheckClientAt144(p, "after the change");
}

// The window opens on a monitor of 144 DPI while the system's is 96: its controls are made at
// the monitor's DPI from the start, and it still computes.
void MonitorDpi() {
    TProgram at96(program);
    TProgram p(TProgram::BesideThisProgram(L"complexcalc_monitor144.exe"));
    if (!CHECK(p.Started() && at96.Started(), "a program showed no window")) return;
    CheckPlacedAt(p, at96, 144, "at start");
    CheckClientAt144(p, "at start");
    p.TypeInto("numAbs1", L"2");
    p.Click(p.Control("btnRes1"));
    CHECK(Shows(p.Control("lbRes1"), "2+0i = 2*(cos(0) + sin(0))"), "2 + 0 at 144 DPI: \"%s\"",
          TProgram::Text(p.Control("lbRes1")).c_str());
}

}  // namespace complexcalc::win32test
