#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "tests/start/StartFacts.h"

namespace complexcalc::win32test {

// One run of the calculator, driven like a user does: real keyboard and mouse input through
// SendInput, and what it shows read back through window texts. Ended when destroyed.
class TProgram {
  public:
    explicit TProgram(const std::wstring& executable);
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    bool Started() const noexcept { return window_ != nullptr; }
    // Lets the program run on once this object is gone, as a user's would.
    void LeaveRunning() noexcept { leaveRunning_ = true; }
    HWND Window() const noexcept { return window_; }
    DWORD ProcessId() const noexcept { return process_.dwProcessId; }
    HANDLE Process() const noexcept { return process_.hProcess; }
    // The control of the layout's row `name` (a field's edit), and a field's arrows.
    HWND Control(std::string_view name) const;
    HWND Arrows(std::string_view name) const;
    // The control that has the keyboard focus in the program.
    HWND Focus() const;

    // A window's text, as UTF-8.
    static std::string Text(HWND window);
    // A control's place and size in the window's client area.
    RECT Bounds(HWND control) const;

    void Click(HWND control);
    void ClickAt(HWND control, int x, int y);
    void RightClick(HWND control);
    // Moves the mouse to the middle of `control` and leaves it there.
    void Hover(HWND control);
    // Drags the mouse with its left button held from `fromX` to `toX` along `y` in `control`.
    void Drag(HWND control, int fromX, int toX, int y);
    void DoubleClickAt(HWND control, int x, int y);
    // Turns the wheel by `delta` units with the pointer over the middle of `control`, `modifier`
    // held.
    void Wheel(HWND control, int delta, WORD modifier = 0);
    void Type(std::wstring_view text);
    void Key(WORD key, WORD modifier = 0);
    // Presses `key` and holds it for `repeats` repeats before it goes up: each repeat is a
    // key-down without a key-up, as the keyboard sends while a key is held.
    void HoldKey(WORD key, int repeats, bool extended = false);
    // Selects the whole text of a field with the keyboard and types `text` over it.
    void TypeInto(std::string_view field, std::wstring_view text);
    // Puts `text` on the clipboard, selects the whole text of a field and pastes with `key`
    // and `modifier` (Ctrl+V, or Shift+Insert).
    void Paste(std::string_view field, std::wstring_view text, WORD key = 'V',
               WORD modifier = VK_CONTROL);
    // Selects the whole text of a field and pastes, whatever the clipboard holds.
    void PasteClipboard(std::string_view field, WORD key = 'V', WORD modifier = VK_CONTROL);

    // The first visible top-level window of `process` whose class is `className`.
    static HWND FindTopLevel(DWORD process, const wchar_t* className);
    // Waits up to `milliseconds` for `done`; returns whether it came true.
    static bool WaitFor(const std::function<bool()>& done, int milliseconds = 3000);
    // Lets the program handle what was sent to it before a check that nothing changed.
    void Settle() const;
    // Whether the program's window answers a message within `milliseconds`: a hung one does not.
    bool Responds(int milliseconds = 5000) const;

    // The program's error dialog once it is open; nullptr if none opens in time.
    HWND WaitForDialog(int milliseconds = 3000) const;
    // Loads the library `path` into the program's process and waits until its start-up has run.
    bool LoadInto(const std::wstring& path) const;

    // The exit code once the program has ended; STILL_ACTIVE if it is still running.
    DWORD WaitForExit(int milliseconds = 5000) const;

    // The clipboard's Unicode text as UTF-8; empty when it has none.
    static std::string ClipboardText();
    // Puts `text`, NULs and all, on the clipboard as its only format.
    static void SetClipboardText(std::wstring_view text);

    // The file `name` in the folder of the running test program.
    static std::wstring BesideThisProgram(const wchar_t* name);

  private:
    // One start of the program and the wait for its window; what the system said of it.
    start::StartFacts StartOnce(const std::wstring& executable);
    // What kept a program that still runs from showing its window, for the line a failed start
    // prints.
    std::string WhyNoWindow() const;
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
    bool leaveRunning_ = false;
};

}  // namespace complexcalc::win32test
