/*
 * Reads a window's UTF-16 text and tests every unit of it for readability.
 */
#include "tests/win32/ReadableText.h"

#include <vector>

namespace complexcalc::win32test {

std::wstring WideText(HWND window) {
    std::vector<wchar_t> text(4096);
    const LRESULT length =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    // The length WM_GETTEXT returns excludes the terminator; at most 4095 units fit the buffer.
    return std::wstring(text.data(), static_cast<std::size_t>(length));
}

bool IsReadable(std::wstring_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        if (unit < 0x20 || (unit >= 0x7F && unit < 0xA0) || unit == 0xFFFD) return false;
        if (IS_LOW_SURROGATE(unit)) return false;
        // A valid pair is skipped whole, so its low half never fails the unpaired test.
        if (IS_HIGH_SURROGATE(unit)) {
            if (i + 1 == text.size() || !IS_LOW_SURROGATE(text[i + 1])) return false;
            ++i;
        }
    }
    return true;
}

}  // namespace complexcalc::win32test
