// Drives the Windows calculator as a user does, with real keyboard and mouse input, and
// checks what it shows: the start state, both commands, the field cases and rules, what a field
// selects as the focus comes in, Return and Enter, the page keys and the wheel, the error
// dialog, the keyboard, double-clicks in the result lines, the regional separator and its
// change at run time, a window larger than the screen, what a screen reader reads of it from
// outside its process, and how it bears hostile regional settings, clipboards, and events while
// its error dialog is open.
// win32_driver PROGRAM DECIMAL [GROUP]: DECIMAL is the separator the user locale of this run
// has; GROUP runs one group of checks alone ("start state", ...).
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cases/CommandCases.h"
#include "tests/cases/FieldCases.h"
#include "tests/cases/LineMatches.h"
#include "tests/start/TStartTally.h"
#include "tests/win32/AccessibleReading.h"
#include "tests/win32/Check.h"
#include "tests/win32/ClipboardContents.h"
#include "tests/win32/ControlFonts.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/FieldPicture.h"
#include "tests/win32/HostileSettings.h"
#include "tests/win32/PeakWorkingSet.h"
#include "tests/win32/ReadableText.h"
#include "tests/win32/TClipboardHold.h"
#include "tests/win32/TProgram.h"
#include "tests/win32/TStallWatch.h"
#include "tests/win32/TWinEventRecorder.h"
#include "tests/win32/TopLevelWindows.h"
#include "win32/Utf.h"
#include "win32/resources/resource.h"

using complexcalc::win32::Widen;
using namespace complexcalc::win32test;
namespace cases = complexcalc::cases;

namespace {

// A panel of the window as the examples of its command fill it: the fields in the order of the
// cases' inputs, its button and its line, and the other panel's line.
struct CommandPanel {
    const char* fields[4];
    const char* button;
    const char* line;
    const char* otherLine;
};

constexpr CommandPanel kOperationPanel{
    {"numAbs1", "numArg1", "numAbs2", "numArg2"}, "btnRes1", "lbRes1", "lbRes2"};
constexpr CommandPanel kRootPanel{
    {"numAbs3", "numArg3", "numN", "numK"}, "btnRes2", "lbRes2", "lbRes1"};

// One example of a command: its inputs typed into the panel's fields (an empty one keeps the
// start text, typed there again where an earlier case of the program changed it), the operation
// picked where the panel has the list, the button clicked. The line shows the case's line at
// its designed place, grown to it and as wide as its text, and the other panel's line stays
// empty; `then` checks what else the case says. The cases share programs
// (RunShared): each goes only where its line does not show its line yet.
SharedCase CommandCase(const CommandPanel& panel, std::string_view name,
                       const std::string_view (&inputs)[4], std::optional<int> operation,
                       std::string_view expected, TTypedFields& typed, LOGFONTW& lineFont,
                       const std::function<void(TProgram&)>& then = nullptr) {
    bool atStart = operation.value_or(0) == 0;
    for (const std::string_view input : inputs) atStart = atStart && input.empty();
    SharedCase c{.name = std::string(name),
                 .line = panel.line,
                 .expected = std::string(expected),
                 .atStart = atStart};
    c.run = [&panel, name, &inputs, operation, expected, &typed, &lineFont, then](TProgram& p,
                                                                                  bool) {
        const int n = static_cast<int>(name.size());
        std::vector<std::string_view> kept;
        for (int i = 0; i < 4; ++i) {
            if (!inputs[i].empty()) kept.push_back(panel.fields[i]);
        }
        typed.PutBack(p, kept, std::string(name));
        for (int i = 0; i < 4; ++i) {
            if (!inputs[i].empty()) typed.TypeInto(p, panel.fields[i], Widen(inputs[i]));
        }
        if (operation) Select(p, *operation);
        HWND result = p.Control(panel.line);
        const std::string otherBefore = TProgram::Text(p.Control(panel.otherLine));
        p.Click(p.Control(panel.button));
        TProgram::WaitFor([&] { return cases::LineMatches(TProgram::Text(result), expected); },
                          3000);
        const std::string shown = TProgram::Text(result);
        CHECK(cases::LineMatches(shown, expected), "%.*s: %s shows \"%s\"", n, name.data(),
              panel.line, shown.c_str());
        const cases::DesignedControl& designed = Designed(panel.line);
        const RECT r = p.Bounds(result);
        // The line as wide as its own text: a line that kept the width of an earlier one of the
        // program would show here.
        const SIZE needed = TextExtent(lineFont, shown);
        CHECK(r.left == designed.left && r.top == designed.top &&
                  r.right - r.left > designed.width && lineFont.lfHeight != 0 &&
                  r.right - r.left >= needed.cx,
              "%.*s: %s at %ld,%ld, %ld wide, its text %ld wide", n, name.data(), panel.line,
              r.left, r.top, r.right - r.left, needed.cx);
        // No case of the group presses the other panel's button: its line stays empty, as it
        // was before the press.
        const std::string other = TProgram::Text(p.Control(panel.otherLine));
        CHECK(other.empty() && other == otherBefore, "%.*s: %s changed %s from \"%s\" to \"%s\"", n,
              name.data(), panel.button, panel.otherLine, otherBefore.c_str(), other.c_str());
        if (then) then(p);
    };
    return c;
}

// The cases of one panel: the programs they share start with no field typed into, and the
// line's font read once in each.
void RunCommandCases(std::vector<SharedCase> shared, TTypedFields& typed, LOGFONTW& lineFont,
                     const CommandPanel& panel) {
    RunShared(std::move(shared), [&](TProgram& p) {
        typed.Forget();
        const TControlFonts fonts(p);
        lineFont = fonts.Of(p.Control(panel.line));
        CHECK(fonts.Read() && lineFont.lfHeight != 0, "%s's font could not be read", panel.line);
    });
}

void Operations() {
    TTypedFields typed;
    LOGFONTW lineFont{};
    std::vector<SharedCase> shared;
    for (const cases::OperationCase& c : cases::kOperationCases) {
        if (c.decimal == decimal) {
            shared.push_back(CommandCase(kOperationPanel, c.name, c.inputs, c.operation, c.line,
                                         typed, lineFont));
        }
    }
    RunCommandCases(std::move(shared), typed, lineFont, kOperationPanel);
}

void Roots() {
    if (decimal != ".") return;
    TTypedFields typed;
    LOGFONTW lineFont{};
    std::vector<SharedCase> shared;
    for (const cases::RootCase& c : cases::kRootCases) {
        shared.push_back(CommandCase(
            kRootPanel, c.name, c.inputs, std::nullopt, c.line, typed, lineFont, [&c](TProgram& p) {
                CheckShows(p, "numN", std::string(c.degreeShown),
                           (std::string(c.name) + ", after the root").c_str());
            }));
    }
    RunCommandCases(std::move(shared), typed, lineFont, kRootPanel);
}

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

// Pastes `text` over the whole text of `field` by the edit's own menu: its Paste is the fourth
// item, after Undo, Cut and Copy, in every language.
void PasteByMenu(TProgram& p, std::string_view field, std::wstring_view text) {
    TProgram::SetClipboardText(text);
    p.Click(p.Control(field));
    p.Key(VK_HOME);
    p.Key(VK_END, VK_SHIFT);
    p.RightClick(p.Control(field));
    if (!CHECK(WaitForMenu(p) != nullptr, "no menu on %.*s", static_cast<int>(field.size()),
               field.data())) {
        return;
    }
    for (int i = 0; i < 4; ++i) p.Key(VK_DOWN);
    p.Key(VK_RETURN);
}

// What only this program shows of the fields: Alt, a value read through a command, pastes of
// several lines, and a paste beyond the length a field takes.
void FieldRules() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    // Characters typed with Alt held are no typing.
    p.TypeInto("numAbs2", L"7");
    p.Key('5', VK_MENU);
    CheckShows(p, "numAbs2", "7", "Alt+5");

    // The integer read: 2.5 pasted into numK is the root 2 (half to even), shown as 2.
    p.TypeInto("numAbs3", L"1");
    p.TypeInto("numArg3", L"0");
    p.TypeInto("numN", L"4");
    p.Paste("numK", Widen(Local("2.5")));
    CheckShows(p, "numK", Local("2.5"), "pasted 2.5");
    p.Click(p.Control("btnRes2"));
    CheckShows(p, "numK", "2", "2.5 after the press");
    const std::string line = TProgram::Text(p.Control("lbRes2"));
    CHECK(cases::LineMatches(line, Local("= 1*(cos(3.14159265358979) + sin(3.14159265358979))")),
          "root 2.5 of 4 shows \"%s\"", line.c_str());

    // A paste of several lines gives its first, which the edit can show, by Ctrl+V, Shift+Insert
    // and the edit's own menu alike.
    p.Paste("numAbs1", L"34\r\n56");
    CheckShows(p, "numAbs1", "34", "a paste of two lines");
    p.Paste("numAbs1", L"78\n9", VK_INSERT, VK_SHIFT);
    CheckShows(p, "numAbs1", "78", "a paste of two lines with Shift+Insert");
    PasteByMenu(p, "numAbs1", L"56\r\n7");
    CheckShows(p, "numAbs1", "56", "a paste of two lines from the menu");
    // The caret goes after the pasted line, counted in characters: one of two units too.
    p.TypeInto("numAbs2", L"19");
    p.Key(VK_LEFT);
    TProgram::SetClipboardText(
        L"\U0001F600"
        L"5\r\n7");
    p.Key('V', VK_CONTROL);
    CheckShows(p, "numAbs2",
               "1\U0001F6005"
               "9",
               "a paste within the text");
    TProgram::WaitFor([&] { return SelectionOf(p.Control("numAbs2")).start == 4; }, 1000);
    const EditSelection caret = SelectionOf(p.Control("numAbs2"));
    CHECK(caret.start == 4 && caret.end == 4,
          "after a pasted line of three units at unit 1 the selection is %lu to %lu, not the "
          "caret at 4",
          caret.start, caret.end);

    // A paste longer than the field takes is refused whole.
    p.TypeInto("numAbs1", L"12");
    p.Paste("numAbs1", std::wstring(1001, L'1'));
    CheckShows(p, "numAbs1", "12", "a paste of 1001 digits");
    p.Paste("numAbs1", std::wstring(1001, L'1'), VK_INSERT, VK_SHIFT);
    CheckShows(p, "numAbs1", "12", "a paste of 1001 digits with Shift+Insert");
    // The edit's own paste, which the menu would give, takes any length.
    PasteByMenu(p, "numAbs1", std::wstring(1001, L'1'));
    CheckShows(p, "numAbs1", "12", "a paste of 1001 digits from the menu");
    p.Paste("numAbs1", std::wstring(1000, L'1'));
    CHECK(TProgram::Text(p.Control("numAbs1")).size() == 1000, "a paste of 1000 digits gives %d",
          static_cast<int>(TProgram::Text(p.Control("numAbs1")).size()));
}

void Keyboard() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    // The designed order, and from its last stop round to its first.
    std::vector<std::string_view> order = DesignedTabOrder();
    if (!CHECK(order.size() > 1, "%d controls in the tab order", static_cast<int>(order.size()))) {
        return;
    }
    order.push_back(order.front());
    p.Click(p.Control(order.front()));
    for (std::size_t i = 1; i < order.size(); ++i) {
        p.Key(VK_TAB);
        TProgram::WaitFor([&] { return p.Focus() == p.Control(order[i]); }, 2000);
        CHECK(p.Focus() == p.Control(order[i]), "Tab after %.*s does not reach %.*s",
              static_cast<int>(order[i - 1].size()), order[i - 1].data(),
              static_cast<int>(order[i].size()), order[i].data());
    }
    const std::string_view last = order[order.size() - 2];
    p.Key(VK_TAB, VK_SHIFT);
    TProgram::WaitFor([&] { return p.Focus() == p.Control(last); }, 2000);
    CHECK(p.Focus() == p.Control(last), "Shift+Tab from %.*s does not reach %.*s",
          static_cast<int>(order.front().size()), order.front().data(),
          static_cast<int>(last.size()), last.data());
    // Return on a focused button presses it, as Space does.
    p.Key(VK_RETURN);
    CHECK(Shows(p.Control("lbRes2"), "0+0i = 0*(cos(0) + sin(0))"), "Return on btnRes2: \"%s\"",
          TProgram::Text(p.Control("lbRes2")).c_str());
    p.TypeInto("numAbs1", L"1");
    p.Key(VK_TAB);
    for (int i = 0; i < 4; ++i) p.Key(VK_TAB);
    CHECK(p.Focus() == p.Control("btnRes1"), "four Tabs from numAbs2 miss btnRes1");
    p.Key(VK_SPACE);
    CHECK(Shows(p.Control("lbRes1"), Local("1+0i = 1*(cos(0) + sin(0))")),
          "Space on btnRes1: \"%s\"", TProgram::Text(p.Control("lbRes1")).c_str());
}

void ErrorDialog() {
    {
        TProgram p(program);
        if (!CHECK(p.Started(), "the program showed no window")) return;
        HWND dialog = DivideByZero(p, L"1");
        if (CHECK(dialog != nullptr, "1 / 0 opened no dialog")) {
            CHECK(TProgram::Text(dialog) == "complexcalc", "dialog caption \"%s\"",
                  TProgram::Text(dialog).c_str());
            const std::string text = TProgram::Text(GetDlgItem(dialog, IDC_ERROR_TEXT));
            CHECK(text ==
                      "Division by zero.\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                      "Press Cancel to kill the program.",
                  "dialog text \"%s\"", text.c_str());
            CHECK(TProgram::Text(GetDlgItem(dialog, IDOK)) == "&OK" &&
                      TProgram::Text(GetDlgItem(dialog, IDCANCEL)) == "Cancel",
                  "buttons \"%s\" and \"%s\"", TProgram::Text(GetDlgItem(dialog, IDOK)).c_str(),
                  TProgram::Text(GetDlgItem(dialog, IDCANCEL)).c_str());
            CHECK((GetWindowLongW(GetDlgItem(dialog, IDOK), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON,
                  "OK is not the default button");
            CHECK(SendDlgItemMessageW(dialog, IDC_ERROR_ICON, STM_GETICON, 0, 0) != 0,
                  "no icon in the dialog");
            CHECK(!IsWindowEnabled(p.Window()), "the window takes input while the dialog is open");
            // OK returns to the window as it was.
            p.Key(VK_RETURN);
            CHECK(TProgram::WaitFor([&] { return !IsWindow(dialog); }),
                  "Return did not close the dialog");
            CHECK(TProgram::Text(p.Control("lbRes1")).empty(),
                  "lbRes1 changed by a failed press: \"%s\"",
                  TProgram::Text(p.Control("lbRes1")).c_str());
            CheckShows(p, "numAbs1", Local("1.000"), "after OK");
            CHECK(p.WaitForExit(200) == STILL_ACTIVE, "OK ended the program");
        }
        HWND invalid = DivideByZero(p, L"0");
        if (CHECK(invalid != nullptr, "0 / 0 opened no dialog")) {
            const std::string text = TProgram::Text(GetDlgItem(invalid, IDC_ERROR_TEXT));
            CHECK(text.rfind("Invalid floating point operation.\r\n", 0) == 0, "0 / 0: \"%s\"",
                  text.c_str());
            p.Click(GetDlgItem(invalid, IDOK));
            TProgram::WaitFor([&] { return !IsWindow(invalid); });
        }
        // After OK the next press computes normally.
        p.TypeInto("numAbs2", L"2");
        p.Click(p.Control("btnRes1"));
        CHECK(Shows(p.Control("lbRes1"), "0+0i = 0*(cos(0) + sin(0))"), "0 / 2 after OK: \"%s\"",
              TProgram::Text(p.Control("lbRes1")).c_str());
    }
    // Cancel, Escape and the close button end the program with exit code 0.
    for (const char* choice : {"Cancel", "Escape", "close"}) {
        TProgram p(program);
        if (!CHECK(p.Started(), "the program showed no window")) return;
        HWND dialog = DivideByZero(p, L"1");
        if (!CHECK(dialog != nullptr, "no dialog for %s", choice)) continue;
        if (std::string_view(choice) == "Cancel") {
            p.Click(GetDlgItem(dialog, IDCANCEL));
        } else if (std::string_view(choice) == "Escape") {
            p.Key(VK_ESCAPE);
        } else {
            PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        const DWORD code = p.WaitForExit();
        CHECK(code == 0, "%s: exit code %lu", choice, code);
    }
}

// The separator setter next to this driver: win32_separator-comma.dll or -stop.dll.
std::wstring SeparatorSetter(bool comma) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + (comma ? L"win32_separator-comma.dll" : L"win32_separator-stop.dll");
}

// A change of the regional settings announced as Windows announces it.
void AnnounceSettingsChange() {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"),
                        SMTO_ABORTIFHUNG, 3000, &result);
}

// The user's decimal separator changed while the program runs, and announced as Windows does.
void ChangeSeparator(TProgram& p, bool comma) {
    CHECK(p.LoadInto(SeparatorSetter(comma)), "the separator could not be changed");
    AnnounceSettingsChange();
}

void SeparatorChange() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    const bool comma = decimal != ",";
    const std::string other = comma ? "," : ".";
    ChangeSeparator(p, comma);
    // No text shown is rewritten by the change; new lines and the next rewrite use it.
    p.Settle();
    CheckShows(p, "numAbs1", Local("0.000"), "right after the separator changed");
    p.Click(p.Control("btnRes1"));
    const std::string line = TProgram::Text(p.Control("lbRes1"));
    CHECK(line.find("1" + other + "5707963267949") != std::string::npos,
          "the line after the change: \"%s\"", line.c_str());
    p.Click(p.Control("numAbs1"));
    p.Key(VK_TAB);
    CheckShows(p, "numAbs1", "0" + other + "000", "after a focus loss with the new separator");
    ChangeSeparator(p, !comma);
    p.Click(p.Control("numArg1"));
    p.Key(VK_UP);
    CheckShows(p, "numArg1", Local("0.001"), "after an arrow with the separator back");
    CheckShows(p, "numAbs1", "0" + other + "000", "after the separator came back");
}

void SettingsChangeWhileTyping() {
    // A theme or accent colour change is broadcast while the user types a number.
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    p.TypeInto("numAbs3", L"12");
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                        reinterpret_cast<LPARAM>(L"ImmersiveColorSet"), SMTO_ABORTIFHUNG, 3000,
                        &result);
    p.Settle();
    p.Type(L"3");
    CheckShows(p, "numAbs3", "123", "typing on after a settings change");
    DWORD start = 0, end = 0;
    SendMessageW(p.Control("numAbs3"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    CHECK(start == 3 && end == 3, "the caret after typing on is at %lu to %lu, not 3", start, end);
    p.Click(p.Control("btnRes2"));
    CHECK(cases::LineMatches(TProgram::Text(p.Control("lbRes2")),
                             "= " + Local("11.0905365064094") + "*(cos(0) + sin(0))"),
          "the root of 123: \"%s\"", TProgram::Text(p.Control("lbRes2")).c_str());
}

// A window of the driver's own that takes the activation away from the program.
HWND OtherWindow() {
    static const wchar_t kClass[] = L"ComplexCalcDriverOther";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, kClass, L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                           nullptr, nullptr, windowClass.hInstance, nullptr);
}

void Focus() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    // At start the first field of the tab order takes what is typed, in place of its text.
    CheckFocus(p, "numAbs1", "at start");
    p.Type(L"5");
    CheckShows(p, "numAbs1", "5", "typing at start");

    // Another window active, then the program again: the focus is where it was.
    p.Click(p.Control("numN"));
    HWND other = OtherWindow();
    SetForegroundWindow(other);
    TProgram::WaitFor([&] { return GetForegroundWindow() == other; }, 2000);
    p.Click(p.Window());
    CheckFocus(p, "numN", "back from another window");
    DestroyWindow(other);

    // After OK in the error dialog the pressed button has it, and Space presses it again.
    p.TypeInto("numAbs1", L"1");
    HWND dialog = DivideByZero(p, L"1");
    if (!CHECK(dialog != nullptr, "1 / 0 opened no dialog")) return;
    p.Key(VK_RETURN);
    TProgram::WaitFor([&] { return !IsWindow(dialog); });
    CheckFocus(p, "btnRes1", "after OK");
    p.Key(VK_SPACE);
    HWND again = p.WaitForDialog();
    CHECK(again != nullptr, "Space after OK pressed nothing");
    if (again != nullptr) {
        p.Key(VK_RETURN);
        TProgram::WaitFor([&] { return !IsWindow(again); });
    }
}

void Copying() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    p.TypeInto("numAbs1", L"2");
    p.TypeInto("numAbs2", L"3");
    Select(p, 2);
    p.Click(p.Control("btnRes1"));
    const std::string line = TProgram::Text(p.Control("lbRes1"));
    CHECK(line == "6+0i = 6*(cos(0) + sin(0))", "2 * 3 shows \"%s\"", line.c_str());

    // Ctrl+C on the panel's focused button copies its line, and only that panel's.
    ClearClipboard();
    p.Key('C', VK_CONTROL);
    CHECK(TProgram::ClipboardText() == line, "Ctrl+C on btnRes1 copied \"%s\"",
          TProgram::ClipboardText().c_str());

    // The menu on the line: "Копировать" and "Выделить всё"; the first copies it whole.
    ClearClipboard();
    p.RightClick(p.Control("lbRes1"));
    HWND menu = WaitForMenu(p);
    if (CHECK(menu != nullptr, "no menu on the result line")) {
        const std::vector<std::string> items = OpenMenuItems(p);
        CHECK(items == std::vector<std::string>{"Копировать", "Выделить всё"},
              "the line's menu has %d items: \"%s\", \"%s\"", static_cast<int>(items.size()),
              items.empty() ? "" : items[0].c_str(), items.size() < 2 ? "" : items[1].c_str());
        p.Key(VK_DOWN);
        p.Key(VK_RETURN);
        TProgram::WaitFor([&] { return TProgram::ClipboardText() == line; }, 2000);
        CHECK(TProgram::ClipboardText() == line, "\"Копировать\" copied \"%s\"",
              TProgram::ClipboardText().c_str());
    }

    // A mouse selection over the start of the line, then Ctrl+C, copies what was selected.
    ClearClipboard();
    HWND result = p.Control("lbRes1");
    RECT client{};
    GetClientRect(result, &client);
    p.Drag(result, 0, client.right / 3, client.bottom / 2);
    p.Key('C', VK_CONTROL);
    const std::string selected = TProgram::ClipboardText();
    CHECK(!selected.empty() && selected.size() < line.size() && line.rfind(selected, 0) == 0,
          "a drag over the start of \"%s\" copied \"%s\"", line.c_str(), selected.c_str());

    // The lines stay out of the tab order: Tab from btnRes1 goes on to numAbs3.
    p.Click(p.Control("btnRes1"));
    p.Key(VK_TAB);
    TProgram::WaitFor([&] { return p.Focus() == p.Control("numAbs3"); }, 2000);
    CHECK(p.Focus() == p.Control("numAbs3"), "Tab from btnRes1 does not reach numAbs3");
}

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

// The client area as large as designed at 144 DPI, where the window fits the screen.
void CheckClientAt144(TProgram& p, const char* when) {
    RECT client{};
    GetClientRect(p.Window(), &client);
    const cases::DesignedWindow& designed = cases::kDesignedWindow;
    CHECK(client.right >= MulDiv(designed.clientWidth, 144, 96) - 2 &&
              client.bottom >= MulDiv(designed.clientHeight, 144, 96) - 2,
          "%s: the client area at 144 DPI is %ldx%ld", when, client.right, client.bottom);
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

// The role a screen reader announces for each kind of control: a result line is a read-only
// text, which can be selected.
long RoleOf(cases::Kind kind) {
    switch (kind) {
        case cases::Kind::kLabel:
            return ROLE_SYSTEM_STATICTEXT;
        case cases::Kind::kResultLabel:
        case cases::Kind::kRealField:
        case cases::Kind::kIntegerField:
            return ROLE_SYSTEM_TEXT;
        case cases::Kind::kList:
            return ROLE_SYSTEM_COMBOBOX;
        case cases::Kind::kButton:
            return ROLE_SYSTEM_PUSHBUTTON;
    }
    return 0;
}

// What a screen reader reads of every control from outside the program: the designed name and
// description, the role of its kind, a field's value.
void AccessibleControls() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    for (const cases::DesignedControl& c : cases::kDesignedControls) {
        const std::string_view n = c.name;
        const int length = static_cast<int>(n.size());
        HWND control = p.Control(n);
        const AccessibleReading read = ReadAccessible(control);
        if (!CHECK(read.found, "%.*s has no accessible object", length, n.data())) continue;
        // Without a name of its own a control is named by its text: a label's caption; a result
        // line has none yet.
        std::string name(c.accessibleName);
        if (name.empty()) name = c.caption;
        CHECK(read.name == name, "%.*s is named \"%s\", not \"%s\"", length, n.data(),
              read.name.c_str(), name.c_str());
        CHECK(read.description == c.accessibleDescription,
              "%.*s is described as \"%s\", not \"%.*s\"", length, n.data(),
              read.description.c_str(), static_cast<int>(c.accessibleDescription.size()),
              c.accessibleDescription.data());
        CHECK(read.role == RoleOf(c.kind), "%.*s has the role \"%s\", not \"%s\"", length, n.data(),
              RoleText(read.role).c_str(), RoleText(RoleOf(c.kind)).c_str());
        if (ShowsNumbers(c)) {
            const bool field = IsField(c);
            const std::string expected = field ? StartText(c) : std::string();
            CHECK(read.value == expected, "%.*s has the value \"%s\", not \"%s\"", length, n.data(),
                  read.value.c_str(), expected.c_str());
            CHECK(((read.state & STATE_SYSTEM_READONLY) != 0) == !field, "%.*s is %sread-only",
                  length, n.data(), field ? "" : "not ");
        }
        // The labels and lines stay out of the tab order.
        const bool tabStop = (GetWindowLongW(control, GWL_STYLE) & WS_TABSTOP) != 0;
        CHECK(tabStop == (c.tabOrder != cases::kNoTab), "%.*s is %sa tab stop", length, n.data(),
              tabStop ? "" : "not ");
    }
    // A field's value is what the user typed; the list keeps its name, its value follows its
    // selection.
    p.TypeInto("numArg2", Widen(Local("-2.5")));
    const std::string typed = ReadAccessible(p.Control("numArg2")).value;
    CHECK(typed == Local("-2.5"), "numArg2 typed into has the value \"%s\"", typed.c_str());
    const cases::DesignedControl& list = Designed("cmbOp");
    const std::vector<std::string_view> items = DesignedItems(list);
    if (!CHECK(items.size() > 2, "cmbOp has %d items", static_cast<int>(items.size()))) return;
    Select(p, 2);
    const AccessibleReading read = ReadAccessible(p.Control("cmbOp"));
    CHECK(read.name == list.accessibleName && read.value == items[2] &&
              read.description == list.accessibleDescription,
          "cmbOp with %.*s selected reads \"%s\", \"%s\", \"%s\"",
          static_cast<int>(items[2].size()), items[2].data(), read.name.c_str(), read.value.c_str(),
          read.description.c_str());
}

// Each press announces its panel's line once, a repeated one again, while the button keeps the
// focus; the line then reads as the new one.
void ResultAnnouncements() {
    const struct {
        const char* field;
        const wchar_t* inputs[3];
        const char* button;
        const char* line;
        const char* lines[3];
    } panels[] = {
        {"numAbs1",
         {L"5", L"5", L"6"},
         "btnRes1",
         "lbRes1",
         {"5+0i = 5*(cos(0) + sin(0))", "5+0i = 5*(cos(0) + sin(0))",
          "6+0i = 6*(cos(0) + sin(0))"}},
        {"numAbs3",
         {L"4", L"4", L"9"},
         "btnRes2",
         "lbRes2",
         {"2+0i = 2*(cos(0) + sin(0))", "2+0i = 2*(cos(0) + sin(0))",
          "3+0i = 3*(cos(0) + sin(0))"}},
    };
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    TWinEventRecorder events(kLiveRegionChanged, p.ProcessId());
    if (!CHECK(events.Hooked(), "no hook for the live region's events")) return;
    for (const auto& panel : panels) {
        HWND line = p.Control(panel.line);
        for (int press = 0; press < 3; ++press) {
            if (press == 0 || panel.inputs[press] != std::wstring_view(panel.inputs[press - 1])) {
                p.TypeInto(panel.field, panel.inputs[press]);
                if (!CHECK(TabTo(p, panel.button), "Tab does not reach %s", panel.button)) return;
            }
            events.Clear();
            p.Key(VK_SPACE);
            const auto& received = events.WaitFor(1);
            const bool onLine = received.size() == 1 && received[0].window == line &&
                                received[0].object == OBJID_CLIENT &&
                                received[0].child == CHILDID_SELF;
            CHECK(onLine, "press %d of %s: %d live region events, the first on %s, object %ld",
                  press + 1, panel.button, static_cast<int>(received.size()),
                  received.empty()             ? "none"
                  : received[0].window != line ? "another window"
                                               : panel.line,
                  received.empty() ? 0L : static_cast<long>(received[0].object));
            const AccessibleReading read = ReadAccessible(line);
            CHECK(read.name == panel.lines[press] && read.value == panel.lines[press],
                  "press %d of %s: %s reads \"%s\", \"%s\"", press + 1, panel.button, panel.line,
                  read.name.c_str(), read.value.c_str());
            CHECK(p.Focus() == p.Control(panel.button), "press %d of %s moved the focus", press + 1,
                  panel.button);
        }
    }
}

void ScreenReader() {
    // The driver reads the program's accessible objects through COM, as a screen reader does.
    if (!CHECK(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)),
               "no COM apartment for the driver")) {
        return;
    }
    AccessibleControls();
    ResultAnnouncements();
    CoUninitialize();
}

// Each hostile regional setting, set in the program's process and announced: the program reads
// the settings again, keeps running, and a value typed, left and computed shows in the
// separator its rule decides on, readable in every field and line.
void HostileSeparators() {
    // The run's own settings, which each case puts back for the next program to start with.
    wchar_t ownDecimal[16] = {};
    wchar_t ownThousands[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, ownDecimal, 16);
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, ownThousands, 16);
    for (const HostileSetting& setting : kHostileSettings) {
        const std::string name(setting.name);
        const std::string separator = setting.decided != nullptr ? setting.decided : decimal;
        {
            TProgram p(program);
            if (!CHECK(p.Started(), "%s: the program showed no window", name.c_str())) return;
            // A setting that an earlier case left behind would show here.
            CheckShows(p, "numAbs1", Local("0.000"), (name + ", at start").c_str());
            const std::wstring setter = L"win32_setting-" + Widen(name) + L".dll";
            if (!CHECK(p.LoadInto(TProgram::BesideThisProgram(setter.c_str())), "%s: not set",
                       name.c_str())) {
                continue;
            }
            AnnounceSettingsChange();
            // A value that starts with its separator, as ".25" is typed.
            p.TypeInto("numAbs1", L".25");
            p.Key(VK_TAB);
            CheckShows(p, "numAbs1", "0" + separator + "250", (name + ", left").c_str());
            p.Click(p.Control("btnRes1"));
            CheckShows(p, "lbRes1",
                       "0" + separator + "25+0i = 0" + separator + "25*(cos(0) + sin(0))",
                       (name + ", computed").c_str());
            for (const cases::DesignedControl& c : cases::kDesignedControls) {
                if (!ShowsNumbers(c)) continue;
                const std::string shown = TProgram::Text(p.Control(c.name));
                CHECK(IsReadable(WideText(p.Control(c.name))), "%s: %.*s shows \"%s\"",
                      name.c_str(), static_cast<int>(c.name.size()), c.name.data(), shown.c_str());
            }
            CHECK(p.Responds() && p.WaitForExit(0) == STILL_ACTIVE,
                  "%s: the program ended or hangs", name.c_str());
        }
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, ownDecimal);
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, ownThousands);
    }
}

// The clipboard held open by another program: a paste and both copies give up at once, and
// nothing shown changes; once it is free both work again.
void HeldClipboard(TProgram& p) {
    p.TypeInto("numAbs1", L"12");
    if (!CHECK(PutClipboardText(L"42"), "no text on the clipboard")) return;
    {
        const TClipboardHold hold;
        if (!CHECK(hold.Held(), "the driver could not hold the clipboard")) return;
        p.PasteClipboard("numAbs1");
        CHECK(p.Responds(), "a paste hangs while another program holds the clipboard");
        CheckShows(p, "numAbs1", "12", "a paste while the clipboard is held");
    }
    p.PasteClipboard("numAbs1");
    CheckShows(p, "numAbs1", "42", "a paste once the clipboard is free");

    p.TypeInto("numAbs2", L"3");
    Select(p, 2);
    p.Click(p.Control("btnRes1"));
    const std::string line = "126+0i = 126*(cos(0) + sin(0))";
    CheckShows(p, "lbRes1", line, "42 * 3");
    {
        const TClipboardHold hold;
        if (!CHECK(hold.Held(), "the driver could not hold the clipboard")) return;
        p.Key('C', VK_CONTROL);
        CHECK(p.Responds(), "Ctrl+C on btnRes1 hangs while another program holds the clipboard");
        p.RightClick(p.Control("lbRes1"));
        const bool menu = WaitForMenu(p) != nullptr;
        if (menu) {
            p.Key(VK_DOWN);
            p.Key(VK_RETURN);
        }
        CHECK(menu && p.Responds(), "\"Копировать\" %s while the clipboard is held",
              menu ? "hangs" : "has no menu");
    }
    CheckShows(p, "lbRes1", line, "after the copies while the clipboard was held");
    CheckShows(p, "numAbs1", Local("42.000"), "after the copies while the clipboard was held");
    p.Click(p.Control("btnRes1"));
    ClearClipboard();
    p.Key('C', VK_CONTROL);
    CHECK(TProgram::ClipboardText() == line, "Ctrl+C once the clipboard is free copied \"%s\"",
          TProgram::ClipboardText().c_str());
}

// What another program may leave on the clipboard, pasted over "12": no text at all, or a text
// far beyond the field's length, which is refused whole without the program taking the memory
// of its copies. (A text without its terminating zero reaches a program under Wine with its
// last unit made the zero, so it cannot be shown here.)
void HostileClipboardContents(TProgram& p) {
    constexpr std::size_t kHugeUnits = 50 * 1024 * 1024;  // 100 MB of UTF-16
    const struct {
        const char* name;
        bool (*put)();
        const char* shown;
        bool huge;
    } contents[] = {
        {"a bitmap only", PutClipboardBitmap, "12", false},
        {"a private format only", PutClipboardPrivateFormat, "12", false},
        {"100 MB of digits", [] { return PutClipboardRepeated(L'1', kHugeUnits); }, "12", true},
    };
    for (const auto& c : contents) {
        p.TypeInto("numAbs1", L"12");
        if (!CHECK(c.put(), "%s: not on the clipboard", c.name)) continue;
        const SIZE_T before = PeakWorkingSet(p.Process());
        p.PasteClipboard("numAbs1");
        CHECK(p.Responds(), "a paste of %s hangs", c.name);
        CheckShows(p, "numAbs1", c.shown, c.name);
        CHECK(IsReadable(WideText(p.Control("numAbs1"))), "%s: numAbs1 shows \"%s\"", c.name,
              TProgram::Text(p.Control("numAbs1")).c_str());
        if (!c.huge) continue;
        const SIZE_T after = PeakWorkingSet(p.Process());
        const SIZE_T bytes = kHugeUnits * sizeof(wchar_t);
        const auto megabytes = [](SIZE_T size) { return static_cast<unsigned long>(size >> 20); };
        std::printf("a paste of %s: the program's peak working set %lu MB before, %lu MB after\n",
                    c.name, megabytes(before), megabytes(after));
        // The system's copy of the clipboard's text comes into the process; no copy of it more.
        CHECK(before != 0 && after - before < bytes + bytes / 2,
              "a paste of %s raised the peak working set from %lu MB to %lu MB", c.name,
              megabytes(before), megabytes(after));
    }
}

void HostileClipboards() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    HeldClipboard(p);
    HostileClipboardContents(p);
    ClearClipboard();
}

// While the error dialog of 0 / 0 is open, a settings broadcast, a DPI change and presses of
// both buttons arrive: the dialog stays the only one and keeps the window disabled, and OK
// returns to the window as it was, nothing computed meanwhile or after.
void EventsDuringErrorDialog() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    p.TypeInto("numAbs1", L"3");
    p.Click(p.Control("btnRes1"));
    p.TypeInto("numAbs3", L"4");
    p.Click(p.Control("btnRes2"));
    HWND dialog = DivideByZero(p, L"0");
    if (!CHECK(dialog != nullptr, "0 / 0 opened no dialog")) return;
    std::map<std::string_view, std::string> shown;
    for (const cases::DesignedControl& c : cases::kDesignedControls) {
        if (ShowsNumbers(c)) shown[c.name] = TProgram::Text(p.Control(c.name));
    }
    CHECK(shown["lbRes1"] == "3+0i = 3*(cos(0) + sin(0))" &&
              shown["lbRes2"] == "2+0i = 2*(cos(0) + sin(0))",
          "the lines before the dialog are \"%s\" and \"%s\"", shown["lbRes1"].c_str(),
          shown["lbRes2"].c_str());

    AnnounceSettingsChange();
    CHECK(p.LoadInto(TProgram::BesideThisProgram(L"win32_dpi-changer.dll")), "no DPI change sent");
    // Out of the buttons' way, so that a user's click reaches the window behind it.
    SetWindowPos(dialog, nullptr, 0, GetSystemMetrics(SM_CYSCREEN) - 200, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    p.Settle();
    p.Click(p.Control("btnRes2"));
    // An automation client, a screen reader's default action, presses a button this way.
    PostMessageW(p.Control("btnRes1"), BM_CLICK, 0, 0);
    PostMessageW(p.Control("btnRes2"), BM_CLICK, 0, 0);
    p.Settle();
    const int dialogs = OpenDialogs(p);
    CHECK(dialogs == 1 && IsWindow(dialog), "%d dialogs open, the first %s", dialogs,
          IsWindow(dialog) ? "still open" : "closed");
    CHECK(!IsWindowEnabled(p.Window()), "the window takes input while the dialog is open");

    // OK on every dialog that opened, the last one first.
    for (int i = 0; i < 4 && OpenDialogs(p) > 0; ++i) {
        HWND open = p.WaitForDialog(100);
        if (open == nullptr) break;
        PostMessageW(open, WM_COMMAND, IDOK, 0);
        TProgram::WaitFor([&] { return !IsWindow(open); }, 2000);
        p.Settle();
    }
    CHECK(p.WaitForDialog(1500) == nullptr, "a dialog opened after OK");
    for (const auto& [name, text] : shown) {
        CheckShows(p, name, text, "after OK");
    }
    CHECK(p.Responds() && p.WaitForExit(0) == STILL_ACTIVE, "OK ended the program or it hangs");
}

// A string of the program's version resource, in its Russian UTF-16 block.
std::string VersionString(const std::wstring& file, const wchar_t* name) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) return {};
    std::string block(size, '\0');
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data())) return {};
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041904B0\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return {};
    return complexcalc::win32::Narrow(static_cast<const wchar_t*>(value));
}

void FileProperties() {
    const struct {
        const wchar_t* name;
        std::string expected;
    } strings[] = {
        {L"FileDescription", "Калькулятор комплексных чисел"},
        {L"ProductName", "Калькулятор комплексных чисел"},
        {L"CompanyName", "The complexcalc developers"},
        {L"LegalCopyright", "Copyright (c) 2026 The complexcalc developers"},
        {L"OriginalFilename", "complexcalc.exe"},
        {L"FileVersion", PROJECT_VERSION},
        {L"ProductVersion", PROJECT_VERSION},
    };
    for (const auto& s : strings) {
        const std::string shown = VersionString(program, s.name);
        CHECK(shown == s.expected, "the version resource's %ls is \"%s\", not \"%s\"", s.name,
              shown.c_str(), s.expected.c_str());
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: win32_driver PROGRAM DECIMAL [GROUP]\n", stderr);
        return 2;
    }
    const std::string only = argc == 4 ? complexcalc::win32::Narrow(argv[3]) : std::string();
    program = argv[1];
    decimal = complexcalc::win32::Narrow(argv[2]);
    const struct {
        const char* name;
        void (*run)();
    } groups[] = {
        {"start state", StartState},
        {"operations", Operations},
        {"roots", Roots},
        {"field cases", FieldCases},
        {"field rules", FieldRules},
        {"entering fields", EnteringFields},
        {"keyboard", Keyboard},
        {"enter key", EnterKey},
        {"steps and wheel", StepsAndWheel},
        {"error dialog", ErrorDialog},
        {"separator change", SeparatorChange},
        {"settings change while typing", SettingsChangeWhileTyping},
        {"focus", Focus},
        {"file properties", FileProperties},
        {"older windows", OlderWindows},
        {"copying", Copying},
        {"line selection", LineSelection},
        {"dpi change", DpiChange},
        {"monitor dpi", MonitorDpi},
        {"fit on screen", FitOnScreen},
        {"cut text", CutText},
        {"screen reader", ScreenReader},
        {"hostile separators", HostileSeparators},
        {"hostile clipboards", HostileClipboards},
        {"events during the error dialog", EventsDuringErrorDialog},
        {"larger text", LargerText},
        {"text size change", TextSizeChange},
        {"larger error dialog", LargerErrorDialog},
        {"field digits", FieldDigits},
        {"result line looks", ResultLineLooks},
    };
    // A group name that matches none would run no check and pass.
    if (!only.empty() && std::none_of(std::begin(groups), std::end(groups),
                                      [&](const auto& group) { return only == group.name; })) {
        std::fprintf(stderr, "no group named \"%s\"\n", only.c_str());
        return 2;
    }
    // The longest group, "field cases", takes up to 100 s under load; one that takes five minutes
    // has hung. The stage ends a whole run after 15.
    TStallWatch watch(300000);
    const complexcalc::start::TStartTally& starts =
        complexcalc::start::TStartTally::OfThisProgram();
    for (const auto& group : groups) {
        if (!only.empty() && only != group.name) continue;
        const int failedBefore = Checks().failed;
        const int startsBefore = starts.Starts();
        const ULONGLONG began = GetTickCount64();
        watch.Begin(group.name);
        group.run();
        watch.End();
        const int started = starts.Starts() - startsBefore;
        std::printf("%s: %s (%llu s, %d start%s)\n", group.name,
                    Checks().failed == failedBefore ? "passed" : "FAILED",
                    (GetTickCount64() - began + 500) / 1000, started, started == 1 ? "" : "s");
        std::fflush(stdout);
    }
    std::printf("%s\n", starts.Line().c_str());
    CHECK(starts.WithinBound(), "Wine failed more than 1 %% of the program's starts");
    std::printf("%d passed, %d failed\n", Checks().passed, Checks().failed);
    return Checks().failed == 0 ? 0 : 1;
}
