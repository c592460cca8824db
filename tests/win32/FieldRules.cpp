// What only the Windows program shows of its fields: Alt, pastes of several lines and beyond
// the field's length, an integer read through a command.
#include <windows.h>

#include <string>
#include <string_view>

#include "tests/cases/LineMatches.h"
#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace cases = complexcalc::cases;
using complexcalc::win32::Widen;

namespace {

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

}  // namespace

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
    // The caret goes after the pasted line, its blanks gone: after "55" of " 55 " at unit 1.
    p.TypeInto("numAbs2", L"19");
    p.Key(VK_LEFT);
    TProgram::SetClipboardText(L" 55 \r\n7");
    p.Key('V', VK_CONTROL);
    CheckShows(p, "numAbs2", "1559", "a paste within the text");
    TProgram::WaitFor([&] { return SelectionOf(p.Control("numAbs2")).start == 3; }, 1000);
    EditSelection caret = SelectionOf(p.Control("numAbs2"));
    CHECK(caret.start == 3 && caret.end == 3,
          "after \" 55 \" pasted at unit 1 the selection is %lu to %lu, not the caret at 3",
          caret.start, caret.end);
    // A line that leaves no number, one of two units among its characters, changes nothing.
    TProgram::SetClipboardText(
        L"\U0001F600"
        L"5");
    p.Key('V', VK_CONTROL);
    CheckShows(p, "numAbs2", "1559", "a refused paste within the text");
    caret = SelectionOf(p.Control("numAbs2"));
    CHECK(caret.start == 3 && caret.end == 3,
          "after a refused paste the selection is %lu to %lu, not the caret at 3 as before",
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

}  // namespace complexcalc::win32test
