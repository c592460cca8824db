/*
 * Checks what Ctrl+C copies, depending on which control holds the focus and what was done to the
 * upper result line. One program computes both result lines once. Then, for each CopyCase, the
 * code clicks numAbs1 and tabs to the case's control. It may drag over the line or choose
 * select-all from the line's menu, and may press Tab once more. It then clears the clipboard,
 * presses Ctrl+C, and judges the copy with CopiedAsExpected.
 */
#include <windows.h>

#include <string>

#include "tests/cases/CopyCases.h"
#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"

namespace complexcalc::win32test {

namespace {

// Chooses "Выделить всё", the second item of the line's menu.
bool SelectAllByMenu(TProgram& p, HWND line) {
    p.RightClick(line);
    // The menu must be open before the keys, or the arrows and Return would go to the window
    // instead.
    if (WaitForMenu(p) == nullptr) return false;
    // The first Down highlights the first item and the second Down moves to the second, so Return
    // chooses select-all.
    p.Key(VK_DOWN);
    p.Key(VK_DOWN);
    p.Key(VK_RETURN);
    return true;
}

bool CopiedAsExpected(const cases::CopyCase& c, const std::string& copied, const std::string& upper,
                      const std::string& lower, const std::string& field) {
    switch (c.copied) {
        case cases::Copied::kUpperLine:
            return copied == upper;
        case cases::Copied::kUpperLineStart:
            // The copy must be a non-empty proper prefix: "6+0i" out of "6+0i = ..." passes, while
            // the whole line fails because it is not shorter.
            return !copied.empty() && copied.size() < upper.size() && upper.rfind(copied, 0) == 0;
        case cases::Copied::kLowerLine:
            return copied == lower;
        case cases::Copied::kFocusedField:
            // The field must not be empty, so an empty clipboard cannot match an empty focused
            // text.
            return !field.empty() && copied == field;
    }
    // Reached only for a Copied value outside the switch's cases.
    return false;
}

}  // namespace

void CopyRule() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    p.TypeInto("numAbs1", L"2");
    p.TypeInto("numAbs2", L"3");
    Select(p, 2);
    p.Click(p.Control("btnRes1"));
    p.TypeInto("numAbs3", L"4");
    p.Click(p.Control("btnRes2"));
    const HWND upperLine = p.Control("lbRes1");
    const std::string upper = TProgram::Text(upperLine);
    const std::string lower = TProgram::Text(p.Control("lbRes2"));
    // The line cases compare against both texts, so an empty line would make them meaningless.
    if (!CHECK(!upper.empty() && !lower.empty(), "the lines show \"%s\" and \"%s\"", upper.c_str(),
               lower.c_str())) {
        return;
    }
    for (const cases::CopyCase& c : cases::kCopyCases) {
        // From a field, where no line holds the focus, Tab on to the case's control.
        p.Click(p.Control("numAbs1"));
        if (!CHECK(TabTo(p, c.focused), "%s: Tab does not reach %s", c.name.data(),
                   c.focused.data())) {
            continue;
        }
        if (c.act == cases::LineAct::kDragOverStart) {
            RECT client{};
            GetClientRect(upperLine, &client);
            // The drag runs from the left edge to a third of the width at mid-height, selecting
            // the start of the line.
            p.Drag(upperLine, 0, client.right / 3, client.bottom / 2);
        }
        if (c.act == cases::LineAct::kSelectAll &&
            !CHECK(SelectAllByMenu(p, upperLine), "%s: no menu on lbRes1", c.name.data())) {
            continue;
        }
        if (c.tabAfter) p.Key(VK_TAB);
        // Read after the optional Tab, so this is the text of whichever control holds the focus
        // when Ctrl+C is pressed.
        const std::string field = TProgram::Text(p.Focus());
        // Clearing the clipboard first lets the wait see only this copy. If nothing arrives within
        // 2000 ms, `copied` is empty.
        ClearClipboard();
        p.Key('C', VK_CONTROL);
        TProgram::WaitFor([] { return !TProgram::ClipboardText().empty(); }, 2000);
        const std::string copied = TProgram::ClipboardText();
        const bool right = CopiedAsExpected(c, copied, upper, lower, field);
        CHECK(right, "%s: Ctrl+C copied \"%s\"", c.name.data(), copied.c_str());
    }
}

}  // namespace complexcalc::win32test
