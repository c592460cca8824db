#pragma once

#include <windows.h>

#include <string>

namespace complexcalc::win32test {

// A window's text as it holds it, UTF-16, not converted.
std::wstring WideText(HWND window);

// Whether a user can read `text`: no control character, no replacement character, every
// surrogate in its pair.
bool IsReadable(std::wstring_view text);

}  // namespace complexcalc::win32test
