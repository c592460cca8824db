// The steps around the installer that a shell cannot take under Wine:
//   win32_installer_steps start PROGRAM   starts the calculator and leaves it running once its
//                                         window shows (exit code 0), or fails (1);
//   win32_installer_steps close           closes every calculator window and waits until their
//                                         programs have ended (0), or fails (1);
//   win32_installer_steps run COMMAND     runs the command line as it is and exits with its exit
//                                         code: an uninstaller's "_?=FOLDER" takes no quotes,
//                                         which Wine would add around a folder with a space;
//   win32_installer_steps hold FILE       holds FILE open, as a program that shows no calculator
//                                         window would, until its input ends; says "held" first.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/start/StartProcess.h"
#include "tests/win32/TProgram.h"
#include "tests/win32/TopLevelWindows.h"
#include "win32/ControlIds.h"
#include "win32/Utf.h"

using namespace complexcalc::win32test;
namespace start = complexcalc::start;

namespace {

// Asks every calculator window to close; returns their processes, to wait for.
std::vector<HANDLE> CloseCalculators() {
    std::vector<HANDLE> processes;
    for (HWND window :
         TopLevelWindows({.className = complexcalc::win32::kWindowClass, .visibleOnly = false})) {
        DWORD id = 0;
        GetWindowThreadProcessId(window, &id);
        if (HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id)) processes.push_back(process);
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    return processes;
}

// Every start of this program says what went wrong on stderr, and how often Wine failed one.
void Say(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

int Start(const wchar_t* program) {
    TProgram started(program);
    if (!started.Started()) {
        std::fprintf(stderr, "%ls showed no calculator window\n", program);
        return 1;
    }
    started.LeaveRunning();
    return 0;
}

int Close() {
    bool ended = true;
    for (HANDLE process : CloseCalculators()) {
        ended = WaitForSingleObject(process, 10000) == WAIT_OBJECT_0 && ended;
        CloseHandle(process);
    }
    if (!ended || FirstTopLevel({.className = complexcalc::win32::kWindowClass,
                                 .visibleOnly = false}) != nullptr) {
        std::fputs("a calculator did not end when its window was closed\n", stderr);
        return 1;
    }
    return 0;
}

int Run(const wchar_t* commandLine) {
    PROCESS_INFORMATION started{};
    DWORD code = 255;
    const start::StartFacts facts = start::StartProcess(
        [&] {
            start::StartFacts attempt;
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            std::wstring command(commandLine);
            if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                nullptr, &startup, &started)) {
                attempt.error = GetLastError();
                return attempt;
            }
            attempt.created = true;
            if (WaitForSingleObject(started.hProcess, 120000) != WAIT_OBJECT_0 ||
                !GetExitCodeProcess(started.hProcess, &code)) {
                attempt.detail = "it did not end within two minutes";
                code = 255;
            } else if (start::IsLoaderStatus(code)) {
                attempt.ended = true;
                attempt.exitCode = code;
            } else {
                // A program meant to run to its end: any exit code of its own is its answer.
                attempt.ran = true;
            }
            CloseHandle(started.hThread);
            CloseHandle(started.hProcess);
            return attempt;
        },
        start::TStartTally::OfThisProgram(),
        [&](const std::string& line) {
            Say(complexcalc::win32::Narrow(commandLine) + ": " + line);
        });
    return start::FailureOf(facts) == start::StartFailure::kNone ? static_cast<int>(code) : 255;
}

int Hold(const wchar_t* file) {
    HANDLE held =
        CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "%ls could not be opened (error %lu)\n", file, GetLastError());
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    CloseHandle(held);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring step = argc > 1 ? argv[1] : L"";
    if (step == L"start" && argc == 3) return Start(argv[2]);
    if (step == L"close" && argc == 2) return Close();
    if (step == L"run" && argc == 3) return Run(argv[2]);
    if (step == L"hold" && argc == 3) return Hold(argv[2]);
    std::fputs("usage: win32_installer_steps start PROGRAM | close | run COMMAND | hold FILE\n",
               stderr);
    return 2;
}
