#pragma once

#include <string_view>

// What a character typed with modifiers held does in a field after "7" was typed: Alt and its
// combinations are no typing, Ctrl makes a shortcut of the key; only a plain key types.
namespace complexcalc::cases {

struct TypingCase {
    std::string_view name;
    char key;  // the key of a printable ASCII character
    bool alt = false;
    bool control = false;
    bool shift = false;
    std::string_view shown;
};

inline constexpr TypingCase kTypingCases[] = {
    {.name = "plain digit", .key = '5', .shown = "75"},
    {.name = "Alt digit", .key = '5', .alt = true, .shown = "7"},
    {.name = "Alt minus", .key = '-', .alt = true, .shown = "7"},
    {.name = "Alt Shift digit", .key = '5', .alt = true, .shift = true, .shown = "7"},
    {.name = "Ctrl digit", .key = '5', .control = true, .shown = "7"},
};

}  // namespace complexcalc::cases
