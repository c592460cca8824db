// The rows of tests/cases/EntryCases.h typed into the program with real input, and the
// selection a field gets back when the window does.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/cases/EntryCases.h"
#include "tests/win32/Check.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

namespace cases = complexcalc::cases;

// The control `offset` places from `field` in the tab order, around its ends.
std::string_view Neighbour(std::string_view field, int offset) {
    const std::vector<std::string_view> order = DesignedTabOrder();
    const auto count = static_cast<int>(order.size());
    for (int i = 0; i < count; ++i) {
        if (order[i] == field) return order[((i + offset) % count + count) % count];
    }
    return {};
}

// Brings the focus into the case's field as the case says; whether it got there.
bool Enter(TProgram& p, const cases::EntryCase& c, const std::string& when) {
    HWND field = p.Control(c.field);
    switch (c.how) {
        case cases::Entering::kAtStart:
            break;  // the window has just opened
        case cases::Entering::kTab:
            if (!CHECK(TabTo(p, Neighbour(c.field, -1)), "%s: no Tab to the control before",
                       when.c_str())) {
                return false;
            }
            p.Key(VK_TAB);
            break;
        case cases::Entering::kBacktab:
            if (!CHECK(TabTo(p, Neighbour(c.field, 1)), "%s: no Tab to the control after",
                       when.c_str())) {
                return false;
            }
            p.Key(VK_TAB, VK_SHIFT);
            break;
        case cases::Entering::kClickAtEnd: {
            RECT client{};
            GetClientRect(field, &client);
            p.ClickAt(field, client.right - 2, client.bottom / 2);
            const auto length = static_cast<DWORD>(SendMessageW(field, WM_GETTEXTLENGTH, 0, 0));
            TProgram::WaitFor([&] {
                const EditSelection now = SelectionOf(field);
                return now.start == length && now.end == length;
            });
            const EditSelection caret = SelectionOf(field);
            CHECK(caret.start == length && caret.end == length,
                  "%s: a click after the text selects %lu to %lu, not the caret at %lu",
                  when.c_str(), caret.start, caret.end, length);
            break;
        }
    }
    CheckFocus(p, c.field, when.c_str());
    return p.Focus() == field;
}

// The window left for another one and given back: the field's selection is as it was.
void WindowBack(TProgram& p, TTypedFields& typed) {
    typed.TypeInto(p, "numAbs3", L"123");
    p.Key(VK_LEFT, VK_SHIFT);
    TProgram::WaitFor([&] { return SelectionOf(p.Control("numAbs3")).start == 2; });
    const EditSelection before = SelectionOf(p.Control("numAbs3"));
    CHECK(before.start == 2 && before.end == 3, "Shift+Left after 123 selects %lu to %lu",
          before.start, before.end);
    const wchar_t kClass[] = L"ComplexCalcDriverEntering";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
    HWND other = CreateWindowExW(0, kClass, L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    SetForegroundWindow(other);
    TProgram::WaitFor([&] { return GetForegroundWindow() == other; }, 2000);
    p.Click(p.Window());
    CheckFocus(p, "numAbs3", "back from another window");
    TProgram::WaitFor([&] {
        const EditSelection now = SelectionOf(p.Control("numAbs3"));
        return now.start == before.start && now.end == before.end;
    });
    const EditSelection after = SelectionOf(p.Control("numAbs3"));
    CHECK(after.start == before.start && after.end == before.end,
          "back from another window numAbs3 selects %lu to %lu, not %lu to %lu", after.start,
          after.end, before.start, before.end);
    DestroyWindow(other);
}

}  // namespace

void EnteringFields() {
    // The cases share programs (RunShared): the one typed at start has a program just started,
    // and each after it begins with every field typed into before at its start text again.
    TTypedFields typed;
    std::vector<SharedCase> runs;
    for (const cases::EntryCase& c : cases::kEntryCases) {
        if (c.decimal != decimal) continue;
        runs.push_back(
            {.name = std::string(c.name),
             .atStart = c.how == cases::Entering::kAtStart,
             .run = [&typed, &c](TProgram& p, bool) {
                 const std::string name(c.name);
                 typed.PutBack(p, {}, name);
                 if (!Enter(p, c, name)) return;
                 typed.Note(c.field);
                 p.Type(win32::Widen(c.typed));
                 CheckShows(p, c.field, std::string(c.shown), (name + ", typed").c_str());
                 p.Key(VK_TAB);
                 CheckShows(p, c.field, std::string(c.left), (name + ", left").c_str());
             }});
    }
    runs.push_back({.name = "back from another window", .run = [&typed](TProgram& p, bool) {
                        typed.PutBack(p, {}, "back from another window");
                        WindowBack(p, typed);
                    }});
    RunShared(std::move(runs), [&](TProgram&) { typed.Forget(); });
}

}  // namespace complexcalc::win32test
