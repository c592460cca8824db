#pragma once

#include <windows.h>

#include <string_view>

namespace complexcalc::win32test {

// A regional setting as no locale ships it, set in the program's process by the library
// win32_setting-NAME.dll, which the driver loads there.
struct HostileSetting {
    std::string_view name;
    LCTYPE item;
    // nullptr: the user's decimal separator, so that the item becomes equal to it.
    const wchar_t* value;
    // The decimal separator the program's rule gives (the first character of the ANSI answer,
    // in code page 1252 of both runs; "." when the query fails); nullptr: the run's own.
    const char* decided;
};

inline constexpr HostileSetting kHostileSettings[] = {
    // Code page 1252 has no U+066B: its ANSI answer is the code page's default character.
    {"arabic", LOCALE_SDECIMAL, L"\u066B", "?"},
    {"two-characters", LOCALE_SDECIMAL, L"\u00B7,", "\u00B7"},
    {"empty", LOCALE_SDECIMAL, L"", "."},
    {"space", LOCALE_SDECIMAL, L" ", " "},
    {"thousands-as-decimal", LOCALE_STHOUSAND, nullptr, nullptr},
    // Longer than the three characters Windows allows: the 4-byte ANSI query fails.
    {"too-long", LOCALE_SDECIMAL, L"abcd", "."},
};

}  // namespace complexcalc::win32test
