// The rows of tests/cases/LineSelectionCases.h double-clicked in the program's result lines,
// each line first computed as a user does, and "Копировать" with and without a selection.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "tests/cases/LineMatches.h"
#include "tests/cases/LineSelectionCases.h"
#include "tests/win32/Check.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TReferenceLine.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

namespace cases = complexcalc::cases;

std::wstring WideText(HWND window) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1,
                      L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// The unit at which character `index` of `text` starts.
std::size_t UnitOfCharacter(const std::wstring& text, std::size_t index) {
    std::size_t unit = 0;
    for (std::size_t counted = 0; unit < text.size() && counted < index; ++unit) {
        if (!IS_HIGH_SURROGATE(text[unit])) ++counted;
    }
    return unit;
}

std::string Selected(const std::wstring& text, const EditSelection& selection) {
    if (selection.end <= selection.start || selection.start >= text.size()) return {};
    return win32::Narrow(text.substr(selection.start, selection.end - selection.start));
}

// Whether the point `at` of `line` shows in the window's client area.
bool Visible(const TProgram& p, HWND line, POINT at) {
    RECT client{};
    GetClientRect(p.Window(), &client);
    MapWindowPoints(line, p.Window(), &at, 1);
    return PtInRect(&client, at) != FALSE;
}

// "Копировать" from the line's menu; what the clipboard then holds.
std::string CopiedByMenu(TProgram& p, HWND line) {
    ClearClipboard();
    p.RightClick(line);
    if (!CHECK(WaitForMenu(p) != nullptr, "no menu on the result line")) return {};
    p.Key(VK_DOWN);
    p.Key(VK_RETURN);
    TProgram::WaitFor([] { return !TProgram::ClipboardText().empty(); }, 2000);
    return TProgram::ClipboardText();
}

// A row's double-click in the program, and what it selected.
struct Clicked {
    const cases::LineSelectionCase* c;
    EditSelection selection;
};

// The rows of one line in a program that earlier lines may have been computed in: the fields
// the line does not type are put back to their start texts first.
void RunLine(TProgram& p, TTypedFields& typed,
             const std::vector<const cases::LineSelectionCase*>& rows) {
    const cases::LineSelectionCase& first = *rows.front();
    // Wide enough for the whole of the longest line, as a user makes it to see its end: at its
    // designed width the window cuts the root's line.
    RECT frame{};
    GetWindowRect(p.Window(), &frame);
    SetWindowPos(p.Window(), nullptr, 0, frame.top, GetSystemMetrics(SM_CXSCREEN),
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    std::vector<std::string_view> kept;
    for (const cases::LineEntry& entry : first.typed) {
        if (entry.field.empty()) break;
        if (!entry.text.empty()) kept.push_back(entry.field);
    }
    typed.PutBack(p, kept, std::string(first.name));
    for (const cases::LineEntry& entry : first.typed) {
        if (entry.field.empty()) break;
        typed.TypeInto(p, entry.field, win32::Widen(entry.text));
    }
    SelectIfOther(p, first.operation);
    p.Click(p.Control(first.button));
    HWND line = p.Control(LineOf(first.button));
    TProgram::WaitFor([&] { return cases::LineMatches(TProgram::Text(line), first.line); }, 2000);
    if (!CHECK(cases::LineMatches(TProgram::Text(line), first.line), "%.*s: the line is \"%s\"",
               static_cast<int>(first.name.size()), first.name.data(),
               TProgram::Text(line).c_str())) {
        return;
    }
    const std::wstring text = WideText(line);

    std::vector<Clicked> wordRows;
    for (const cases::LineSelectionCase* c : rows) {
        Sleep(GetDoubleClickTime() + 50);
        const POINT at = IntoCharacter(line, UnitOfCharacter(text, c->clicked));
        if (!CHECK(Visible(p, line, at), "%.*s: character %d is off the window",
                   static_cast<int>(c->name.size()), c->name.data(),
                   static_cast<int>(c->clicked))) {
            continue;
        }
        p.DoubleClickAt(line, at.x, at.y);
        // Read once the double-click has been taken: a selection of the clicked character.
        const std::size_t unit = UnitOfCharacter(text, c->clicked);
        TProgram::WaitFor([&] {
            const EditSelection now = SelectionOf(line);
            return c->selected.empty() ? now.start <= unit && unit < now.end
                                       : Selected(text, now) == c->selected;
        });
        const EditSelection selection = SelectionOf(line);
        if (c->selected.empty()) {
            wordRows.push_back({c, selection});
            continue;
        }
        const std::string selected = Selected(text, selection);
        CHECK(selected == c->selected, "%.*s: a double-click on character %d selects \"%s\"",
              static_cast<int>(c->name.size()), c->name.data(), static_cast<int>(c->clicked),
              selected.c_str());
    }

    // "Копировать" copies the number selected last, then, with nothing selected, the line.
    const cases::LineSelectionCase& number = *rows.back();
    if (!number.selected.empty()) {
        Sleep(GetDoubleClickTime() + 50);
        const POINT at = IntoCharacter(line, UnitOfCharacter(text, number.clicked));
        p.DoubleClickAt(line, at.x, at.y);
        TProgram::WaitFor([&] { return Selected(text, SelectionOf(line)) == number.selected; });
        const std::string copied = CopiedByMenu(p, line);
        CHECK(copied == number.selected, "\"Копировать\" with \"%.*s\" selected copied \"%s\"",
              static_cast<int>(number.selected.size()), number.selected.data(), copied.c_str());
        Sleep(GetDoubleClickTime() + 50);
        p.ClickAt(line, at.x, at.y);
        TProgram::WaitFor([&] { return Selected(text, SelectionOf(line)).empty(); });
        const std::string whole = CopiedByMenu(p, line);
        CHECK(whole == first.line, "\"Копировать\" with nothing selected copied \"%s\"",
              whole.c_str());
    }

    // Where no number is, the edit's own word selection: the one an edit of the same controls
    // makes of the same line.
    if (wordRows.empty()) return;
    TReferenceLine reference(program, text);
    if (!CHECK(reference.Made(), "no edit of the driver's own")) return;
    for (const Clicked& row : wordRows) {
        const EditSelection own = reference.DoubleClick(UnitOfCharacter(text, row.c->clicked));
        CHECK(row.selection.start == own.start && row.selection.end == own.end,
              "%.*s: a double-click on character %d selects \"%s\", not the edit's own word \"%s\"",
              static_cast<int>(row.c->name.size()), row.c->name.data(),
              static_cast<int>(row.c->clicked), Selected(text, row.selection).c_str(),
              Selected(text, own).c_str());
    }
}

}  // namespace

void LineSelection() {
    // The rows by their line, each line computed once.
    std::map<std::string_view, std::vector<const cases::LineSelectionCase*>> lines;
    for (const cases::LineSelectionCase& c : cases::kLineSelectionCases) {
        if (c.decimal == decimal) lines[c.line].push_back(&c);
    }
    // The lines share programs (RunShared): the one of the start values has a program just
    // started, and each goes only where its result line does not show it yet.
    TTypedFields typed;
    std::vector<SharedCase> runs;
    for (const auto& entry : lines) {
        const std::vector<const cases::LineSelectionCase*>& rows = entry.second;
        const cases::LineSelectionCase& first = *rows.front();
        bool atStart = first.operation == 0;
        for (const cases::LineEntry& typedEntry : first.typed) {
            atStart = atStart && typedEntry.field.empty();
        }
        runs.push_back({.name = std::string(first.name),
                        .line = LineOf(first.button),
                        .expected = std::string(entry.first),
                        .atStart = atStart,
                        .run = [&typed, &rows](TProgram& p, bool) { RunLine(p, typed, rows); }});
    }
    RunShared(std::move(runs), [&](TProgram&) { typed.Forget(); });
}

}  // namespace complexcalc::win32test
