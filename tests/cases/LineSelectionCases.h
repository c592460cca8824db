#pragma once

#include <cstddef>
#include <string_view>

// A double-click on a number in a result line selects all of it: its digits, its decimal
// separator, an exponent "E" with its minus and digits, and a minus directly before it. The "+"
// between the two parts, "i", "=", blanks, "cos" and "sin" belong to no number; a double-click
// there keeps the toolkit's word selection.
namespace complexcalc::cases {

struct LineEntry {
    std::string_view field;
    std::string_view text;
};

struct LineSelectionCase {
    std::string_view name;
    std::string_view decimal;
    std::string_view button;    // pressed once the fields have their texts
    LineEntry typed[3];         // typed in this order; an empty one ends the list
    int operation;              // selected in cmbOp before the press
    std::string_view line;      // the whole line the press shows
    std::size_t clicked;        // the character double-clicked, counted from 0
    std::string_view selected;  // empty: a character of no number
};

inline constexpr std::string_view kRootOfFour =
    "-2+2.44929359829471E-16i = 2*(cos(3.14159265358979) + sin(3.14159265358979))";
inline constexpr std::string_view kRootOfFourComma =
    "-2+2,44929359829471E-16i = 2*(cos(3,14159265358979) + sin(3,14159265358979))";
inline constexpr std::string_view kAtStart =
    "0+0i = 0*(cos(-1.5707963267949) + sin(-1.5707963267949))";
inline constexpr std::string_view kMillionth = "1E-6+0i = 1E-6*(cos(0) + sin(0))";

#define COMPLEXCALC_ROOT_OF_FOUR "btnRes2", {{"numAbs3", "4"}, {"numK", "1"}}, 0

inline constexpr LineSelectionCase kLineSelectionCases[] = {
    {"the minus of the real part", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 0, "-2"},
    {"a digit after a minus", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 1, "-2"},
    {"the plus between the parts", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 2, ""},
    {"a digit before the separator", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 3,
     "2.44929359829471E-16"},
    {"the separator", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 4, "2.44929359829471E-16"},
    {"a digit of the fraction", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 10,
     "2.44929359829471E-16"},
    {"the exponent's E", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 19, "2.44929359829471E-16"},
    {"the exponent's minus", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 20,
     "2.44929359829471E-16"},
    {"the exponent's last digit", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 22,
     "2.44929359829471E-16"},
    {"the i", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 23, ""},
    {"a blank", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 24, ""},
    {"the equals sign", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 25, ""},
    {"the modulus", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 27, "2"},
    {"cos", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 30, ""},
    {"the argument in cos", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 35, "3.14159265358979"},
    {"sin", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 54, ""},
    {"the argument in sin", ".", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFour, 70, "3.14159265358979"},
    {"the separator comma", ",", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFourComma, 4,
     "2,44929359829471E-16"},
    {"the argument in cos comma", ",", COMPLEXCALC_ROOT_OF_FOUR, kRootOfFourComma, 40,
     "3,14159265358979"},
    // A minus after "(" is the argument's sign.
    {"a negative argument's minus", ".", "btnRes1", {}, 0, kAtStart, 14, "-1.5707963267949"},
    {"a negative argument's digit", ".", "btnRes1", {}, 0, kAtStart, 19, "-1.5707963267949"},
    {"an E without a separator",
     ".",
     "btnRes1",
     {{"numAbs1", "0.001"}, {"numAbs2", "0.001"}},
     2,
     kMillionth,
     1,
     "1E-6"},
    {"a zero imaginary part",
     ".",
     "btnRes1",
     {{"numAbs1", "0.001"}, {"numAbs2", "0.001"}},
     2,
     kMillionth,
     5,
     "0"},
};

#undef COMPLEXCALC_ROOT_OF_FOUR

}  // namespace complexcalc::cases
