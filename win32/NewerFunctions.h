#pragma once

#include <windows.h>

namespace complexcalc::win32 {

// The functions of Windows 10 version 1607 and later that the window uses, as the running
// system has them: each is null where the system lacks it (Windows 7 SP1, 8, 8.1 and the
// first Windows 10 releases). The program imports none of them, so that it loads everywhere.
struct NewerFunctions {
    UINT(WINAPI* getDpiForSystem)() = nullptr;
    UINT(WINAPI* getDpiForWindow)(HWND) = nullptr;
    BOOL(WINAPI* adjustWindowRectExForDpi)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
    BOOL(WINAPI* systemParametersInfoForDpi)(UINT, UINT, void*, UINT, UINT) = nullptr;
};

// Looks the functions up in user32.dll. Defined in a file of its own, so that a test program
// can give the window none of them.
NewerFunctions ResolveNewerFunctions();

}  // namespace complexcalc::win32
