// Ctrl+C on a button and after a drag, and the result line's menu.
#include <windows.h>

#include <string>
#include <vector>

#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"

namespace complexcalc::win32test {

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

}  // namespace complexcalc::win32test
