#pragma once

#include <string>
#include <string_view>

namespace complexcalc::win32 {

// The window's texts are UTF-16; the form's and the core's are UTF-8.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// The number of characters (code points) in the first `units` UTF-16 units of `text`.
std::size_t CharactersIn(std::wstring_view text, std::size_t units) noexcept;
// The number of UTF-16 units of the first `characters` characters of `text`.
std::size_t UnitsOf(std::wstring_view text, std::size_t characters) noexcept;

}  // namespace complexcalc::win32
