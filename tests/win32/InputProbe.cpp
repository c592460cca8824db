// Loaded into the calculator's process by the monkey: counts, in the program's own thread, the
// sentinel keys it takes from its queue and the button clicks it is notified of, and changes the
// user's decimal separator there on request (Wine keeps each process's copy of the settings).
#include <windows.h>

#include "tests/win32/OwnCalculatorWindow.h"
#include "tests/win32/ProbeBlock.h"

using namespace complexcalc::win32test;

namespace {

ProbeBlock* block = nullptr;
UINT setSeparator = 0;

LRESULT CALLBACK OnMessageTaken(int code, WPARAM removed, LPARAM parameter) {
    const auto* message = reinterpret_cast<const MSG*>(parameter);
    if (code == HC_ACTION && removed == PM_REMOVE && message->message == WM_KEYUP &&
        message->wParam == kSentinelKey) {
        InterlockedIncrement(&block->sentinels);
    }
    return CallNextHookEx(nullptr, code, removed, parameter);
}

LRESULT CALLBACK OnMessageSent(int code, WPARAM sent, LPARAM parameter) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(parameter);
    if (code == HC_ACTION && message->message == WM_COMMAND &&
        HIWORD(message->wParam) == BN_CLICKED) {
        const int index = LOWORD(message->wParam) - 100;
        if (index >= 0 && index < 64) InterlockedIncrement(&block->clicks[index]);
    }
    if (code == HC_ACTION && message->message == setSeparator) {
        const wchar_t separator[2] = {static_cast<wchar_t>(message->wParam), L'\0'};
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator);
    }
    return CallNextHookEx(nullptr, code, sent, parameter);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    HANDLE mapping = OpenFileMappingW(FILE_MAP_ALL_ACCESS, FALSE, kProbeBlockName);
    if (mapping == nullptr) return FALSE;
    block = static_cast<ProbeBlock*>(
        MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(ProbeBlock)));
    HWND window = OwnCalculatorWindow();
    const DWORD thread = window == nullptr ? 0 : GetWindowThreadProcessId(window, nullptr);
    if (block == nullptr || thread == 0) return FALSE;
    setSeparator = RegisterWindowMessageW(kSetSeparatorMessage);
    if (SetWindowsHookExW(WH_GETMESSAGE, OnMessageTaken, module, thread) == nullptr ||
        SetWindowsHookExW(WH_CALLWNDPROC, OnMessageSent, module, thread) == nullptr) {
        return FALSE;
    }
    InterlockedExchange(&block->ready, 1);
    return TRUE;
}
