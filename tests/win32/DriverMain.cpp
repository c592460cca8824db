// Drives the Windows calculator as a user does, with real keyboard and mouse input, and
// checks what it shows: the start state, both commands, the field cases and rules, what a field
// selects as the focus comes in, Return and Enter, the page keys and the wheel, the error
// dialog, the keyboard, double-clicks in the result lines, the regional separator and its
// change at run time, a window larger than the screen, what a screen reader reads of it from
// outside its process, and how it bears hostile regional settings, clipboards, and events while
// its error dialog is open.
// win32_driver PROGRAM DECIMAL [GROUP | ..GROUP | GROUP..]: DECIMAL is the separator the user
// locale of this run has; GROUP runs one group of checks alone ("start state", ...), "..GROUP"
// the groups before it and "GROUP.." it and the ones after, so that two runs share the groups.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "tests/start/TStartTally.h"
#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TStallWatch.h"
#include "win32/Utf.h"

using namespace complexcalc::win32test;

int wmain(int argc, wchar_t** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: win32_driver PROGRAM DECIMAL [GROUP | ..GROUP | GROUP..]\n", stderr);
        return 2;
    }
    std::string only = argc == 4 ? complexcalc::win32::Narrow(argv[3]) : std::string();
    // Which side of the named group runs: the group alone, the ones before it, or it and after.
    enum class Span { alone, before, from } span = Span::alone;
    if (only.size() > 2 && only.starts_with("..")) {
        span = Span::before;
        only.erase(0, 2);
    } else if (only.size() > 2 && only.ends_with("..")) {
        span = Span::from;
        only.erase(only.size() - 2);
    }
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
        {"input rules", InputRules},
        {"copy rule", CopyRule},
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
    bool reached = false;  // the named group, or one after it, is running
    for (const auto& group : groups) {
        if (!only.empty()) {
            reached = reached || only == group.name;
            if (span == Span::alone && only != group.name) continue;
            if (span == Span::before && reached) break;
            if (span == Span::from && !reached) continue;
        }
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
    if (Checks().expectedFailures > 0) {
        std::printf("%d expected failures of known faults\n", Checks().expectedFailures);
    }
    std::printf("%d passed, %d failed\n", Checks().passed, Checks().failed);
    return Checks().failed == 0 ? 0 : 1;
}
