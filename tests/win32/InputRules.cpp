/*
 * Runs the shared paste and typing cases against one started program, paste cases first.
 * PasteCases types "7" into each case's field, pastes the case's text, and checks three things
 * together: the text shown, whether the whole text is left selected, and whether the refusal
 * tooltip appears. A refused paste must both select the whole text and show the tip, and an
 * accepted one must do neither. TypingCases presses each case's key with its modifiers in numAbs2
 * over "7".
 */
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/cases/PasteCases.h"
#include "tests/cases/TypingCases.h"
#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/InputEvents.h"
#include "tests/win32/TopLevelWindows.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

using win32::Widen;

// Whether a tip of the program's, a tooltip window shown, says `text`. Its WM_GETTEXT gives
// the text it shows, across processes.
bool ShowsTip(const TProgram& p, std::string_view text) {
    // Lists the program's top-level tooltip windows and is true if any of them shows exactly text.
    return !TopLevelWindows({.process = p.ProcessId(),
                             .className = TOOLTIPS_CLASSW,
                             .matches = [text](HWND tip) { return TProgram::Text(tip) == text; }})
                .empty();
}

bool WholeTextSelected(HWND edit) {
    const EditSelection selection = SelectionOf(edit);
    // Its text by WM_GETTEXT, as every text of the program is read here.
    const auto length = static_cast<DWORD>(Widen(TProgram::Text(edit)).size());
    // An empty edit never counts as selected, even though its selection is then 0 to 0.
    return length > 0 && selection.start == 0 && selection.end == length;
}

// The key of `character` pressed with the case's modifiers held, as a keyboard sends them.
void PressWithModifiers(TProgram& p, const cases::TypingCase& c) {
    // The low byte is the layout's virtual key and the high byte its shift state; bit 1 set means
    // the layout needs Shift for this character, as for a capital letter.
    const SHORT scan = VkKeyScanW(static_cast<wchar_t>(c.key));
    const auto key = static_cast<WORD>(LOBYTE(scan));
    std::vector<WORD> held;
    if (c.control) held.push_back(VK_CONTROL);
    if (c.alt) held.push_back(VK_MENU);
    if (c.shift || (HIBYTE(scan) & 1) != 0) held.push_back(VK_SHIFT);
    std::vector<INPUT> inputs;
    // The modifiers go down first and come up in reverse order after the key. All of it is sent in
    // one SendInput, so no other input comes between.
    for (const WORD modifier : held) inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (auto it = held.rbegin(); it != held.rend(); ++it) inputs.push_back(KeyInput(*it, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    p.Settle();
}

void PasteCases(TProgram& p) {
    for (const cases::PasteCase& c : cases::kPasteCases) {
        // Each case is written for one decimal separator; only the cases of this run's separator
        // apply.
        if (c.decimal != decimal) continue;
        const HWND edit = p.Control(c.field);
        p.TypeInto(c.field, L"7");
        p.Paste(c.field, Widen(c.clipboard));
        const bool shown = Shows(edit, std::string(c.shown));
        const bool selected = WholeTextSelected(edit);
        // For a refused paste the tip is given up to 2 seconds to appear. Otherwise it is looked
        // for only once, since a tip already showing is the failure.
        const bool tip = c.refused ? TProgram::WaitFor(
                                         [&] { return ShowsTip(p, cases::kPasteRefusedTip); }, 2000)
                                   : ShowsTip(p, cases::kPasteRefusedTip);
        const bool right = shown && selected == c.refused && tip == c.refused;
        // The text and selection are read again only for the failure message.
        const std::string text = TProgram::Text(edit);
        const EditSelection selection = SelectionOf(edit);
        const int length = static_cast<int>(c.name.size());
        CHECK(right, "paste %.*s: shows \"%s\", units %lu to %lu selected, %s tip", length,
              c.name.data(), text.c_str(), selection.start, selection.end, tip ? "a" : "no");
    }
}

void TypingCases(TProgram& p) {
    for (const cases::TypingCase& c : cases::kTypingCases) {
        // Each case starts from "7" in numAbs2, so what is shown depends only on the key pressed.
        p.TypeInto("numAbs2", L"7");
        PressWithModifiers(p, c);
        CheckShows(p, "numAbs2", std::string(c.shown), c.name.data());
    }
}

}  // namespace

void InputRules() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    PasteCases(p);
    TypingCases(p);
}

}  // namespace complexcalc::win32test
