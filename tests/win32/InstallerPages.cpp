// Walks the installer's pages as a user does, in the user's language, and reads every text
// each page shows: wherever the program's name stands in a sentence it is quoted whole, never
// put where the language would decline it; the last page offers to start the program, and
// Finish with that box ticked starts it.
// win32_installer_pages SETUP: the installer to run; it is left installed, for the caller to
// remove.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/win32/Check.h"
#include "tests/win32/TProgram.h"
#include "win32/ControlIds.h"
#include "win32/Utf.h"

using namespace complexcalc::win32test;

namespace {

constexpr std::string_view kName = "Калькулятор комплексных чисел";
// The installer's own buttons, as in every NSIS page.
constexpr int kNextButton = 1;

// A window's text without the spaces NSIS pads some texts with at their end.
std::string Trimmed(HWND window) {
    std::string text = TProgram::Text(window);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The texts of the window and of its visible descendants, in z-order.
std::vector<std::string> Texts(HWND window) {
    std::vector<std::string> texts{Trimmed(window)};
    EnumChildWindows(
        window,
        [](HWND child, LPARAM parameter) -> BOOL {
            if (IsWindowVisible(child)) {
                const std::string text = Trimmed(child);
                if (!text.empty())
                    reinterpret_cast<std::vector<std::string>*>(parameter)->push_back(text);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    return texts;
}

// Whether every place where the name stands in `text` reads as Russian: the name quoted whole,
// or the text no sentence but the name itself with the version after it (the branding).
bool NamesReadWell(const std::string& text) {
    if (text.rfind(kName, 0) == 0 && text.find(' ', kName.size() + 1) == std::string::npos) {
        return true;
    }
    for (std::size_t at = text.find(kName); at != std::string::npos;
         at = text.find(kName, at + 1)) {
        const std::string_view before = "«";
        const std::string_view after = "»";
        if (at < before.size() || text.compare(at - before.size(), before.size(), before) != 0 ||
            text.compare(at + kName.size(), after.size(), after) != 0) {
            return false;
        }
    }
    return true;
}

// The run-the-program box of the last page, or nullptr where the page has none.
HWND RunBox(HWND page) {
    HWND found = nullptr;
    EnumChildWindows(
        page,
        [](HWND child, LPARAM parameter) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(child, name, 16);
            const LONG_PTR type = GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK;
            if (lstrcmpiW(name, L"Button") == 0 && IsWindowVisible(child) &&
                (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)) {
                *reinterpret_cast<HWND*>(parameter) = child;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The calculator's window, in whatever process shows it.
HWND CalculatorWindow() {
    return FindWindowW(complexcalc::win32::kWindowClass, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::fputs("usage: win32_installer_pages SETUP\n", stderr);
        return 2;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION setup{};
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    if (!Check(CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &setup),
               "the installer did not start")) {
        std::printf("%d passed, %d failed\n", Checks().passed, Checks().failed);
        return 1;
    }
    HWND page = nullptr;
    Check(TProgram::WaitFor(
              [&] {
                  return (page = TProgram::FindTopLevel(setup.dwProcessId, L"#32770")) != nullptr;
              },
              20000),
          "the installer showed no page");
    if (page != nullptr) {
        Check(Trimmed(page) == "Установка программы «Калькулятор комплексных чисел»",
              "the installer's title is \"%s\"", Trimmed(page).c_str());
    }
    bool finished = false;
    int pages = 0;
    std::vector<std::string> previous;
    // License, install mode, folder, files, finish: a few more for safety, no endless walk.
    for (; page != nullptr && pages < 8 && !finished; ++pages) {
        std::vector<std::string> texts;
        HWND next = GetDlgItem(page, kNextButton);
        // A page is read once it has changed from the last one, has stayed the same for a
        // moment (the files page moves on by itself) and can be left.
        TProgram::WaitFor(
            [&] {
                texts = Texts(page);
                if (texts == previous || !IsWindowEnabled(next)) return false;
                Sleep(500);
                return Texts(page) == texts;
            },
            20000);
        for (const std::string& text : texts) {
            if (std::getenv("SHOW_TEXTS")) std::printf("%d: %s\n", pages + 1, text.c_str());
            Check(NamesReadWell(text), "page %d: \"%s\"", pages + 1, text.c_str());
        }
        previous = texts;
        if (HWND box = RunBox(page)) {
            Check(TProgram::Text(box) == "&Запустить калькулятор", "the last page's box is \"%s\"",
                  TProgram::Text(box).c_str());
            Check(SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED,
                  "the box to start the program is not ticked");
            finished = true;
        }
        PostMessageW(next, BM_CLICK, 0, 0);
    }
    Check(finished, "no page offered to start the program after %d pages", pages);
    if (finished) {
        HWND calculator = nullptr;
        Check(
            TProgram::WaitFor([&] { return (calculator = CalculatorWindow()) != nullptr; }, 15000),
            "Finish did not start the program");
        if (calculator != nullptr) PostMessageW(calculator, WM_CLOSE, 0, 0);
    }
    Check(WaitForSingleObject(setup.hProcess, 15000) == WAIT_OBJECT_0, "the installer did not end");
    CloseHandle(setup.hThread);
    CloseHandle(setup.hProcess);
    std::printf("installer pages: %s\n", Checks().failed == 0 ? "passed" : "FAILED");
    std::printf("%d passed, %d failed\n", Checks().passed, Checks().failed);
    return Checks().failed == 0 ? 0 : 1;
}
