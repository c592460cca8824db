/*
 * Reads a window's whole text as UTF-16.
 */
#include "win32/WindowText.h"

namespace complexcalc::win32 {

std::wstring WindowText(HWND window) {
    // The extra unit leaves room for the terminator that GetWindowTextW writes.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    // A zero or negative result gives an empty string.
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

}  // namespace complexcalc::win32
