#pragma once

#include <windows.h>

namespace complexcalc::win32 {

// The functions newer than Windows 7 SP1 that the window uses, as the running system has them:
// each is null where the system lacks it (the DPI of a monitor came with Windows 8.1, the rest
// with Windows 10 version 1607). The program imports none of them, so that it loads everywhere.
struct NewerFunctions {
    // shcore.dll's GetDpiForMonitor; its second argument 0 asks for the effective DPI.
    HRESULT(WINAPI* getDpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
    UINT(WINAPI* getDpiForSystem)() = nullptr;
    UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
    BOOL(WINAPI* systemParametersInfoForDpi)(UINT, UINT, void*, UINT, UINT) = nullptr;
};

// Looks the functions up in user32.dll and shcore.dll. Defined in a file of its own, so that a test
// program can give the window none of them.
NewerFunctions ResolveNewerFunctions();

}  // namespace complexcalc::win32
