#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/win32/TProgram.h"

// What the driver's groups share: the run's program and separator, and the steps and readings
// they are made of.
namespace complexcalc::win32test {

// The program under test, and the decimal separator of this run's user locale.
extern std::wstring program;
extern std::string decimal;

// EVENT_OBJECT_LIVEREGIONCHANGED of Windows 8, newer than the headers this driver is built with.
constexpr DWORD kLiveRegionChanged = 0x8019;

// `text` with every "." replaced by this run's separator.
std::string Local(std::string_view text);

// Whether `control` shows `expected` within two seconds.
bool Shows(HWND control, const std::string& expected);
void CheckShows(TProgram& p, std::string_view name, const std::string& expected, const char* when);
void CheckFocus(TProgram& p, std::string_view name, const char* when);

// A line that starts with "=" is only the end of the shown one.
bool LineMatches(std::string_view shown, std::string_view expected);

// Picks the operation `index` in the list by the mouse and the keyboard; the list keeps the
// focus.
void Select(TProgram& p, int index);
// Moves the focus with Tab, as a user does, until it reaches `name`; whether it did.
bool TabTo(TProgram& p, std::string_view name);
// a / b with b's modulus 0; the dialog that opens, or nullptr.
HWND DivideByZero(TProgram& p, const wchar_t* dividend);

// The selection of an edit, in UTF-16 units.
struct EditSelection {
    DWORD start = 0;
    DWORD end = 0;
};
EditSelection SelectionOf(HWND edit);

// Empties the clipboard, so that a copy that does not happen shows.
void ClearClipboard();
// The program's open pop-up menu, or nullptr when none opens in time.
HWND WaitForMenu(TProgram& p);
// The texts of the items of the program's open pop-up menu, read inside its process: once per
// process, as the library that reads them stays loaded there. Empty when they can't be read.
std::vector<std::string> OpenMenuItems(TProgram& p);
// The number of error dialogs open in the program.
int OpenDialogs(const TProgram& p);
// The height of the font a control shows its text in.
LONG FontHeight(HWND control);
// Every control of `p` at its designed place scaled to `dpi`, and every font grown with it
// against the same control at 96 DPI in `at96`.
void CheckPlacedAt(TProgram& p, TProgram& at96, int dpi, const char* when);

}  // namespace complexcalc::win32test
