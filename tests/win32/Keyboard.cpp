// The tab order round the window, and Return and Space on the buttons.
#include <windows.h>

#include <string_view>
#include <vector>

#include "tests/win32/Check.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"

namespace complexcalc::win32test {

// Starts the program and drives its tab order by keyboard, checking where focus lands after each
// key, then checks that Return and Space press the focused button. Return is pressed where
// Shift+Tab leaves focus, before anything is typed, so its result line must show the zero result;
// Space follows a typed 1 and five Tabs.
void Keyboard() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    // The designed order, and from its last stop round to its first.
    std::vector<std::string_view> order = DesignedTabOrder();
    if (!CHECK(order.size() > 1, "%d controls in the tab order", static_cast<int>(order.size()))) {
        return;
    }
    // With the first stop appended, n stops take n Tabs, the last of them wrapping focus round to
    // the first.
    order.push_back(order.front());
    p.Click(p.Control(order.front()));
    for (std::size_t i = 1; i < order.size(); ++i) {
        p.Key(VK_TAB);
        TProgram::WaitFor([&] { return p.Focus() == p.Control(order[i]); }, 2000);
        CHECK(p.Focus() == p.Control(order[i]), "Tab after %.*s does not reach %.*s",
              static_cast<int>(order[i - 1].size()), order[i - 1].data(),
              static_cast<int>(order[i].size()), order[i].data());
    }
    // The original last stop, second from the end once the first was appended; Shift+Tab from the
    // first must wrap back to it.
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

}  // namespace complexcalc::win32test
