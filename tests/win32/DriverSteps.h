#pragma once

#include <windows.h>

#include <functional>
#include <set>
#include <source_location>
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
// Checks that `name` shows `expected`, or has the focus, within two seconds; a failure names the
// caller's file and line.
void CheckShows(TProgram& p, std::string_view name, const std::string& expected, const char* when,
                std::source_location where = std::source_location::current());
void CheckFocus(TProgram& p, std::string_view name, const char* when,
                std::source_location where = std::source_location::current());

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
// A change of the regional settings announced as Windows announces it.
void AnnounceSettingsChange();
// Every control of `p` at its designed place scaled to `dpi`, and every font grown with it
// against the same control at 96 DPI in `at96`.
void CheckPlacedAt(TProgram& p, TProgram& at96, int dpi, const char* when);

// The extent of `text` in `font`, measured in the driver's own process.
SIZE TextExtent(const LOGFONTW& font, std::string_view text);

// A case of a group whose cases take one program after another where they can, since a start
// costs seconds under Wine. A case that is to show a result line goes only where that line does
// not already show what the case is to show, so that what the line shows after it is its own.
struct SharedCase {
    std::string name{};
    // The result line the case is to show and what it is to show there (cases::LineMatches);
    // empty for a case that is to show no new line.
    std::string_view line{};
    std::string expected{};
    // Only as the first case of a program just started: one that checks the start.
    bool atStart = false;
    // Leaves behind what no case after it may meet: the last of its program.
    bool last = false;
    // Runs the case; `fresh` says it is the first of its program.
    std::function<void(TProgram& p, bool fresh)> run{};
};

// Runs every case, each program taking as many cases one after another as can go, a case of a
// line shown most often among those left first; a program is started when none of those left
// can go next. As a case in a program just started is checked to have started, a case after
// another is checked to find the program still running and answering. `started` runs in each
// program as it starts, before its first case.
void RunShared(std::vector<SharedCase> cases,
               const std::function<void(TProgram& p)>& started = nullptr);

// The fields typed into by the cases a program has taken so far. A case after another in the
// same program begins with the fields it does not type at their start texts again: typed there
// and left with Tab, as a user puts them back, and checked to show them.
class TTypedFields {
  public:
    // Types `text` over the whole text of `field`, as TProgram::TypeInto does, and notes it.
    void TypeInto(TProgram& p, std::string_view field, std::wstring_view text);
    // Notes that `field` was typed into otherwise.
    void Note(std::string_view field) { typed_.emplace(field); }
    // Every field typed into so far but those of `kept` put back to its start text, checked.
    void PutBack(TProgram& p, const std::vector<std::string_view>& kept, const std::string& when);
    // A program just started: no field typed into yet.
    void Forget() { typed_.clear(); }

  private:
    std::set<std::string, std::less<>> typed_;
};

// Selects the operation `index` in the list where it has another one selected.
void SelectIfOther(TProgram& p, int index);

}  // namespace complexcalc::win32test
