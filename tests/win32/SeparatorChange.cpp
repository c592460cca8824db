// The regional settings changed and announced while the program runs.
#include <windows.h>

#include <string>

#include "tests/cases/LineMatches.h"
#include "tests/win32/Check.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"

namespace complexcalc::win32test {

namespace cases = complexcalc::cases;

namespace {

// The separator setter next to this driver: win32_separator-comma.dll or -stop.dll.
std::wstring SeparatorSetter(bool comma) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + (comma ? L"win32_separator-comma.dll" : L"win32_separator-stop.dll");
}

// The user's decimal separator changed while the program runs, and announced as Windows does.
void ChangeSeparator(TProgram& p, bool comma) {
    CHECK(p.LoadInto(SeparatorSetter(comma)), "the separator could not be changed");
    AnnounceSettingsChange();
}

}  // namespace

void SeparatorChange() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    const bool comma = decimal != ",";
    const std::string other = comma ? "," : ".";
    ChangeSeparator(p, comma);
    // No text shown is rewritten by the change; new lines and the next rewrite use it.
    p.Settle();
    CheckShows(p, "numAbs1", Local("0.000"), "right after the separator changed");
    p.Click(p.Control("btnRes1"));
    const std::string line = TProgram::Text(p.Control("lbRes1"));
    CHECK(line.find("1" + other + "5707963267949") != std::string::npos,
          "the line after the change: \"%s\"", line.c_str());
    p.Click(p.Control("numAbs1"));
    p.Key(VK_TAB);
    CheckShows(p, "numAbs1", "0" + other + "000", "after a focus loss with the new separator");
    ChangeSeparator(p, !comma);
    p.Click(p.Control("numArg1"));
    p.Key(VK_UP);
    CheckShows(p, "numArg1", Local("0.001"), "after an arrow with the separator back");
    CheckShows(p, "numAbs1", "0" + other + "000", "after the separator came back");
}

void SettingsChangeWhileTyping() {
    // A theme or accent colour change is broadcast while the user types a number.
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    p.TypeInto("numAbs3", L"12");
    DWORD_PTR result = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                        reinterpret_cast<LPARAM>(L"ImmersiveColorSet"), SMTO_ABORTIFHUNG, 3000,
                        &result);
    p.Settle();
    p.Type(L"3");
    CheckShows(p, "numAbs3", "123", "typing on after a settings change");
    DWORD start = 0, end = 0;
    SendMessageW(p.Control("numAbs3"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    CHECK(start == 3 && end == 3, "the caret after typing on is at %lu to %lu, not 3", start, end);
    p.Click(p.Control("btnRes2"));
    CHECK(cases::LineMatches(TProgram::Text(p.Control("lbRes2")),
                             "= " + Local("11.0905365064094") + "*(cos(0) + sin(0))"),
          "the root of 123: \"%s\"", TProgram::Text(p.Control("lbRes2")).c_str());
}

}  // namespace complexcalc::win32test
