// A clipboard held open by another program, and what another program may leave on it.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/win32/Check.h"
#include "tests/win32/ClipboardContents.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/PeakWorkingSet.h"
#include "tests/win32/ReadableText.h"
#include "tests/win32/TClipboardHold.h"
#include "tests/win32/TProgram.h"

namespace complexcalc::win32test {

namespace {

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

}  // namespace

void HostileClipboards() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    HeldClipboard(p);
    HostileClipboardContents(p);
    ClearClipboard();
}

}  // namespace complexcalc::win32test
