// The error dialog: its texts, buttons and answers, and the events that arrive while it is
// open.
#include <windows.h>

#include <map>
#include <string>
#include <string_view>

#include "tests/win32/Check.h"
#include "tests/win32/DesignedLayout.h"
#include "tests/win32/DriverGroups.h"
#include "tests/win32/DriverSteps.h"
#include "tests/win32/TProgram.h"
#include "win32/resources/resource.h"

namespace complexcalc::win32test {

namespace cases = complexcalc::cases;

void ErrorDialog() {
    {
        TProgram p(program);
        if (!CHECK(p.Started(), "the program showed no window")) return;
        HWND dialog = DivideByZero(p, L"1");
        if (CHECK(dialog != nullptr, "1 / 0 opened no dialog")) {
            CHECK(TProgram::Text(dialog) == "complexcalc", "dialog caption \"%s\"",
                  TProgram::Text(dialog).c_str());
            const std::string text = TProgram::Text(GetDlgItem(dialog, IDC_ERROR_TEXT));
            CHECK(text ==
                      "Division by zero.\r\n\r\nPress OK to ignore and risk data corruption.\r\n"
                      "Press Cancel to kill the program.",
                  "dialog text \"%s\"", text.c_str());
            CHECK(TProgram::Text(GetDlgItem(dialog, IDOK)) == "&OK" &&
                      TProgram::Text(GetDlgItem(dialog, IDCANCEL)) == "Cancel",
                  "buttons \"%s\" and \"%s\"", TProgram::Text(GetDlgItem(dialog, IDOK)).c_str(),
                  TProgram::Text(GetDlgItem(dialog, IDCANCEL)).c_str());
            CHECK((GetWindowLongW(GetDlgItem(dialog, IDOK), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON,
                  "OK is not the default button");
            CHECK(SendDlgItemMessageW(dialog, IDC_ERROR_ICON, STM_GETICON, 0, 0) != 0,
                  "no icon in the dialog");
            CHECK(!IsWindowEnabled(p.Window()), "the window takes input while the dialog is open");
            // OK returns to the window as it was.
            p.Key(VK_RETURN);
            CHECK(TProgram::WaitFor([&] { return !IsWindow(dialog); }),
                  "Return did not close the dialog");
            CHECK(TProgram::Text(p.Control("lbRes1")).empty(),
                  "lbRes1 changed by a failed press: \"%s\"",
                  TProgram::Text(p.Control("lbRes1")).c_str());
            CheckShows(p, "numAbs1", Local("1.000"), "after OK");
            CHECK(p.WaitForExit(200) == STILL_ACTIVE, "OK ended the program");
        }
        HWND invalid = DivideByZero(p, L"0");
        if (CHECK(invalid != nullptr, "0 / 0 opened no dialog")) {
            const std::string text = TProgram::Text(GetDlgItem(invalid, IDC_ERROR_TEXT));
            CHECK(text.rfind("Invalid floating point operation.\r\n", 0) == 0, "0 / 0: \"%s\"",
                  text.c_str());
            p.Click(GetDlgItem(invalid, IDOK));
            TProgram::WaitFor([&] { return !IsWindow(invalid); });
        }
        // After OK the next press computes normally.
        p.TypeInto("numAbs2", L"2");
        p.Click(p.Control("btnRes1"));
        CHECK(Shows(p.Control("lbRes1"), "0+0i = 0*(cos(0) + sin(0))"), "0 / 2 after OK: \"%s\"",
              TProgram::Text(p.Control("lbRes1")).c_str());
    }
    // Cancel, Escape and the close button end the program with exit code 0.
    for (const char* choice : {"Cancel", "Escape", "close"}) {
        TProgram p(program);
        if (!CHECK(p.Started(), "the program showed no window")) return;
        HWND dialog = DivideByZero(p, L"1");
        if (!CHECK(dialog != nullptr, "no dialog for %s", choice)) continue;
        if (std::string_view(choice) == "Cancel") {
            p.Click(GetDlgItem(dialog, IDCANCEL));
        } else if (std::string_view(choice) == "Escape") {
            p.Key(VK_ESCAPE);
        } else {
            PostMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        const DWORD code = p.WaitForExit();
        CHECK(code == 0, "%s: exit code %lu", choice, code);
    }
}

// While the error dialog of 0 / 0 is open, a settings broadcast, a DPI change and presses of
// both buttons arrive: the dialog stays the only one and keeps the window disabled, and OK
// returns to the window as it was, nothing computed meanwhile or after.
void EventsDuringErrorDialog() {
    TProgram p(program);
    if (!CHECK(p.Started(), "the program showed no window")) return;
    p.TypeInto("numAbs1", L"3");
    p.Click(p.Control("btnRes1"));
    p.TypeInto("numAbs3", L"4");
    p.Click(p.Control("btnRes2"));
    HWND dialog = DivideByZero(p, L"0");
    if (!CHECK(dialog != nullptr, "0 / 0 opened no dialog")) return;
    std::map<std::string_view, std::string> shown;
    for (const cases::DesignedControl& c : cases::kDesignedControls) {
        if (ShowsNumbers(c)) shown[c.name] = TProgram::Text(p.Control(c.name));
    }
    CHECK(shown["lbRes1"] == "3+0i = 3*(cos(0) + sin(0))" &&
              shown["lbRes2"] == "2+0i = 2*(cos(0) + sin(0))",
          "the lines before the dialog are \"%s\" and \"%s\"", shown["lbRes1"].c_str(),
          shown["lbRes2"].c_str());

    AnnounceSettingsChange();
    CHECK(p.LoadInto(TProgram::BesideThisProgram(L"win32_dpi-changer.dll")), "no DPI change sent");
    // Out of the buttons' way, so that a user's click reaches the window behind it.
    SetWindowPos(dialog, nullptr, 0, GetSystemMetrics(SM_CYSCREEN) - 200, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    p.Settle();
    p.Click(p.Control("btnRes2"));
    // An automation client, a screen reader's default action, presses a button this way.
    PostMessageW(p.Control("btnRes1"), BM_CLICK, 0, 0);
    PostMessageW(p.Control("btnRes2"), BM_CLICK, 0, 0);
    p.Settle();
    const int dialogs = OpenDialogs(p);
    CHECK(dialogs == 1 && IsWindow(dialog), "%d dialogs open, the first %s", dialogs,
          IsWindow(dialog) ? "still open" : "closed");
    CHECK(!IsWindowEnabled(p.Window()), "the window takes input while the dialog is open");

    // OK on every dialog that opened, the last one first.
    for (int i = 0; i < 4 && OpenDialogs(p) > 0; ++i) {
        HWND open = p.WaitForDialog(100);
        if (open == nullptr) break;
        PostMessageW(open, WM_COMMAND, IDOK, 0);
        TProgram::WaitFor([&] { return !IsWindow(open); }, 2000);
        p.Settle();
    }
    CHECK(p.WaitForDialog(1500) == nullptr, "a dialog opened after OK");
    for (const auto& [name, text] : shown) {
        CheckShows(p, name, text, "after OK");
    }
    CHECK(p.Responds() && p.WaitForExit(0) == STILL_ACTIVE, "OK ended the program or it hangs");
}

}  // namespace complexcalc::win32test
