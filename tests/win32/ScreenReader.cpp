// What a screen reader reads through MSAA from outside the program, and the live region
// events of each new result line.
#include <windows.h>

#include <objbase.h>
#include <oleacc.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/win32/AccessibleReading.h"
#include "tests/win32/Check.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"
#include "tests/win32/TWinEventRecorder.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace cases = complexcalc::cases;
using complexcalc::win32::Widen;

namespace {

// The MSAA constant of a designed role.
long MsaaRole(cases::Role role) {
    switch (role) {
        case cases::Role::kStaticText:
            return ROLE_SYSTEM_STATICTEXT;
        case cases::Role::kText:
            return ROLE_SYSTEM_TEXT;
        case cases::Role::kComboBox:
            return ROLE_SYSTEM_COMBOBOX;
        case cases::Role::kPushButton:
            return ROLE_SYSTEM_PUSHBUTTON;
    }
    return 0;
}

// What a screen reader reads of every control from outside the program: the designed name,
// description and role, a field's value.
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
        CHECK(read.role == MsaaRole(c.role), "%.*s has the role \"%s\", not \"%s\"", length,
              n.data(), RoleText(read.role).c_str(), RoleText(MsaaRole(c.role)).c_str());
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
    const std::vector<std::string_view> items = ItemsOf(list);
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

}  // namespace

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

}  // namespace complexcalc::win32test
