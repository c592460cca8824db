// Walks the installer's and the uninstaller's pages as a user does, in the user's language, and
// reads every text each page and question shows: wherever the program's name stands in a
// sentence it is quoted whole, never put where the language would decline it.
// win32_installer_pages SCENARIO SETUP [PROGRAM], SETUP the installer or the uninstaller:
//   walk             every page to the last, which offers to start the program; Finish with
//                    that box ticked starts it through the shell, not as the installer's child;
//                    it is left installed, for the caller to remove;
//   cancel           Cancel on the first page asks first; No goes back to the page, Yes ends it;
//   running-cancel   with PROGRAM running, the question to close it comes before any page, and
//                    Cancel ends it;
//   running-retry    with PROGRAM running, the question; the program closed, Retry goes on to
//                    the pages; PROGRAM started again before the files are written or removed,
//                    the question again, and Retry after it is closed goes on to the end.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/start/StartProcess.h"
#include "tests/win32/Check.h"
#include "tests/win32/TProgram.h"
#include "tests/win32/TopLevelWindows.h"
#include "win32/ControlIds.h"
#include "win32/Utf.h"

using namespace complexcalc::win32test;
namespace start = complexcalc::start;

namespace {

constexpr std::string_view kName = "Калькулятор комплексных чисел";
// The installer's own buttons, as in every NSIS page.
constexpr int kNextButton = 1;
constexpr int kCancelButton = 2;
// The text of a message box, on Windows and under Wine.
constexpr int kMessageText = 0xFFFF;

// What each run shows, in Russian.
struct TTexts {
    std::string caption;
    std::string abortQuestion;
    std::string runningQuestion;
};
const TTexts kSetupTexts{
    "Установка программы «Калькулятор комплексных чисел»",
    "Вы действительно хотите отменить установку программы «Калькулятор комплексных чисел»?",
    "Программа «Калькулятор комплексных чисел» запущена, и её файлы нельзя заменить.\r\n\r\n"
    "Закройте все её окна и повторите попытку или нажмите кнопку \"Отмена\", чтобы выйти из "
    "программы установки."};
const TTexts kUninstallTexts{
    "Удаление программы «Калькулятор комплексных чисел»",
    "Вы действительно хотите отменить удаление программы «Калькулятор комплексных чисел»?",
    "Программа «Калькулятор комплексных чисел» запущена, и её файлы нельзя удалить.\r\n\r\n"
    "Закройте все её окна и повторите попытку или нажмите кнопку \"Отмена\", чтобы отменить "
    "удаление."};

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

void CheckNames(const std::vector<std::string>& texts, const char* where) {
    for (const std::string& text : texts) {
        if (std::getenv("SHOW_TEXTS")) std::printf("%s: %s\n", where, text.c_str());
        CHECK(NamesReadWell(text), "%s: \"%s\"", where, text.c_str());
    }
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
    return FirstTopLevel({.className = complexcalc::win32::kWindowClass});
}

// The visible top-level dialog titled `caption`, in any process, since an uninstaller goes on
// in a copy of itself: a message box when `messageBox`, else the pages.
HWND FindDialog(const std::string& caption, bool messageBox) {
    return FirstTopLevel({.className = L"#32770", .matches = [&](HWND window) {
                              return (GetDlgItem(window, kMessageText) != nullptr) == messageBox &&
                                     Trimmed(window) == caption;
                          }});
}

HWND WaitForDialog(const std::string& caption, bool messageBox, int milliseconds) {
    HWND found = nullptr;
    TProgram::WaitFor([&] { return (found = FindDialog(caption, messageBox)) != nullptr; },
                      milliseconds);
    return found;
}

// Presses a button of another process's dialog as a click does.
void Press(HWND dialog, int button) {
    PostMessageW(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
}

// The process that started process `id`; nothing when `id` is not running.
std::optional<DWORD> ParentOf(DWORD id) {
    std::optional<DWORD> parent;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return parent;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == id) parent = entry.th32ParentProcessID;
    }
    CloseHandle(snapshot);
    return parent;
}

// The page once it has changed from `previous`, stayed the same for a moment (the files page
// moves on by itself) and can be left; its texts. Nothing once the pages have closed.
std::vector<std::string> ReadPage(HWND page, const std::vector<std::string>& previous) {
    std::vector<std::string> texts;
    HWND next = GetDlgItem(page, kNextButton);
    TProgram::WaitFor(
        [&] {
            if (!IsWindow(page)) return true;
            texts = Texts(page);
            if (texts == previous || !IsWindowEnabled(next)) return false;
            Sleep(500);
            return Texts(page) == texts;
        },
        20000);
    return texts;
}

// The page whose Next button writes or removes the files.
bool CommitsFiles(HWND page) {
    std::string text = TProgram::Text(GetDlgItem(page, kNextButton));
    std::erase(text, '&');
    return text == "Установить" || text == "Удалить";
}

// Walks the pages shown by `page` to their end; `beforeCommit`, where given, takes the place of
// the click on the button that writes or removes the files. Returns whether the last page
// offered to start the program and was left with it ticked.
bool WalkPages(HWND page, const std::function<void(HWND)>& beforeCommit = {}) {
    std::vector<std::string> previous;
    // License, install mode, folder, files, finish: a few more for safety, no endless walk.
    for (int pages = 1; pages <= 8 && IsWindow(page); ++pages) {
        const std::vector<std::string> texts = ReadPage(page, previous);
        if (!IsWindow(page)) break;
        const std::string where = "page " + std::to_string(pages);
        CheckNames(texts, where.c_str());
        previous = texts;
        if (HWND box = RunBox(page)) {
            CHECK(TProgram::Text(box) == "&Запустить калькулятор", "the last page's box is \"%s\"",
                  TProgram::Text(box).c_str());
            CHECK(SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED,
                  "the box to start the program is not ticked");
            Press(page, kNextButton);
            return true;
        }
        if (beforeCommit && CommitsFiles(page)) {
            beforeCommit(page);
        } else {
            Press(page, kNextButton);
        }
    }
    return false;
}

// A run of the installer or the uninstaller; one still running at its end is ended.
class TSetupRun {
  public:
    TSetupRun(const wchar_t* setup, const TTexts& texts) : texts_(texts) {
        const start::StartFacts facts = start::StartProcess(
            [&] {
                start::StartFacts attempt;
                STARTUPINFOW startup{};
                startup.cb = sizeof startup;
                std::wstring command = L"\"" + std::wstring(setup) + L"\"";
                attempt.created = CreateProcessW(setup, command.data(), nullptr, nullptr, FALSE, 0,
                                                 nullptr, nullptr, &startup, &started_) != 0;
                // Its pages are what the walk checks; here it only has to be made.
                attempt.ran = attempt.created;
                if (!attempt.created) attempt.error = GetLastError();
                return attempt;
            },
            start::TStartTally::OfThisProgram(),
            [&](const std::string& line) { std::printf("%ls: %s\n", setup, line.c_str()); });
        CHECK(start::FailureOf(facts) == start::StartFailure::kNone, "%ls did not start", setup);
    }
    ~TSetupRun() {
        for (const bool messageBox : {true, false}) {
            if (HWND window = FindDialog(texts_.caption, messageBox)) Track(window);
        }
        for (HANDLE process : {shows_, started_.hProcess}) {
            if (process == nullptr) continue;
            TerminateProcess(process, 1);
            CloseHandle(process);
        }
        if (started_.hThread != nullptr) CloseHandle(started_.hThread);
    }
    TSetupRun(const TSetupRun&) = delete;
    TSetupRun& operator=(const TSetupRun&) = delete;

    DWORD ProcessId() const noexcept { return started_.dwProcessId; }
    HWND WaitForPage() { return Track(WaitForDialog(texts_.caption, false, 20000)); }
    HWND WaitForQuestion(int milliseconds = 20000) {
        return Track(WaitForDialog(texts_.caption, true, milliseconds));
    }
    // Whether the process that showed its pages or questions ends within 15 seconds.
    bool Ends() const {
        HANDLE process = shows_ != nullptr ? shows_ : started_.hProcess;
        return process != nullptr && WaitForSingleObject(process, 15000) == WAIT_OBJECT_0;
    }
    // Checks that the question asks to close the running program, with Retry and Cancel.
    void CheckRunningQuestion(HWND box, const char* when) const {
        const std::string text = TProgram::Text(GetDlgItem(box, kMessageText));
        CheckNames(Texts(box), when);
        CHECK(text == texts_.runningQuestion, "%s, the question is \"%s\"", when, text.c_str());
        CHECK(GetDlgItem(box, IDRETRY) != nullptr && GetDlgItem(box, IDCANCEL) != nullptr,
              "%s, the question has no Retry and Cancel", when);
    }

  private:
    // Keeps the process that shows `window`, the started one's copy for an uninstaller.
    HWND Track(HWND window) {
        if (window != nullptr && shows_ == nullptr) {
            DWORD id = 0;
            GetWindowThreadProcessId(window, &id);
            shows_ = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, id);
        }
        return window;
    }

    const TTexts& texts_;
    PROCESS_INFORMATION started_{};
    HANDLE shows_ = nullptr;
};

// Finish started the program through the shell, as the user: not the installer's child.
void CheckStartedProgram(DWORD installer) {
    HWND calculator = nullptr;
    if (!CHECK(
            TProgram::WaitFor([&] { return (calculator = CalculatorWindow()) != nullptr; }, 15000),
            "Finish did not start the program")) {
        return;
    }
    DWORD program = 0;
    GetWindowThreadProcessId(calculator, &program);
    const std::optional<DWORD> parent = ParentOf(program);
    if (CHECK(parent.has_value(), "the started program is not among the processes")) {
        CHECK(*parent != installer,
              "Finish started the program as the installer's child, with the installer's rights");
    }
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, program);
    PostMessageW(calculator, WM_CLOSE, 0, 0);
    if (process != nullptr) {
        CHECK(WaitForSingleObject(process, 10000) == WAIT_OBJECT_0,
              "the started program did not close");
        CloseHandle(process);
    }
}

void Walk(const wchar_t* setup) {
    TSetupRun run(setup, kSetupTexts);
    HWND page = run.WaitForPage();
    if (!CHECK(page != nullptr, "the installer showed no page")) return;
    const bool finished = WalkPages(page);
    CHECK(finished, "no page offered to start the program");
    if (finished) CheckStartedProgram(run.ProcessId());
    CHECK(run.Ends(), "the installer did not end");
}

void Cancel(const wchar_t* setup, const TTexts& texts) {
    TSetupRun run(setup, texts);
    HWND page = run.WaitForPage();
    if (!CHECK(page != nullptr, "no page showed")) return;
    const std::vector<std::string> shown = ReadPage(page, {});
    Press(page, kCancelButton);
    HWND box = run.WaitForQuestion(5000);
    if (!CHECK(box != nullptr, "Cancel on the first page asked nothing")) return;
    const std::string question = TProgram::Text(GetDlgItem(box, kMessageText));
    CheckNames(Texts(box), "the question on Cancel");
    CHECK(question == texts.abortQuestion, "Cancel asks \"%s\"", question.c_str());
    Press(box, IDNO);
    CHECK(TProgram::WaitFor([&] { return !IsWindow(box); }, 5000), "No did not close the question");
    CHECK(IsWindowVisible(page) && Texts(page) == shown, "No did not go back to the first page");
    Press(page, kCancelButton);
    box = run.WaitForQuestion(5000);
    if (!CHECK(box != nullptr, "Cancel asked nothing the second time")) return;
    Press(box, IDYES);
    CHECK(run.Ends(), "Yes did not end it");
}

void RunningCancel(const wchar_t* setup, const TTexts& texts, const wchar_t* program) {
    TProgram calculator(program);
    if (!CHECK(calculator.Started(), "the program did not start")) return;
    TSetupRun run(setup, texts);
    HWND box = run.WaitForQuestion();
    if (!CHECK(box != nullptr, "with the program running, nothing asked to close it")) return;
    CHECK(FindDialog(texts.caption, false) == nullptr, "a page showed before the question");
    run.CheckRunningQuestion(box, "with the program running");
    Press(box, IDCANCEL);
    CHECK(run.Ends(), "Cancel on the question did not end it");
    CHECK(FindDialog(texts.caption, false) == nullptr, "Cancel on the question showed a page");
}

void RunningRetry(const wchar_t* setup, const TTexts& texts, const wchar_t* program) {
    auto calculator = std::make_unique<TProgram>(program);
    if (!CHECK(calculator->Started(), "the program did not start")) return;
    TSetupRun run(setup, texts);
    HWND box = run.WaitForQuestion();
    if (!CHECK(box != nullptr, "with the program running, nothing asked to close it")) return;
    run.CheckRunningQuestion(box, "with the program running");
    calculator.reset();
    Press(box, IDRETRY);
    HWND page = run.WaitForPage();
    if (!CHECK(page != nullptr, "Retry with the program closed showed no page")) return;
    bool askedAgain = false;
    const bool finished = WalkPages(page, [&](HWND commitPage) {
        calculator = std::make_unique<TProgram>(program);
        CHECK(calculator->Started(), "the program did not start again");
        Press(commitPage, kNextButton);
        HWND again = run.WaitForQuestion(10000);
        askedAgain = again != nullptr;
        if (!CHECK(askedAgain, "the program started on the pages was not asked about")) return;
        run.CheckRunningQuestion(again, "with the program started on the pages");
        calculator.reset();
        Press(again, IDRETRY);
    });
    if (&texts == &kSetupTexts) {
        CHECK(finished, "no page offered to start the program");
        if (finished) CheckStartedProgram(run.ProcessId());
    }
    CHECK(run.Ends(), "it did not end after its last page");
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring scenario = argc > 1 ? argv[1] : L"";
    const bool uninstaller = argc > 2 && std::wstring(argv[2]).ends_with(L"uninstall.exe");
    const TTexts& texts = uninstaller ? kUninstallTexts : kSetupTexts;
    if (scenario == L"walk" && argc == 3 && !uninstaller) {
        Walk(argv[2]);
    } else if (scenario == L"cancel" && argc == 3) {
        Cancel(argv[2], texts);
    } else if (scenario == L"running-cancel" && argc == 4) {
        RunningCancel(argv[2], texts, argv[3]);
    } else if (scenario == L"running-retry" && argc == 4) {
        RunningRetry(argv[2], texts, argv[3]);
    } else {
        std::fputs(
            "usage: win32_installer_pages walk SETUP | cancel SETUP | running-cancel SETUP "
            "PROGRAM | running-retry SETUP PROGRAM\n",
            stderr);
        return 2;
    }
    std::printf("installer pages, %ls: %s\n", scenario.c_str(),
                Checks().failed == 0 ? "passed" : "FAILED");
    std::printf("%d passed, %d failed\n", Checks().passed, Checks().failed);
    return Checks().failed == 0 ? 0 : 1;
}
