/*
 * Converts text between UTF-8 and UTF-16 with the Windows conversion calls, and maps UTF-16 unit
 * counts to code-point counts and back. The mapping views a wide string as char16_t units and
 * hands it to the form's counting functions. Each conversion calls the API twice: first to learn
 * the output length, then to fill a buffer of exactly that length.
 */
#include "win32/Utf.h"

#include <windows.h>

#include "form/Utf.h"

namespace complexcalc::win32 {

namespace {

// A wchar_t is a UTF-16 unit on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::u16string_view Units(std::wstring_view text) noexcept {
    // The cast is valid only because the static_assert above makes wchar_t and char16_t the same
    // size.
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

}  // namespace

std::wstring Widen(std::string_view utf8) {
    // Empty input returns at once, so the API is never asked to convert a zero-length string.
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    // With a null buffer and a size of zero, the call only returns the number of units needed. The
    // length is explicit, so no terminator is counted.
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
    return form::CharactersInUnits(Units(text), units);
}

std::size_t UnitsOf(std::wstring_view text, std::size_t characters) noexcept {
    return form::UnitsOfCharacters(Units(text), characters);
}

}  // namespace complexcalc::win32
