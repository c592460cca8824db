#pragma once

#include <windows.h>

#include <string>

namespace complexcalc::win32 {

// The whole text of a window or control, as UTF-16.
std::wstring WindowText(HWND window);

}  // namespace complexcalc::win32
