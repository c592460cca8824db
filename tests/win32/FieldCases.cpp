// The rows of tests/cases/FieldCases.h typed, pasted and stepped in the program's fields.
#include <windows.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "tests/cases/FieldCases.h"
#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace cases = complexcalc::cases;
using complexcalc::win32::Widen;

namespace {

// One case of the field table on a field at its start text. A case that steps or leaves the
// field runs with the Up and Down keys and Tab, and again with a click on an arrow and on a
// button.
void RunFieldCase(TProgram& p, const cases::FieldCase& c, bool mouse) {
    const std::string when = std::string(c.name) + (mouse ? ", mouse" : ", keyboard");
    if (!c.before.empty()) p.TypeInto(c.field, Widen(c.before));
    if (c.entry == cases::Entry::kTyped) p.TypeInto(c.field, Widen(c.input));
    if (c.entry == cases::Entry::kPasted) p.Paste(c.field, Widen(c.input));
    if (c.entry == cases::Entry::kNone && c.steps != 0 && !mouse) p.Click(p.Control(c.field));
    const bool up = c.steps > 0;
    RECT arrows{};
    GetClientRect(p.Arrows(c.field), &arrows);
    for (int i = 0; i < std::abs(c.steps); ++i) {
        if (mouse) {
            // The upper half of the arrows steps up, the lower half down.
            p.ClickAt(p.Arrows(c.field), arrows.right / 2, (up ? 1 : 3) * arrows.bottom / 4);
        } else {
            p.Key(up ? VK_UP : VK_DOWN);
        }
    }
    CheckShows(p, c.field, std::string(c.then.shown), when.c_str());
    if (!c.left) return;
    if (mouse) {
        p.Click(p.Control("btnRes2"));
    } else {
        p.Key(VK_TAB);
    }
    CheckShows(p, c.field, std::string(c.left->shown), (when + ", left").c_str());
}

// The user's thousands separator, as Windows reports it to any program of this run.
std::string Thousands() {
    wchar_t thousands[8] = {};
    GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, thousands, 8);
    return complexcalc::win32::Narrow(thousands);
}

}  // namespace

// The cases for this run's separators. A start costs seconds under Wine, so one program takes
// a case for each of its fields, every field still at its start text: the case of another field
// leaves this one as it was.
void FieldCases() {
    struct Run {
        const cases::FieldCase* c;
        bool mouse;
    };
    const std::string thousands = Thousands();
    std::map<std::string_view, std::deque<Run>> runs;
    for (const cases::FieldCase& c : cases::kFieldCases) {
        if (c.decimal != decimal || (!c.thousands.empty() && c.thousands != thousands)) continue;
        runs[c.field].push_back({&c, false});
        if (c.steps != 0 || c.left) runs[c.field].push_back({&c, true});
    }
    for (;;) {
        std::erase_if(runs, [](const auto& field) { return field.second.empty(); });
        if (runs.empty()) return;
        TProgram p(program);
        if (!CHECK(p.Started(), "the program showed no window")) return;
        for (auto& [field, queue] : runs) {
            RunFieldCase(p, *queue.front().c, queue.front().mouse);
            queue.pop_front();
        }
    }
}

}  // namespace complexcalc::win32test
