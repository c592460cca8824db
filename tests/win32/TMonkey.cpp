/*
 * Drives the running program with random keys, clicks, wheel turns, pastes and settings changes,
 * and writes each event as a record together with the state it left. Every action builds its input
 * and hands it to Do. Do sends the input followed by a sentinel key and waits until the probe
 * counts that sentinel. It then answers an error dialog if one opened, checks that the program
 * still answers and still runs, reads a fresh Snapshot and writes the record. last_ holds the
 * snapshot taken after the previous event, and descriptions and FocusIsField read it rather than
 * the live focus. Once an event fails, failed_ stops every later Do and ends Run.
 */
#include "tests/win32/TMonkey.h"

#include <commctrl.h>

#include <cstdio>

#include "form/Layout.h"
#include "tests/win32/InputEvents.h"
#include "tests/win32/TopLevelWindows.h"
#include "win32/Utf.h"
#include "win32/resources/resource.h"

namespace complexcalc::win32test {

namespace {

const auto& kFields = monkey::kRecordFields;
const auto& kButtons = monkey::kRecordButtons;
// The two result lines, read in this order into Snapshot::lines and recorded as lines[0] and
// lines[1].
const char* const kLines[] = {"lbRes1", "lbRes2"};

// Far beyond what the program needs for one event under Wine; only a hung program takes it.
constexpr DWORD kAnswerMilliseconds = 10000;

// Far longer than any text a field takes, so that one too long shows as it is.
std::string WholeText(HWND window) {
    // One buffer of 131072 units, allocated on the first call and reused by every later one.
    // WM_GETTEXT copies at most its size including the terminator and returns the count copied,
    // which bounds the view below.
    static std::wstring text(1 << 17, L'\0');
    const LRESULT copied =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return win32::Narrow(std::wstring_view(text.data(), static_cast<std::size_t>(copied)));
}

std::string Hex(wchar_t unit) {
    char text[8];
    // Pads to four hex digits, so a unit 0x1A becomes "001A" and a surrogate half 0xD83D becomes
    // "D83D".
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(unit));
    return text;
}

// One row of the key table: the key, the modifier held around it (0 for none), the name used in
// descriptions, and whether it is sent as an extended key.
struct KeyChoice {
    WORD key;
    WORD modifier;
    const char* name;
    bool extended = false;  // the keypad's Enter
};

// Picked by index in PressKey. A row listed more than once, such as Tab, Up or Down, is reached by
// each of its indices.
const KeyChoice kKeys[] = {
    {VK_BACK, 0, "Backspace"},
    {VK_DELETE, 0, "Delete"},
    {VK_LEFT, 0, "Left"},
    {VK_RIGHT, 0, "Right"},
    {VK_HOME, 0, "Home"},
    {VK_END, 0, "End"},
    {VK_HOME, VK_SHIFT, "Shift+Home"},
    {VK_END, VK_SHIFT, "Shift+End"},
    {VK_LEFT, VK_SHIFT, "Shift+Left"},
    {'A', VK_CONTROL, "Ctrl+A"},
    {'Z', VK_CONTROL, "Ctrl+Z"},
    {'X', VK_CONTROL, "Ctrl+X"},
    {'C', VK_CONTROL, "Ctrl+C"},
    {'V', VK_CONTROL, "Ctrl+V"},
    {VK_INSERT, VK_SHIFT, "Shift+Insert"},
    {VK_BACK, VK_CONTROL, "Ctrl+Backspace"},
    {VK_TAB, 0, "Tab"},
    {VK_TAB, VK_SHIFT, "Shift+Tab"},
    {VK_TAB, 0, "Tab"},
    {VK_UP, 0, "Up"},
    {VK_DOWN, 0, "Down"},
    {VK_UP, 0, "Up"},
    {VK_DOWN, 0, "Down"},
    {VK_UP, VK_CONTROL, "Ctrl+Up"},
    {VK_DOWN, VK_SHIFT, "Shift+Down"},
    {VK_SPACE, 0, "Space"},
    {VK_RETURN, 0, "Return"},
    {VK_RETURN, 0, "keypad Enter", true},
    {VK_ESCAPE, 0, "Escape"},
    {VK_F4, 0, "F4"},
    {VK_PRIOR, 0, "PageUp"},
    {VK_NEXT, 0, "PageDown"},
    {VK_PRIOR, VK_CONTROL, "Ctrl+PageUp"},
};

// The steps a step key adds in a field, whatever modifier is held; 0 for another key.
int StepsOf(WORD key) {
    // Turns a key into the step PressKey records: VK_NEXT gives -10, which is recorded as the
    // argument "-10", and VK_PRIOR gives "+10".
    switch (key) {
        case VK_UP:
            return 1;
        case VK_DOWN:
            return -1;
        case VK_PRIOR:
            return 10;
        case VK_NEXT:
            return -10;
        default:
            return 0;
    }
}

// Wheel deltas: whole notches, several at once, and the finer ones of a touchpad.
const int kWheelDeltas[] = {120, -120, 120, -120, 240, -360, 60, -60, 40, -40, 30, 90, -1, 119};

}  // namespace

// The seed is kept for the failure report and also seeds random_. decimal_ must be the separator
// the program shows now, because ChangeSeparator picks a different one and records it.
TMonkey::TMonkey(TProgram& program, ProbeBlock& probe, TMonkeyRecord& record, std::uint64_t seed,
                 const std::string& decimal)
    : program_(program),
      probe_(probe),
      record_(record),
      seed_(seed),
      random_(seed),
      decimal_(decimal) {
    // Looked up once: each lookup lists the window's children anew.
    for (const form::ControlRow& row : form::kControls) {
        // Control and Arrows later use at(), so a name missing from form::kControls throws
        // std::out_of_range instead of yielding null.
        controls_[std::string(row.name)] = program_.Control(row.name);
        // Only rows that have arrows get an entry, so Arrows is valid only for those names.
        if (HWND arrows = program_.Arrows(row.name)) arrows_[std::string(row.name)] = arrows;
    }
    // Read must come after both maps are filled, since it looks controls up by name. Its result is
    // the before-state of the first event.
    last_ = Read();
}

HWND TMonkey::Control(const std::string& name) const {
    return controls_.at(name);
}

HWND TMonkey::Arrows(const std::string& name) const {
    return arrows_.at(name);
}

// An input with no button flag comes first, then the press and the release, all at the same point
// of the control.
void TMonkey::AddClick(std::vector<INPUT>& inputs, HWND control, int x, int y) const {
    inputs.push_back(MouseInput(control, x, y, 0));
    inputs.push_back(MouseInput(control, x, y, MOUSEEVENTF_LEFTDOWN));
    inputs.push_back(MouseInput(control, x, y, MOUSEEVENTF_LEFTUP));
}

// The modifier goes down before the key and up after it. 'A' with VK_CONTROL gives four inputs:
// Ctrl down, A down, A up, Ctrl up. A modifier of 0 sends the key alone.
void TMonkey::AddKey(std::vector<INPUT>& inputs, WORD key, WORD modifier, bool extended) {
    if (modifier != 0) inputs.push_back(KeyInput(modifier, false));
    inputs.push_back(KeyInput(key, false, extended));
    inputs.push_back(KeyInput(key, true, extended));
    if (modifier != 0) inputs.push_back(KeyInput(modifier, true));
}

// Gives the name a window is recorded under. Null gives "-", a control gives its row name, and a
// field's arrows give the name plus "-arrows". A root other than the main window gives "dialog",
// and the main window gives "window". Anything else gives "other".
std::string TMonkey::NameOf(HWND window) const {
    if (window == nullptr) return "-";
    for (const auto& [name, control] : controls_) {
        if (control == window) return name;
    }
    for (const auto& [name, arrows] : arrows_) {
        if (arrows == window) return name + "-arrows";
    }
    HWND top = GetAncestor(window, GA_ROOT);
    if (top != nullptr && top != program_.Window()) return "dialog";
    return window == program_.Window() ? "window" : "other";
}

// Reads every field's text in kFields order, the focused window's name, the selected index of
// cmbOp (CB_ERR when none is selected), and both result lines.
TMonkey::Snapshot TMonkey::Read() const {
    Snapshot s;
    for (const char* field : kFields) s.texts.push_back(WholeText(Control(field)));
    s.focus = NameOf(program_.Focus());
    s.operation = static_cast<int>(SendMessageW(Control("cmbOp"), CB_GETCURSEL, 0, 0));
    for (int b = 0; b < 2; ++b) s.lines[b] = WholeText(Control(kLines[b]));
    return s;
}

// "#32770" is the system's dialog class. The search is limited to the program's process.
HWND TMonkey::OpenDialog() const {
    // Hidden ones too: the modal loop may take the sentinel before it first shows the dialog.
    return FirstTopLevel(
        {.process = program_.ProcessId(), .className = L"#32770", .visibleOnly = false});
}

// The sentinel follows the event's own inputs in the same SendInput call. A change in
// probe_.sentinels from its value before sending therefore ends the wait. The method returns false
// if no change comes within kAnswerMilliseconds.
bool TMonkey::SendAndWait(std::vector<INPUT> inputs) {
    const LONG before = probe_.sentinels;
    inputs.push_back(KeyInput(kSentinelKey, false));
    inputs.push_back(KeyInput(kSentinelKey, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    const ULONGLONG end = GetTickCount64() + kAnswerMilliseconds;
    while (probe_.sentinels == before) {
        if (GetTickCount64() > end) return false;
        Sleep(1);
    }
    return true;
}

// Presses Return, presses Space, or clicks the middle of the IDOK button, as Below(3) gives 0, 1
// or 2. It then waits until the dialog is destroyed or hidden.
bool TMonkey::AnswerDialog(HWND dialog) {
    // OK by the keyboard or the mouse; Cancel ends the program by design.
    std::vector<INPUT> inputs;
    const int way = Below(3);
    if (way == 0) AddKey(inputs, VK_RETURN);
    if (way == 1) AddKey(inputs, VK_SPACE);
    if (way == 2) {
        HWND ok = GetDlgItem(dialog, IDOK);
        RECT r{};
        GetClientRect(ok, &r);
        AddClick(inputs, ok, r.right / 2, r.bottom / 2);
    }
    if (!SendAndWait(std::move(inputs))) return false;
    return TProgram::WaitFor([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); },
                             static_cast<int>(kAnswerMilliseconds));
}

// Returns false at once after any earlier failure. Otherwise it returns whether this event
// completed and was recorded.
bool TMonkey::Do(Event event, const std::function<void(std::vector<INPUT>&)>& input) {
    if (failed_) return false;
    // A reference to last_, which is reassigned only after the record is built, so it stays the
    // state from before this event.
    const Snapshot& before = last_;
    DWORD start = 0, end = 0;
    // The selection is read only when the previous snapshot's focus is a field. Otherwise 0 and 0
    // are recorded.
    const bool field = FocusIsField();
    if (field) {
        SendMessageW(program_.Focus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
    }
    const bool dropped = SendMessageW(Control("cmbOp"), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    LONG clicks[2];
    for (int b = 0; b < 2; ++b) {
        // Probe counters indexed by each button's form row. Their growth across the event gives
        // the presses recorded below.
        clicks[b] = probe_.clicks[form::RowOf(kButtons[b])];
    }
    std::vector<INPUT> inputs;
    // Random draws made inside a callback happen here, after Do's own reads and before sending.
    // Replaying a seed therefore repeats them in the same order.
    input(inputs);
    // Pushed before sending, so a failing event is the last line of the printed list. Only the 25
    // most recent events are kept.
    recent_.push_back(std::to_string(index_) + " " + event.description);
    if (recent_.size() > 25) recent_.pop_front();
    const char* fault = nullptr;
    std::string dialogText = "-";
    if (!SendAndWait(std::move(inputs))) fault = "the program took no input for ten seconds";
    if (fault == nullptr) {
        // Checked only once the sentinel has arrived, so a dialog opened by this event's input is
        // already there, possibly still hidden.
        if (HWND dialog = OpenDialog()) {
            if (!TProgram::WaitFor([&] { return IsWindowVisible(dialog) != FALSE; },
                                   static_cast<int>(kAnswerMilliseconds))) {
                fault = "the error dialog never showed";
            }
            // The text is read even when the dialog never showed. In that case the dialog is not
            // answered, because fault is already set.
            dialogText = WholeText(GetDlgItem(dialog, IDC_ERROR_TEXT));
            if (fault == nullptr && !AnswerDialog(dialog))
                fault = "the error dialog did not close on OK";
        }
    }
    DWORD_PTR ignored = 0;
    // WM_NULL does nothing itself. It returns only once the program's message loop takes it, and
    // SMTO_ABORTIFHUNG gives up early on a window the system considers hung.
    if (fault == nullptr && !SendMessageTimeoutW(program_.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG,
                                                 kAnswerMilliseconds, &ignored)) {
        fault = "the program does not answer";
    }
    // A timeout of 0 only polls. Any answer other than STILL_ACTIVE means the process has exited.
    if (fault == nullptr && program_.WaitForExit(0) != STILL_ACTIVE) fault = "the program ended";
    if (fault != nullptr) {
        // The seed and event index identify the run, and the events before it show how it got
        // there.
        std::printf("monkey seed %llu failed at event %d (%s): %s\nthe events before it:\n",
                    static_cast<unsigned long long>(seed_), index_, event.description.c_str(),
                    fault);
        for (const std::string& e : recent_) std::printf("  %s\n", e.c_str());
        failed_ = true;
        return false;
    }
    const Snapshot after = Read();
    monkey::RecordEvent record{.index = index_,
                               .kind = event.kind,
                               .target = event.target,
                               .argument = event.argument,
                               .selectionStart = start,
                               .selectionEnd = end,
                               .listOpen = dropped,
                               .focusBefore = before.focus,
                               .focusAfter = after.focus,
                               .decimal = decimal_,
                               .operation = after.operation,
                               .lines = {after.lines[0], after.lines[1]},
                               .texts = after.texts,
                               .description = event.description};
    for (int b = 0; b < 2; ++b) {
        // For example, a counter of 7 before and 8 after records 1 press. presses_ grows by one
        // for each button pressed in the event, so pressing both adds 2.
        record.presses[b] = static_cast<int>(probe_.clicks[form::RowOf(kButtons[b])] - clicks[b]);
        if (record.presses[b] > 0) ++presses_;
    }
    // "-" marks that no dialog was found, so the record's dialog is set only when one was.
    if (dialogText != "-") record.dialog = dialogText;
    record_.Write(record);
    // The next event takes its focusBefore and FocusIsField answer from this snapshot.
    last_ = after;
    ++index_;
    return true;
}

// Uses the focus as of the last recorded event, not the live focus.
bool TMonkey::FocusIsField() const {
    const std::string focus = last_.focus;
    for (const char* field : kFields) {
        if (focus == field) return true;
    }
    return false;
}

std::string TMonkey::RandomField() {
    return kFields[Below(static_cast<int>(std::size(kFields)))];
}

bool TMonkey::ClickInto(const std::string& name) {
    HWND control = Control(name);
    RECT r{};
    GetClientRect(control, &r);
    // Keeps the click one pixel inside both edges. A width of 80 gives x = 1 + Below(78). The max
    // keeps the bound at 1 or more for a very narrow control.
    const int x = 1 + Below(std::max<int>(1, r.right - 2));
    return Do({.kind = "click", .description = "click into " + name},
              [&](std::vector<INPUT>& inputs) { AddClick(inputs, control, x, r.bottom / 2); });
}

void TMonkey::TypeText() {
    // Seven times in ten the text goes into a field clicked first. If that click fails, nothing is
    // typed.
    if (Below(10) < 7 && !ClickInto(RandomField())) return;
    // Mostly what a number is made of; then what a field refuses and the control characters.
    static const wchar_t kUnits[] = L"0123456789012345+-.,.,eEx a\u0663\uFF0C";
    // Between 1 and 8 units, each sent and recorded as its own event. The loop stops as soon as
    // one fails.
    const int length = 1 + Below(8);
    for (int i = 0; i < length && !failed_; ++i) {
        std::wstring units;
        const int pick = Below(40);
        if (pick < 32) {
            // The size less one leaves out the literal's terminating null.
            units = kUnits[Below(static_cast<int>(std::size(kUnits)) - 1)];
        } else if (pick < 33) {
            units = L"\U0001F600";  // a surrogate pair
        } else if (pick < 34) {
            units = Below(2) ? L"\xD83D" : L"\xDE00";  // half of one
        } else {
            static const wchar_t kControls[] = {0x01, 0x08, 0x16, 0x1A, 0x18, 0x03};
            units = kControls[Below(static_cast<int>(std::size(kControls)))];
        }
        // Taken before Do, so the description names where the focus was before typing.
        const std::string focus = last_.focus;
        // A single unit below 0x20 is recorded as a key rather than as typed text.
        const bool control = units.size() == 1 && units[0] < 0x20;
        std::string hex;
        for (wchar_t u : units) {
            if (!hex.empty()) hex += ' ';
            hex += Hex(u);
        }
        std::string description = "type U+";
        description += hex;
        description += " into ";
        description += focus;
        Event event{.kind = control ? "key" : "type",
                    .target = FocusIsField() ? focus : "-",
                    .argument = hex,
                    .description = description};
        Do(event, [&](std::vector<INPUT>& inputs) {
            for (wchar_t u : units) {
                // Each unit goes down and up in turn. A surrogate pair sends both its units within
                // one event.
                inputs.push_back(UnitInput(u, false));
                inputs.push_back(UnitInput(u, true));
            }
        });
    }
}

std::wstring TMonkey::RandomPasteText() {
    static const wchar_t kAlphabet[] = L"0123456789000111+-.,eE x\t";
    const int kind = Below(12);
    auto random = [&](int length) {
        std::wstring text;
        for (int i = 0; i < length; ++i) {
            // The size less one leaves out the terminating null.
            text += kAlphabet[Below(static_cast<int>(std::size(kAlphabet)) - 1)];
        }
        return text;
    };
    auto digits = [&](int length) {
        std::wstring text;
        for (int i = 0; i < length; ++i) text += static_cast<wchar_t>(L'0' + Below(10));
        return text;
    };
    switch (kind) {
        case 0:
            // The remaining cases are: 4, 50000 digits; 5, text with a null unit inside it; 6, a
            // line break between two parts; 8, a trailing carriage return; any other value, 0 to 9
            // random units, which can also be empty.
            return L"";
        case 1:  // the whole length a field takes, and one past it
            return digits(1000 + Below(2));
        case 2:
            // Gives 999, 1000 or 1001 digits.
            return digits(999 + Below(3));
        case 3:  // a character of two units counts once
            return digits(999) + L"\U0001F600";
        case 4:
            return digits(50000);
        case 5:
            return random(1 + Below(6)) + std::wstring(1, L'\0') + random(1 + Below(6));
        case 6:
            return random(1 + Below(4)) + L"\r\n" + random(1 + Below(4));
        case 7:  // an empty first line
            return std::wstring(Below(2) ? L"\r\n" : L"\n") + random(1 + Below(4));
        case 8:
            return random(1 + Below(4)) + L"\r";
        default:
            return random(Below(10));
    }
}

void TMonkey::Paste() {
    const std::wstring text = RandomPasteText();
    // The clipboard is set before any click or selection. Those steps send only keys and clicks,
    // so the paste takes this text.
    TProgram::SetClipboardText(text);
    if (Below(4) != 0 && !ClickInto(RandomField())) return;
    // 0 leaves the caret where it is. 1 selects all with Ctrl+A. 2 selects from Home to End. Each
    // selection is recorded as its own event.
    const int select = Below(3);
    if (select == 1) {
        Do({.kind = "key", .description = "Ctrl+A"},
           [&](std::vector<INPUT>& inputs) { AddKey(inputs, 'A', VK_CONTROL); });
    } else if (select == 2) {
        Do({.kind = "key", .description = "Home, Shift+End"}, [&](std::vector<INPUT>& inputs) {
            AddKey(inputs, VK_HOME);
            AddKey(inputs, VK_END, VK_SHIFT);
        });
    }
    const bool insert = Below(4) == 0;
    // The description carries only the first 40 units, escaped. The record's argument carries the
    // whole text.
    std::string shown = win32::Narrow(text.substr(0, 40));
    Do({.kind = "paste",
        .target = FocusIsField() ? last_.focus : "-",
        .argument = win32::Narrow(text),
        .description = std::string(insert ? "Shift+Insert" : "Ctrl+V") + " of " +
                       std::to_string(text.size()) + " units \"" + monkey::Escaped(shown) +
                       "\" into " + last_.focus},
       [&](std::vector<INPUT>& inputs) {
           if (insert) {
               AddKey(inputs, VK_INSERT, VK_SHIFT);
           } else {
               AddKey(inputs, 'V', VK_CONTROL);
           }
       });
}

void TMonkey::PressKey() {
    const KeyChoice& k = kKeys[Below(static_cast<int>(std::size(kKeys)))];
    // Both Return rows go to PressReturn, which records them as "enter" events, the keypad row
    // with its extended flag.
    if (k.key == VK_RETURN) {
        PressReturn(0, k.extended);
        return;
    }
    // With the list open, a step key is recorded as a plain key rather than a step.
    const bool dropped = SendMessageW(Control("cmbOp"), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    Event event{.kind = "key", .description = std::string(k.name) + " to " + last_.focus};
    // The step keys in a field step it, whatever modifier is held.
    if (StepsOf(k.key) != 0 && FocusIsField() && !dropped) {
        event.kind = "step";
        event.target = last_.focus;
        event.argument = (StepsOf(k.key) > 0 ? "+" : "") + std::to_string(StepsOf(k.key));
    }
    Do(event, [&](std::vector<INPUT>& inputs) { AddKey(inputs, k.key, k.modifier); });
}

// The argument records the number of repeats. With 3 repeats the input holds four key-downs and
// one key-up.
void TMonkey::PressReturn(int repeats, bool keypad) {
    std::string description = keypad ? "keypad Enter" : "Return";
    if (repeats > 0) description += " held for " + std::to_string(repeats) + " repeats";
    Do({.kind = "enter",
        .target = last_.focus,
        .argument = std::to_string(repeats),
        .description = description + " to " + last_.focus},
       [&](std::vector<INPUT>& inputs) {
           // A held key sends its key-down again and again, then one key-up.
           for (int i = 0; i <= repeats; ++i) inputs.push_back(KeyInput(VK_RETURN, false, keypad));
           inputs.push_back(KeyInput(VK_RETURN, true, keypad));
       });
}

void TMonkey::TurnWheel() {
    // Mostly over a field or its arrows, then the list, then anywhere in the window.
    HWND over = program_.Window();
    // Twelve in 20 go over a field, and one in four of those over its arrows. Five in 20 go over
    // cmbOp, and the rest over the main window.
    const int where = Below(20);
    if (where < 12) {
        const std::string field = RandomField();
        over = Below(4) == 0 ? Arrows(field) : Control(field);
    } else if (where < 17) {
        over = Control("cmbOp");
    }
    RECT r{};
    GetClientRect(over, &r);
    // A random point inside the chosen window's client area. The max keeps each bound at 1 or
    // more.
    POINT point{Below(std::max<int>(1, r.right)), Below(std::max<int>(1, r.bottom))};
    const int delta = kWheelDeltas[Below(static_cast<int>(std::size(kWheelDeltas)))];
    // Three of the five entries are 0, so no modifier is held in those cases.
    const WORD modifiers[] = {0, 0, 0, VK_CONTROL, VK_SHIFT};
    const WORD modifier = modifiers[Below(static_cast<int>(std::size(modifiers)))];
    // The control the program finds under the pointer, as it finds it.
    POINT inWindow = point;
    // Converts the point from the chosen window's client coordinates to the main window's. The
    // target is then found there.
    MapWindowPoints(over, program_.Window(), &inWindow, 1);
    const std::string under =
        NameOf(ChildWindowFromPointEx(program_.Window(), inWindow, CWP_SKIPINVISIBLE));
    Do({.kind = "wheel",
        .target = under,
        .argument = std::to_string(delta),
        .description = std::string(modifier == VK_CONTROL ? "Ctrl+"
                                   : modifier == VK_SHIFT ? "Shift+"
                                                          : "") +
                       "wheel " + std::to_string(delta) + " over " + under},
       [&](std::vector<INPUT>& inputs) {
           if (modifier != 0) inputs.push_back(KeyInput(modifier, false));
           // The pointer moves to the point first, so the wheel turns over that spot.
           inputs.push_back(MouseInput(over, point.x, point.y, 0));
           inputs.push_back(WheelInput(over, point.x, point.y, delta));
           if (modifier != 0) inputs.push_back(KeyInput(modifier, true));
       });
}

void TMonkey::ClickArrow(const std::string& field, bool up) {
    HWND arrows = Arrows(field);
    RECT r{};
    GetClientRect(arrows, &r);
    // The upper half steps up, the lower half down: a quarter of the height from either end.
    const int y = up ? r.bottom / 4 : r.bottom - 1 - r.bottom / 4;
    Do({.kind = "step",
        .target = field,
        .argument = up ? "+1" : "-1",
        .description = std::string(up ? "up" : "down") + " arrow of " + field},
       [&](std::vector<INPUT>& inputs) { AddClick(inputs, arrows, r.right / 2, y); });
}

void TMonkey::ClickAnywhere() {
    RECT client{};
    GetClientRect(program_.Window(), &client);
    POINT point{Below(std::max<int>(1, client.right)), Below(std::max<int>(1, client.bottom))};
    // Finds the visible child of the main window under a random client point.
    HWND hit = ChildWindowFromPointEx(program_.Window(), point, CWP_SKIPINVISIBLE);
    // A click on a field's arrows is a step: its half decides which.
    for (const char* field : kFields) {
        if (hit != Arrows(field)) continue;
        POINT local = point;
        MapWindowPoints(program_.Window(), hit, &local, 1);
        RECT r{};
        GetClientRect(hit, &r);
        // The step goes through ClickArrow, which clicks a quarter in from the chosen end, not at
        // the random point. The upper half means up.
        ClickArrow(field, local.y < r.bottom / 2);
        return;
    }
    Do({.kind = "click",
        .description = "click at " + std::to_string(point.x) + "," + std::to_string(point.y) +
                       " (" + NameOf(hit) + ")"},
       [&](std::vector<INPUT>& inputs) { AddClick(inputs, program_.Window(), point.x, point.y); });
}

void TMonkey::PickOperation() {
    HWND list = Control("cmbOp");
    // Index 0 to 3, one for each operation.
    const int index = Below(4);
    const bool open = SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
    // A closed list is opened first by a click on its middle, recorded as its own event. If that
    // event fails, nothing is picked.
    if (!open) {
        RECT r{};
        GetClientRect(list, &r);
        if (!Do({.kind = "click", .description = "click on cmbOp"},
                [&](std::vector<INPUT>& inputs) {
                    AddClick(inputs, list, r.right / 2, r.bottom / 2);
                })) {
            return;
        }
    }
    if (Below(2) == 0) {
        // Home goes to the first item, Down moves index times, and Return picks. Index 2 gives
        // Home, Down, Down, Return.
        Do({.kind = "key", .description = "pick item " + std::to_string(index) + " by keys"},
           [&](std::vector<INPUT>& inputs) {
               AddKey(inputs, VK_HOME);
               for (int i = 0; i < index; ++i) AddKey(inputs, VK_DOWN);
               AddKey(inputs, VK_RETURN);
           });
        return;
    }
    // The open list's own window; its items are as high as the list says.
    HWND items = FirstTopLevel({.process = program_.ProcessId(), .className = L"ComboLBox"});
    if (items == nullptr) return;
    RECT r{};
    GetClientRect(items, &r);
    const int height = static_cast<int>(SendMessageW(list, CB_GETITEMHEIGHT, 0, 0));
    Do({.kind = "click", .description = "click on item " + std::to_string(index) + " of cmbOp"},
       [&](std::vector<INPUT>& inputs) {
           // Clicks the middle of the row. With items 16 high, index 2 is clicked at y 40.
           AddClick(inputs, items, r.right / 2, index * height + height / 2);
       });
}

void TMonkey::PressButton() {
    const int b = Below(2);
    HWND button = Control(kButtons[b]);
    RECT r{};
    GetClientRect(button, &r);
    Do({.kind = "click", .description = std::string("click on ") + kButtons[b]},
       [&](std::vector<INPUT>& inputs) {
           // A random point at least two pixels inside each edge of the button.
           AddClick(inputs, button, 2 + Below(std::max<int>(1, r.right - 4)),
                    2 + Below(std::max<int>(1, r.bottom - 4)));
       });
    // One time in three, Space or Return follows and goes to wherever the focus now is.
    if (Below(3) == 0) {
        if (Below(2) == 0) {
            Do({.kind = "key", .description = "Space to " + last_.focus},
               [&](std::vector<INPUT>& inputs) { AddKey(inputs, VK_SPACE); });
        } else {
            PressReturn(Below(3) == 0 ? 1 + Below(4) : 0, Below(3) == 0);
        }
    }
}

void TMonkey::ChangeSettings() {
    static const wchar_t* const kAreas[] = {L"intl", L"ImmersiveColorSet", nullptr};
    // The lParam broadcast is "intl", "ImmersiveColorSet" or null.
    const wchar_t* area = kAreas[Below(3)];
    Do({.kind = "settings",
        .description = "WM_SETTINGCHANGE " + (area ? win32::Narrow(area) : std::string("0"))},
       [&](std::vector<INPUT>&) {
           DWORD_PTR result = 0;
           SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(area),
                               SMTO_ABORTIFHUNG, 3000, &result);
       });
}

void TMonkey::ChangeSeparator() {
    // A blank among them: where it is the separator, a leading one begins the fraction.
    static const char* const kSeparators[] = {".", ",", " "};
    std::string next;
    // Repeats until the pick differs from decimal_. At least two of the three always differ, so it
    // ends.
    do {
        next = kSeparators[Below(static_cast<int>(std::size(kSeparators)))];
    } while (next == decimal_);
    Do({.kind = "separator",
        .argument = next,
        .description = "the separator becomes \"" + next + "\""},
       [&](std::vector<INPUT>&) {
           DWORD_PTR result = 0;
           // The program is told the new separator's first character through the registered
           // message. The "intl" broadcast that follows makes it read the settings again.
           SendMessageTimeoutW(program_.Window(), RegisterWindowMessageW(kSetSeparatorMessage),
                               static_cast<WPARAM>(next[0]), 0, SMTO_ABORTIFHUNG, 3000, &result);
           // Updated inside the callback, so the record Do writes afterwards carries the new
           // separator.
           decimal_ = next;
           SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                               reinterpret_cast<LPARAM>(L"intl"), SMTO_ABORTIFHUNG, 3000, &result);
       });
}

bool TMonkey::Run(int events) {
    // index_ counts recorded events only. One action can record several events or none, so a run
    // can end a few events past the requested count.
    while (index_ < events && !failed_) {
        // Shares out of 100: 16 type text, 8 paste, 14 press keys, and 10 click arrows. Then 5
        // click anywhere, 5 pick an operation, 6 turn the wheel, 6 press Return, 26 press a
        // button, 2 change settings and 2 change the separator. For example, 50 clicks anywhere.
        const int kind = Below(100);
        if (kind < 16) {
            TypeText();
        } else if (kind < 24) {
            Paste();
        } else if (kind < 38) {
            PressKey();
        } else if (kind < 48) {
            ClickArrow(RandomField(), Below(2) == 0);
        } else if (kind < 53) {
            ClickAnywhere();
        } else if (kind < 58) {
            PickOperation();
        } else if (kind < 64) {
            TurnWheel();
        } else if (kind < 70) {
            // Return or the keypad's Enter, in a field or wherever the focus is, now and then
            // held.
            if (Below(2) == 0 && !ClickInto(RandomField())) continue;
            // Held with 1 to 4 repeats one time in three, and sent as the keypad's Enter one time
            // in three.
            PressReturn(Below(3) == 0 ? 1 + Below(4) : 0, Below(3) == 0);
        } else if (kind < 96) {
            PressButton();
        } else if (kind < 98) {
            ChangeSettings();
        } else {
            ChangeSeparator();
        }
    }
    // False once any event has failed. The failure has already been printed by Do.
    return !failed_;
}

}  // namespace complexcalc::win32test
