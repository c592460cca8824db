/*
 * Shows a read-only line in a topmost popup owned by the test process and double-clicks into it
 * with real input, to read the selection the system's edit control makes. The windows are made
 * with the activation context of a manifest, and their messages are handled only in TakeMessages.
 */
#include "tests/win32/TReferenceLine.h"

#include <algorithm>

#include "tests/win32/InputEvents.h"

namespace complexcalc::win32test {

// The point to click for the character at UTF-16 index `unit`: a third of its width in, at least
// one pixel, halfway down. A character from x 40 to 49 gives 43; the last one, with no next
// character, is taken as 3 wide, giving left + 1.
POINT IntoCharacter(HWND edit, std::size_t unit) {
    const auto at = [&](std::size_t u) {
        return static_cast<short>(LOWORD(SendMessageW(edit, EM_POSFROMCHAR, u, 0)));
    };
    const int left = at(unit);
    const auto length = static_cast<std::size_t>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
    const int right = unit + 1 < length ? at(unit + 1) : left + 3;
    RECT client{};
    GetClientRect(edit, &client);
    return {left + std::max(1, (right - left) / 3), client.bottom / 2};
}

TReferenceLine::TReferenceLine(const std::wstring& manifestOf, const std::wstring& line) {
    ACTCTXW description{};
    description.cbSize = sizeof description;
    description.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    description.lpSource = manifestOf.c_str();
    description.lpResourceName = MAKEINTRESOURCEW(1);
    // With resource 1 of `manifestOf` active as the context, the Edit class below comes from the
    // library that manifest names; without it, no window is made.
    context_ = CreateActCtxW(&description);
    ULONG_PTR cookie = 0;
    if (context_ == INVALID_HANDLE_VALUE || !ActivateActCtx(context_, &cookie)) return;
    static const wchar_t kClass[] = L"ComplexCalcDriverReferenceLine";
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClass;
    RegisterClassW(&windowClass);
    // Above the program's window, clear of its place.
    window_ = CreateWindowExW(WS_EX_TOPMOST, kClass, L"reference", WS_POPUP | WS_VISIBLE, 0, 0, 800,
                              40, nullptr, nullptr, windowClass.hInstance, nullptr);
    edit_ = CreateWindowExW(0, L"Edit", line.c_str(), WS_CHILD | WS_VISIBLE | ES_READONLY, 10, 10,
                            780, 20, window_, nullptr, windowClass.hInstance, nullptr);
    // The context is needed only while the windows are made.
    DeactivateActCtx(0, cookie);
    TakeMessages(100);
}

TReferenceLine::~TReferenceLine() {
    if (window_ != nullptr) DestroyWindow(window_);
    if (context_ != INVALID_HANDLE_VALUE) ReleaseActCtx(context_);
}

// Handles this thread's messages for `milliseconds`, checking every 10 ms.
void TReferenceLine::TakeMessages(int milliseconds) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
    while (GetTickCount64() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

EditSelection TReferenceLine::DoubleClick(std::size_t unit) {
    // Long enough apart that no click of the one before makes a double-click with this one.
    TakeMessages(static_cast<int>(GetDoubleClickTime()) + 50);
    const POINT at = IntoCharacter(edit_, unit);
    INPUT inputs[] = {MouseInput(edit_, at.x, at.y, 0),
                      MouseInput(edit_, at.x, at.y, MOUSEEVENTF_LEFTDOWN),
                      MouseInput(edit_, at.x, at.y, MOUSEEVENTF_LEFTUP),
                      MouseInput(edit_, at.x, at.y, MOUSEEVENTF_LEFTDOWN),
                      MouseInput(edit_, at.x, at.y, MOUSEEVENTF_LEFTUP)};
    SendInput(5, inputs, sizeof(INPUT));
    // 300 ms lets the edit take both clicks and make its selection before it is read.
    TakeMessages(300);
    return SelectionOf(edit_);
}

}  // namespace complexcalc::win32test
