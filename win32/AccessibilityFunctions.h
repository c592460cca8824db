#pragma once

#include <windows.h>

#include <oleacc.h>

namespace complexcalc::win32 {

// The functions of the accessibility libraries, looked up the first time a screen reader asks
// for a control's object or a line is announced, with the thread's COM apartment entered then:
// a start without a screen reader loads neither library. Each is null where the system lacks it.
struct AccessibilityFunctions {
    HRESULT(WINAPI* createStdAccessibleObject)(HWND, LONG, REFIID, void**) = nullptr;
    LRESULT(WINAPI* lresultFromObject)(REFIID, WPARAM, LPUNKNOWN) = nullptr;
    BSTR(WINAPI* sysAllocStringLen)(const OLECHAR*, UINT) = nullptr;
};

const AccessibilityFunctions& Accessibility();

}  // namespace complexcalc::win32
