#include "win32/Utf.h"

#include <windows.h>

namespace complexcalc::win32 {

std::wstring Widen(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), units);
    return wide;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

std::size_t CharactersIn(std::wstring_view text, std::size_t units) noexcept {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < units && i < text.size(); ++i) {
        // A low surrogate ends a character that its high surrogate began.
        if (!IS_LOW_SURROGATE(text[i])) ++characters;
    }
    return characters;
}

std::size_t UnitsOf(std::wstring_view text, std::size_t characters) noexcept {
    std::size_t units = 0;
    for (std::size_t counted = 0; units < text.size(); ++units) {
        if (IS_LOW_SURROGATE(text[units])) continue;
        if (counted == characters) break;
        ++counted;
    }
    return units;
}

}  // namespace complexcalc::win32
