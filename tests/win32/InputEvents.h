#pragma once

#include <windows.h>

namespace complexcalc::win32test {

// The events the tests send through SendInput, as a user's keyboard and mouse make them.

// A virtual key going down, or up; an extended one is a key of the keypad's or the navigation
// block's, the keypad's Enter among them (VK_RETURN).
inline INPUT KeyInput(WORD key, bool up, bool extended = false) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
    return input;
}

// One UTF-16 unit typed, going down or up, whatever the keyboard layout has.
inline INPUT UnitInput(wchar_t unit, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = unit;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// The mouse moved to `x`, `y` of `control`'s client area, with `flags` for its buttons.
inline INPUT MouseInput(HWND control, int x, int y, DWORD flags) {
    POINT point{x, y};
    ClientToScreen(control, &point);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
    return input;
}

// The mouse moved to `x`, `y` of `control`'s client area and its wheel turned there by `delta`
// units, positive away from the user; a notch is 120.
inline INPUT WheelInput(HWND control, int x, int y, int delta) {
    INPUT input = MouseInput(control, x, y, MOUSEEVENTF_WHEEL);
    input.mi.mouseData = static_cast<DWORD>(delta);
    return input;
}

}  // namespace complexcalc::win32test
