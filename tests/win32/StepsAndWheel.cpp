// The rows of tests/cases/StepCases.h stepped in the program with real keys and real wheel
// turns: the focus never moves, and a focused field, once left, shows its value.
#include <windows.h>

#include <commctrl.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "tests/cases/StepCases.h"
#include "tests/win32/Check.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

namespace cases = complexcalc::cases;

WORD KeyOf(cases::Key key) {
    switch (key) {
        case cases::Key::kUp:
            return VK_UP;
        case cases::Key::kDown:
            return VK_DOWN;
        case cases::Key::kPageUp:
            return VK_PRIOR;
        case cases::Key::kPageDown:
            break;
    }
    return VK_NEXT;
}

WORD ModifierOf(cases::Modifier modifier) {
    switch (modifier) {
        case cases::Modifier::kNone:
            return 0;
        case cases::Modifier::kControl:
            return VK_CONTROL;
        case cases::Modifier::kShift:
            break;
    }
    return VK_SHIFT;
}

void RunStepCase(TProgram& p, const cases::StepCase& c) {
    const std::string name(c.name);
    HWND field = p.Control(c.field);
    if (!c.typed.empty()) {
        p.TypeInto(c.field, win32::Widen(c.typed));
    } else if (c.focused) {
        p.Click(field);
    }
    // Away from the field: the button of the lower panel, which no step case touches.
    if (!c.focused && !CHECK(TabTo(p, "btnRes2"), "%s: Tab does not reach btnRes2", name.c_str())) {
        return;
    }
    HWND focus = p.Focus();
    const WORD modifier = ModifierOf(c.modifier);
    if (c.gesture == cases::Gesture::kKeys) {
        for (int i = 0; i < c.presses; ++i) p.Key(KeyOf(c.key), modifier);
    } else {
        for (const int delta : c.deltas) p.Wheel(field, delta, modifier);
    }
    CheckShows(p, c.field, std::string(c.shown), name.c_str());
    CHECK(p.Focus() == focus, "%s: the focus moved", name.c_str());
    if (!c.focused) return;
    p.Key(VK_TAB);
    CheckShows(p, c.field, FieldText(Designed(c.field), c.value), (name + ", left").c_str());
}

// The cases of this run's separator; one program takes a case for each of its fields, every
// field still at its start text, as the field cases do.
void StepCases() {
    std::map<std::string_view, std::deque<const cases::StepCase*>> runs;
    for (const cases::StepCase& c : cases::kStepCases) {
        if (c.decimal == decimal) runs[c.field].push_back(&c);
    }
    for (;;) {
        std::erase_if(runs, [](const auto& field) { return field.second.empty(); });
        if (runs.empty()) return;
        TProgram p(program);
        if (!CHECK(p.Started(), "the program showed no window")) return;
        for (auto& [field, queue] : runs) {
            RunStepCase(p, *queue.front());
            queue.pop_front();
        }
    }
}

// The line of 6 and 4 for each operation: +, -, *, /.
std::string LineOfSixAndFour(int operation) {
    const char* const kLines[] = {"10+0i = 10*(cos(0) + sin(0))", "2+0i = 2*(cos(0) + sin(0))",
                                  "24+0i = 24*(cos(0) + sin(0))", "1.5+0i = 1.5*(cos(0) + sin(0))"};
    return Local(kLines[operation]);
}

// The wheel over the closed list, the focus in a field: the list shows the operation, which
// the press of btnRes1 then computes. The cases share programs (RunShared): each types both
// fields and picks its operation first, and goes only where lbRes1 does not show its line yet;
// a case that leaves part of a notch over the list is the last of its program, as the next
// turn over the list would add to it.
void ListWheelCases() {
    std::vector<SharedCase> runs;
    for (const cases::ListWheelCase& c : cases::kListWheelCases) {
        int units = 0;
        for (const int delta : c.deltas) units += delta;
        runs.push_back(
            {.name = std::string(c.name),
             .line = "lbRes1",
             .expected = LineOfSixAndFour(c.after),
             .last = units % 120 != 0,
             .run = [&c](TProgram& p, bool) {
                 const std::string name(c.name);
                 p.TypeInto("numAbs2", L"4");
                 Select(p, c.before);
                 p.TypeInto("numAbs1", L"6");
                 HWND list = p.Control("cmbOp");
                 for (const int delta : c.deltas) p.Wheel(list, delta);
                 const int selected = static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0));
                 CHECK(selected == c.after && SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) == FALSE,
                       "%s: the list %s at item %d, not %d", name.c_str(),
                       SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != FALSE ? "opened"
                                                                            : "is closed",
                       selected, c.after);
                 CheckFocus(p, "numAbs1", (name + ", the wheel over the list").c_str());
                 p.Click(p.Control("btnRes1"));
                 CheckShows(p, "lbRes1", LineOfSixAndFour(c.after), (name + ", computed").c_str());
             }});
    }
    RunShared(std::move(runs));
}

}  // namespace

void StepsAndWheel() {
    StepCases();
    ListWheelCases();
}

}  // namespace complexcalc::win32test
