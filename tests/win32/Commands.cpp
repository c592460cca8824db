// The examples of both commands (tests/cases/CommandCases.h) typed into their panels, the
// line checked at its place and as wide as its text.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/cases/CommandCases.h"
#include "tests/cases/LineMatches.h"
#include "tests/win32/Check.h"
#include "tests/win32/ControlFonts.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace cases = complexcalc::cases;
using complexcalc::win32::Widen;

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

}  // namespace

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

}  // namespace complexcalc::win32test
