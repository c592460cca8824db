// The rows of tests/cases/EnterCases.h pressed in the program with real keys, a held key among
// them, and Return on the buttons and in the open list.
#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/cases/EnterCases.h"
#include "tests/cases/LineMatches.h"
#include "tests/win32/Check.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TWinEventRecorder.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

namespace cases = complexcalc::cases;

// The error dialog after a held key: the only one, still open; then a fresh Return answers it
// and the program goes on.
void CheckHeldDialog(TProgram& p, int repeats, const std::string& when) {
    HWND dialog = p.WaitForDialog();
    if (!CHECK(dialog != nullptr, "%s: no error dialog", when.c_str())) return;
    p.Settle();
    const int open = OpenDialogs(p);
    CHECK(open == 1 && IsWindow(dialog) && IsWindowVisible(dialog),
          "%s: after %d repeats %d dialogs are open, the first %s", when.c_str(), repeats, open,
          IsWindow(dialog) ? "still open" : "answered");
    p.Key(VK_RETURN);
    CHECK(TProgram::WaitFor([&] { return !IsWindow(dialog); }),
          "%s: a fresh Return did not answer the dialog", when.c_str());
    CHECK(p.WaitForExit(300) == STILL_ACTIVE, "%s: a fresh Return ended the program", when.c_str());
}

// The presses the key made, each announced once: exactly one.
void CheckOnePress(TWinEventRecorder& events, int repeats, const std::string& when) {
    const std::size_t announced = events.WaitFor(1).size();
    CHECK(announced == 1, "%s: with %d repeats %d lines announced, not one", when.c_str(), repeats,
          static_cast<int>(announced));
}

// What the cases of a program share: its recorder of the live region's events, and the fields
// its cases typed into.
struct Shared {
    std::optional<TWinEventRecorder> events;
    TTypedFields typed;
};

// A case in a program that earlier cases may have run in: the fields it does not type and the
// operation are put back to their start first. A failed press leaves the line as it was.
void RunEnterCase(TProgram& p, Shared& shared, const cases::EnterCase& c) {
    const std::string name(c.name);
    TWinEventRecorder& events = *shared.events;
    if (!CHECK(events.Hooked(), "no hook for the live region's events")) return;
    std::vector<std::string_view> kept;
    for (const cases::TypedText& typed : c.typed) {
        if (typed.field.empty()) break;
        if (!typed.text.empty()) kept.push_back(typed.field);
    }
    shared.typed.PutBack(p, kept, name);
    SelectIfOther(p, c.operation);
    for (const cases::TypedText& typed : c.typed) {
        if (typed.field.empty()) break;
        shared.typed.TypeInto(p, typed.field, win32::Widen(typed.text));
    }
    if (c.at == "cmbOp") TabTo(p, c.at);
    CheckFocus(p, c.at, (name + ", before the key").c_str());
    HWND line = p.Control(LineOf(c.at));
    const std::string before = TProgram::Text(line);
    events.Clear();
    p.HoldKey(VK_RETURN, c.repeats, c.key == cases::EnterKey::kEnter);
    if (c.error) {
        CheckHeldDialog(p, c.repeats, name);
        CHECK(TProgram::Text(line) == before, "%s: the failed press shows \"%s\", not \"%s\"",
              name.c_str(), TProgram::Text(line).c_str(), before.c_str());
    } else {
        TProgram::WaitFor([&] { return cases::LineMatches(TProgram::Text(line), c.line); });
        CHECK(cases::LineMatches(TProgram::Text(line), c.line), "%s: the line is \"%s\"",
              name.c_str(), TProgram::Text(line).c_str());
        CheckOnePress(events, c.repeats, name);
        CHECK(p.WaitForDialog(200) == nullptr, "%s: an error dialog opened", name.c_str());
    }
    CheckFocus(p, c.at, (name + ", after the key").c_str());
    CheckShows(p, c.at, std::string(c.shown), (name + ", after the key").c_str());
    if (c.at == "cmbOp") return;
    HWND field = p.Control(c.at);
    const auto length = static_cast<DWORD>(SendMessageW(field, WM_GETTEXTLENGTH, 0, 0));
    TProgram::WaitFor([&] {
        const EditSelection now = SelectionOf(field);
        return now.start == 0 && now.end == length;
    });
    const EditSelection selected = SelectionOf(field);
    CHECK(selected.start == 0 && selected.end == length,
          "%s: after the key %lu to %lu of %lu units are selected", name.c_str(), selected.start,
          selected.end, length);
}

// Return on a focused button presses it once however long it is held, the keypad's Enter too;
// in the open list it takes the highlighted item and presses nothing.
void ButtonsAndTheOpenList() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    TWinEventRecorder events(kLiveRegionChanged, p.ProcessId());
    if (!CHECK(events.Hooked(), "no hook for the live region's events")) return;
    p.TypeInto("numAbs3", L"9");
    if (!CHECK(TabTo(p, "btnRes2"), "Tab does not reach btnRes2")) return;
    events.Clear();
    p.HoldKey(VK_RETURN, 5);
    CheckShows(p, "lbRes2", "3+0i = 3*(cos(0) + sin(0))", "Return held on btnRes2");
    CheckOnePress(events, 5, "Return held on btnRes2");
    events.Clear();
    p.HoldKey(VK_RETURN, 0, true);
    CheckOnePress(events, 0, "the keypad's Enter on btnRes2");
    CheckFocus(p, "btnRes2", "after Return on btnRes2");

    p.TypeInto("numAbs1", L"1");
    Select(p, 3);
    if (!CHECK(TabTo(p, "btnRes1"), "Tab does not reach btnRes1")) return;
    p.HoldKey(VK_RETURN, 5);
    CheckHeldDialog(p, 5, "Return held on btnRes1 for 1 / 0");

    HWND list = p.Control("cmbOp");
    p.Click(list);
    CHECK(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != FALSE, "a click did not open the list");
    events.Clear();
    p.Key(VK_UP);
    p.Key(VK_RETURN);
    CHECK(SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) == FALSE &&
              SendMessageW(list, CB_GETCURSEL, 0, 0) == 2,
          "Return in the open list left it %s at item %d",
          SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != FALSE ? "open" : "closed",
          static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)));
    const std::size_t announced = events.WaitFor(1, 1000).size();
    CHECK(announced == 0 && p.WaitForDialog(200) == nullptr &&
              TProgram::Text(p.Control("lbRes1")).empty(),
          "Return in the open list pressed btnRes1: %d lines announced, lbRes1 \"%s\"",
          static_cast<int>(announced), TProgram::Text(p.Control("lbRes1")).c_str());
}

}  // namespace

void EnterKey() {
    // The cases share programs (RunShared): each begins with the fields it does not type at
    // their start texts and the operation it names, and goes only where its line does not show
    // its line yet.
    Shared shared;
    std::vector<SharedCase> runs;
    for (const cases::EnterCase& c : cases::kEnterCases) {
        if (c.decimal != decimal) continue;
        runs.push_back({.name = std::string(c.name),
                        .line = c.error ? std::string_view() : LineOf(c.at),
                        .expected = std::string(c.line),
                        .run = [&shared, &c](TProgram& p, bool) { RunEnterCase(p, shared, c); }});
    }
    RunShared(std::move(runs), [&](TProgram& p) {
        shared.events.emplace(kLiveRegionChanged, p.ProcessId());
        shared.typed.Forget();
    });
    shared.events.reset();
    ButtonsAndTheOpenList();
}

}  // namespace complexcalc::win32test
