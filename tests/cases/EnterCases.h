#pragma once

#include <string_view>

// Return or Enter in a panel's field or in its closed list raises the click event of the
// panel's button, as a press of it: the field's text is rewritten from its value first, then the
// command runs, and the focus stays where it was with the field's whole text selected. Only a
// fresh press computes: the repeats of a held key neither compute again nor answer the error
// dialog that the first press opened.
namespace complexcalc::cases {

enum class EnterKey {
    kReturn,  // the main keyboard's Return
    kEnter,   // the keypad's Enter
};

struct TypedText {
    std::string_view field;
    std::string_view text;
};

struct EnterCase {
    std::string_view name;
    std::string_view decimal = ".";
    int operation = 0;      // selected in cmbOp before anything is typed
    TypedText typed[3]{};   // typed in this order over each field's text; an empty one ends it
    std::string_view at{};  // where the key is pressed: the last field typed into, or cmbOp
    EnterKey key = EnterKey::kReturn;
    int repeats = 0;           // the key's repeats while it is held after the press
    std::string_view line{};   // the panel's line; one that starts with "=" is its end
    std::string_view shown{};  // what `at` shows afterwards
    bool error = false;        // the press opens the error dialog, and `line` stays empty
};

inline constexpr EnterCase kEnterCases[] = {
    {.name = "return in a field computes",
     .typed = {{"numAbs2", "3"}, {"numAbs1", "2"}},
     .at = "numAbs1",
     .line = "5+0i = 5*(cos(0) + sin(0))",
     .shown = "2.000"},
    // 5 is above the argument's range: the field shows 3.150 before the command reads it.
    {.name = "keypad enter rewrites the field first",
     .operation = 2,
     .typed = {{"numAbs1", "1"}, {"numAbs2", "1"}, {"numArg1", "5"}},
     .at = "numArg1",
     .key = EnterKey::kEnter,
     .line = "= 1*(cos(3.15) + sin(3.15))",
     .shown = "3.150"},
    {.name = "return in the closed list",
     .decimal = ",",
     .operation = 3,
     .typed = {{"numAbs1", "6"}, {"numAbs2", "4"}},
     .at = "cmbOp",
     .line = "1,5+0i = 1,5*(cos(0) + sin(0))",
     .shown = "/"},
    {.name = "return in the degree computes with 1 for 0",
     .typed = {{"numAbs3", "3"}, {"numN", "0"}},
     .at = "numN",
     .line = "3+0i = 3*(cos(0) + sin(0))",
     .shown = "1"},
    {.name = "keypad enter in the root number comma",
     .decimal = ",",
     .typed = {{"numAbs3", "4"}, {"numK", "1"}},
     .at = "numK",
     .key = EnterKey::kEnter,
     .line = "= 2*(cos(3,14159265358979) + sin(3,14159265358979))",
     .shown = "1"},
    {.name = "an emptied field computes with its value",
     .typed = {{"numAbs3", "9"}, {"numArg3", ""}},
     .at = "numArg3",
     .line = "3+0i = 3*(cos(0) + sin(0))",
     .shown = "0.000"},
    // The first press opens the dialog; the repeats of the held key neither open another nor
    // answer it.
    {.name = "a held return opens one dialog and leaves it open",
     .operation = 3,
     .typed = {{"numAbs1", "1"}},
     .at = "numAbs1",
     .repeats = 5,
     .shown = "1.000",
     .error = true},
};

}  // namespace complexcalc::cases
