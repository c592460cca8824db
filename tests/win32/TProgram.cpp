/*
 * Starts the calculator as a child process, drives it with SendInput events built by the
 * InputEvents helpers, and reads its state back through messages to its windows, the clipboard and
 * GetGUIThreadInfo. Most input methods end in Settle, so a read made after them sees what the
 * input did. process_ holds the handles from CreateProcessW until the destructor closes the
 * program, unless LeaveRunning was called; window_ stays null when no window came, and Settle and
 * Responds then leave the window alone.
 */
#include "tests/win32/TProgram.h"

#include <cstdio>
#include <vector>

#include "form/Layout.h"
#include "tests/start/StartProcess.h"
#include "tests/win32/InputEvents.h"
#include "tests/win32/TopLevelWindows.h"
#include "win32/ControlIds.h"
#include "win32/Utf.h"

namespace complexcalc::win32test {

namespace {

void SendKey(WORD key, bool up) {
    INPUT input = KeyInput(key, up);
    SendInput(1, &input, sizeof input);
}

}  // namespace

HWND TProgram::FindTopLevel(DWORD process, const wchar_t* className) {
    return FirstTopLevel({.process = process, .className = className});
}

// StartProcess calls StartOnce for each attempt it makes and hands every line it reports to the
// printing lambda; only a StartOnce that found the window sets window_.
TProgram::TProgram(const std::wstring& executable) {
    start::StartProcess([&] { return StartOnce(executable); }, start::TStartTally::OfThisProgram(),
                        [](const std::string& line) {
                            // Every check after a failed start says only that no window came:
                            // this line says why.
                            std::printf("the program's start: %s\n", line.c_str());
                            std::fflush(stdout);
                        });
    if (window_ == nullptr) return;
    // Brought to the front so that the keyboard input SendInput sends goes to this window.
    SetForegroundWindow(window_);
    Settle();
}

start::StartFacts TProgram::StartOnce(const std::wstring& executable) {
    start::StartFacts facts;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The quoted path is the whole command line, so a path with spaces stays one argument;
    // CreateProcessW may write into this buffer, hence the non-const data().
    std::wstring command = L"\"" + executable + L"\"";
    if (!CreateProcessW(executable.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process_)) {
        facts.error = GetLastError();
        // Zeroed so that the destructor, which checks hProcess, closes nothing.
        process_ = {};
        return facts;
    }
    facts.created = true;
    // Up to 10 s here and up to 15 s in WaitFor below make the 25 s that WhyNoWindow reports; the
    // wait for the window also ends as soon as the process has exited.
    WaitForInputIdle(process_.hProcess, 10000);
    WaitFor(
        [&] {
            window_ = FindTopLevel(process_.dwProcessId, win32::kWindowClass);
            return window_ != nullptr || WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
        },
        15000);
    if (window_ != nullptr) {
        facts.ran = true;
        return facts;
    }
    DWORD code = 0;
    // STILL_ACTIVE means the process still runs, so the reason is looked for among its windows
    // instead.
    if (GetExitCodeProcess(process_.hProcess, &code) && code != STILL_ACTIVE) {
        facts.ended = true;
        facts.exitCode = code;
    } else {
        facts.detail = WhyNoWindow();
    }
    if (start::FailureOf(facts) == start::StartFailure::kWine) {
        // The next start is a new process: nothing of this one is kept.
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
        process_ = {};
    }
    return facts;
}

std::string TProgram::WhyNoWindow() const {
    std::string windows;
    // Hidden windows are listed too, each as its class, its text in quotes and "(hidden)" when not
    // shown.
    for (HWND window : TopLevelWindows({.process = process_.dwProcessId, .visibleOnly = false})) {
        wchar_t name[257] = {};
        GetClassNameW(window, name, 257);
        windows += std::string(windows.empty() ? "" : ", ") + win32::Narrow(name) + " \"" +
                   Text(window) + "\"" + (IsWindowVisible(window) ? "" : " (hidden)");
    }
    return "still running after 25 s, its top-level windows: " +
           (windows.empty() ? std::string("none") : windows);
}

TProgram::~TProgram() {
    if (process_.hProcess == nullptr) return;
    // A process still running is first asked to close with WM_CLOSE; after 3 s it is ended with
    // exit code 1, with 3 s more to go. The handles are closed in every case.
    if (!leaveRunning_ && WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_.hProcess, 3000) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, 3000);
        }
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND TProgram::Control(std::string_view name) const {
    // A name the layout does not know gives nullptr.
    const form::ControlRow* row = form::FindControl(name);
    return row == nullptr ? nullptr : GetDlgItem(window_, win32::ControlId(*row));
}

HWND TProgram::Arrows(std::string_view name) const {
    const form::ControlRow* row = form::FindControl(name);
    return row == nullptr ? nullptr : GetDlgItem(window_, win32::ArrowsId(*row));
}

HWND TProgram::Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Read from the program's primary thread; nullptr when the call fails or that thread has no
    // focus window.
    if (!GetGUIThreadInfo(process_.dwThreadId, &info)) return nullptr;
    return info.hwndFocus;
}

std::string TProgram::Text(HWND window) {
    // WM_GETTEXT copies at most 4095 units plus the NUL and returns the count copied, so longer
    // text comes back cut at 4095.
    std::vector<wchar_t> text(4096);
    const LRESULT length =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    return win32::Narrow(std::wstring_view(text.data(), static_cast<std::size_t>(length)));
}

RECT TProgram::Bounds(HWND control) const {
    RECT rect{};
    GetWindowRect(control, &rect);
    // The rectangle's two corners are mapped as two POINTs from screen to window_'s client
    // coordinates.
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void TProgram::ClickAt(HWND control, int x, int y) {
    // The move comes first so that press and release land at (x, y); one SendInput call keeps
    // other input from coming between them.
    INPUT inputs[] = {MouseInput(control, x, y, 0), MouseInput(control, x, y, MOUSEEVENTF_LEFTDOWN),
                      MouseInput(control, x, y, MOUSEEVENTF_LEFTUP)};
    SendInput(3, inputs, sizeof(INPUT));
    Settle();
}

void TProgram::DoubleClickAt(HWND control, int x, int y) {
    // Both presses go in one call, well within the double-click time, so the control gets a
    // double-click.
    INPUT inputs[] = {MouseInput(control, x, y, 0), MouseInput(control, x, y, MOUSEEVENTF_LEFTDOWN),
                      MouseInput(control, x, y, MOUSEEVENTF_LEFTUP),
                      MouseInput(control, x, y, MOUSEEVENTF_LEFTDOWN),
                      MouseInput(control, x, y, MOUSEEVENTF_LEFTUP)};
    SendInput(5, inputs, sizeof(INPUT));
    Settle();
}

void TProgram::Wheel(HWND control, int delta, WORD modifier) {
    RECT client{};
    GetClientRect(control, &client);
    // The modifier goes down before the turn and up after it, so it is held while the wheel event
    // arrives.
    if (modifier != 0) SendKey(modifier, false);
    INPUT inputs[] = {MouseInput(control, client.right / 2, client.bottom / 2, 0),
                      WheelInput(control, client.right / 2, client.bottom / 2, delta)};
    SendInput(2, inputs, sizeof(INPUT));
    if (modifier != 0) SendKey(modifier, true);
    Settle();
}

void TProgram::RightClick(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    INPUT inputs[] = {
        MouseInput(control, client.right / 2, client.bottom / 2, 0),
        MouseInput(control, client.right / 2, client.bottom / 2, MOUSEEVENTF_RIGHTDOWN),
        MouseInput(control, client.right / 2, client.bottom / 2, MOUSEEVENTF_RIGHTUP)};
    SendInput(3, inputs, sizeof(INPUT));
    Settle();
}

void TProgram::Hover(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    // The first move is one pixel left of the middle, so the last event is a real movement even if
    // the pointer already sat there.
    INPUT inputs[] = {MouseInput(control, client.right / 2 - 1, client.bottom / 2, 0),
                      MouseInput(control, client.right / 2, client.bottom / 2, 0)};
    SendInput(2, inputs, sizeof(INPUT));
    Settle();
}

void TProgram::Drag(HWND control, int fromX, int toX, int y) {
    INPUT inputs[] = {MouseInput(control, fromX, y, 0),
                      MouseInput(control, fromX, y, MOUSEEVENTF_LEFTDOWN),
                      MouseInput(control, (fromX + toX) / 2, y, 0), MouseInput(control, toX, y, 0),
                      MouseInput(control, toX, y, MOUSEEVENTF_LEFTUP)};
    // Each step is sent and settled on its own, so the program handles the press, the halfway move
    // and the end separately while the button is down; from 10 to 50 the halfway move is at 30.
    for (INPUT& input : inputs) {
        SendInput(1, &input, sizeof(INPUT));
        Settle();
    }
}

std::string TProgram::ClipboardText() {
    std::string text;
    // Another process may hold the clipboard open: up to 20 tries, 50 ms apart, about a second in
    // all.
    for (int attempt = 0; attempt < 20 && !OpenClipboard(nullptr); ++attempt) Sleep(50);
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = win32::Narrow(units);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void TProgram::SetClipboardText(std::wstring_view text) {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    // The text with a terminating NUL after any it holds itself.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* copy = static_cast<wchar_t*>(GlobalLock(memory));
    text.copy(copy, text.size());
    copy[text.size()] = L'\0';
    GlobalUnlock(memory);
    // Once SetClipboardData takes the memory the system owns it, so it is not freed here.
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

std::wstring TProgram::BesideThisProgram(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    // The cut falls after the last backslash or slash; with neither, npos + 1 wraps to 0 and only
    // `name` is returned.
    folder.resize(folder.find_last_of(L"\\/") + 1);
    return folder + name;
}

void TProgram::Click(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    ClickAt(control, client.right / 2, client.bottom / 2);
}

void TProgram::Type(std::wstring_view text) {
    // One key-down and key-up per UTF-16 unit, so a character outside the BMP goes as its two
    // surrogates; one Settle follows them all.
    for (wchar_t unit : text) {
        INPUT inputs[] = {UnitInput(unit, false), UnitInput(unit, true)};
        SendInput(2, inputs, sizeof(INPUT));
    }
    Settle();
}

void TProgram::Key(WORD key, WORD modifier) {
    if (modifier != 0) SendKey(modifier, false);
    SendKey(key, false);
    SendKey(key, true);
    if (modifier != 0) SendKey(modifier, true);
    Settle();
}

void TProgram::HoldKey(WORD key, int repeats, bool extended) {
    std::vector<INPUT> inputs;
    // repeats + 1 key-downs and one key-up: repeats 2 sends three downs and an up, four inputs in
    // one call.
    for (int i = 0; i <= repeats; ++i) inputs.push_back(KeyInput(key, false, extended));
    inputs.push_back(KeyInput(key, true, extended));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Settle();
}

void TProgram::TypeInto(std::string_view field, std::wstring_view text) {
    Click(Control(field));
    // Home then Shift+End selects the field's text; Backspace deletes it when `text` is empty, and
    // otherwise the typed text replaces it.
    Key(VK_HOME);
    Key(VK_END, VK_SHIFT);
    if (text.empty()) {
        Key(VK_BACK);
    } else {
        Type(text);
    }
}

void TProgram::Paste(std::string_view field, std::wstring_view text, WORD key, WORD modifier) {
    SetClipboardText(text);
    PasteClipboard(field, key, modifier);
}

void TProgram::PasteClipboard(std::string_view field, WORD key, WORD modifier) {
    Click(Control(field));
    Key(VK_HOME);
    Key(VK_END, VK_SHIFT);
    Key(key, modifier);
}

bool TProgram::WaitFor(const std::function<bool()>& done, int milliseconds) {
    // `done` is checked before the deadline, so it runs at least once even for 0 ms, then every 20
    // ms.
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    for (;;) {
        if (done()) return true;
        if (GetTickCount64() > end) return false;
        Sleep(20);
    }
}

void TProgram::Settle() const {
    // Input reaches the program's queue behind what is already there; a round trip through
    // its window procedure after a pause lets it take everything sent so far.
    Sleep(60);
    DWORD_PTR result = 0;
    if (window_ != nullptr) {
        // The 2 s limit keeps a program that does not answer from holding the test up longer; the
        // answer itself is not used.
        SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &result);
    }
    Sleep(20);
}

bool TProgram::Responds(int milliseconds) const {
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG returns at once for a window the system already counts as hung; a null
    // window counts as not answering.
    return window_ != nullptr && SendMessageTimeoutW(window_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG,
                                                     static_cast<UINT>(milliseconds), &result) != 0;
}

HWND TProgram::WaitForDialog(int milliseconds) const {
    HWND dialog = nullptr;
    WaitFor(
        [&] {
            dialog = FindTopLevel(process_.dwProcessId, L"#32770");
            return dialog != nullptr;
        },
        milliseconds);
    return dialog;
}

bool TProgram::LoadInto(const std::wstring& path) const {
    const SIZE_T bytes = (path.size() + 1) * sizeof(wchar_t);
    void* remote =
        VirtualAllocEx(process_.hProcess, nullptr, bytes, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (remote == nullptr) return false;
    bool loaded = false;
    if (WriteProcessMemory(process_.hProcess, remote, path.c_str(), bytes, nullptr)) {
        // The system's libraries sit at the same address in every process.
        auto* load = reinterpret_cast<LPTHREAD_START_ROUTINE>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "LoadLibraryW")));
        // The remote thread runs LoadLibraryW with the copied path as its argument; its exit code,
        // the module handle's low 32 bits, is nonzero only when the library loaded. The wait is up
        // to 10 s.
        if (HANDLE thread =
                CreateRemoteThread(process_.hProcess, nullptr, 0, load, remote, 0, nullptr)) {
            DWORD result = 0;
            loaded = WaitForSingleObject(thread, 10000) == WAIT_OBJECT_0 &&
                     GetExitCodeThread(thread, &result) && result != 0;
            CloseHandle(thread);
        }
    }
    VirtualFreeEx(process_.hProcess, remote, 0, MEM_RELEASE);
    return loaded;
}

DWORD TProgram::WaitForExit(int milliseconds) const {
    // A timeout gives STILL_ACTIVE, the value GetExitCodeProcess also gives for a running process.
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(milliseconds)) != WAIT_OBJECT_0) {
        return STILL_ACTIVE;
    }
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

}  // namespace complexcalc::win32test
