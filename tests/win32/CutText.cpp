// A value too wide for its field: the ellipsis in the field's pixels and the tooltip.
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/FieldPicture.h"
#include "tests/win32/TProgram.h"
#include "tests/win32/TopLevelWindows.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

using complexcalc::win32::Widen;

namespace {

// The text of the program's tooltip while one is shown; empty when none shows in time.
std::string ShownToolTip(TProgram& p, int milliseconds) {
    std::string shown;
    TProgram::WaitFor(
        [&] {
            for (HWND tip :
                 TopLevelWindows({.process = p.ProcessId(), .className = TOOLTIPS_CLASSW})) {
                shown = TProgram::Text(tip);
                if (!shown.empty()) return true;
            }
            return false;
        },
        milliseconds);
    return shown;
}

// The ellipsis over a cut value, seen in the field's pixels: drawn while the field has no focus,
// never with it, where the text scrolls instead, and never over a value that fits.
void CheckCutMarks(TProgram& p, const char* cut, const char* whole) {
    const struct {
        const char* field;
        bool focused;
        bool marked;
        const char* what;
    } rows[] = {
        {cut, false, true, "a cut value without the focus"},
        {cut, true, false, "a cut value with the focus"},
        {whole, false, false, "a whole value without the focus"},
        {whole, true, false, "a whole value with the focus"},
        {cut, false, true, "a cut value once the focus has left it again"},
    };
    for (const auto& row : rows) {
        // A field of neither value takes the focus away; the pointer rests on no field, so
        // that no tooltip covers one.
        p.Click(p.Control(row.focused ? row.field : "numK"));
        CheckFocus(p, row.focused ? row.field : "numK", row.what);
        p.Hover(p.Control("Label1"));
        const FieldPicture picture = ReadFieldPicture(p.Control(row.field));
        CHECK(picture.captured && picture.HasText() && picture.Marked() == row.marked,
              "%s: %s %s the ellipsis: %s", row.what, row.field,
              picture.Marked() ? "shows" : "does not show", picture.Described().c_str());
    }
}

}  // namespace

// A value too wide for its field is marked as cut and shown whole in its tooltip; one that
// fits has neither. Its text itself is never cut.
void CutText() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    const std::string wide = Local("9999.999");
    p.TypeInto("numAbs3", Widen(wide));
    p.Key(VK_TAB);
    CheckShows(p, "numAbs3", wide, "a value of eight characters");
    p.Hover(p.Control("numAbs3"));
    const std::string tip = ShownToolTip(p, 4000);
    CHECK(tip == wide, "the tooltip of a cut %s is \"%s\"", wide.c_str(), tip.c_str());

    p.TypeInto("numAbs2", Widen(Local("250.5")));
    p.Key(VK_TAB);
    CheckShows(p, "numAbs2", Local("250.500"), "a value of seven characters");
    p.Hover(p.Control("numAbs2"));
    const std::string none = ShownToolTip(p, 1500);
    CHECK(none.empty(), "a whole %s has the tooltip \"%s\"", Local("250.500").c_str(),
          none.c_str());
    CheckCutMarks(p, "numAbs3", "numAbs2");
}

}  // namespace complexcalc::win32test
