#pragma once

#include <string_view>

// What is selected as the focus comes into a field, shown by what typing then gives: the first
// focus at start and Tab or Shift+Tab select the whole text, so that what is typed replaces it;
// a click places the caret where it lands.
namespace complexcalc::cases {

enum class Entering {
    kAtStart,     // typed at once into the window just opened, where numAbs1 has the focus
    kTab,         // Tab from the control before the field in the tab order
    kBacktab,     // Shift+Tab from the control after it
    kClickAtEnd,  // a click after the text's last character
};

struct EntryCase {
    std::string_view name;
    std::string_view decimal = ".";
    Entering how;
    std::string_view field;
    std::string_view typed;
    std::string_view shown;  // while the focus is still in the field
    double value;
    std::string_view left;  // once Tab has taken the focus on
};

inline constexpr EntryCase kEntryCases[] = {
    {"typed at start replaces the start text", ".", Entering::kAtStart, "numAbs1", "2.5", "2.5",
     2.5, "2.500"},
    {"typed at start comma", ",", Entering::kAtStart, "numAbs1", "2,5", "2,5", 2.5, "2,500"},
    {"tab selects the whole text", ".", Entering::kTab, "numAbs2", "7", "7", 7, "7.000"},
    {"tab into an integer field", ",", Entering::kTab, "numN", "5", "5", 5, "5"},
    {"shift tab selects the whole text", ".", Entering::kBacktab, "numK", "4", "4", 4, "4"},
    // The caret after "0.000": "0.0002" still reads, the text with a second separator does not.
    {"a click places the caret", ".", Entering::kClickAtEnd, "numAbs1", "2.5", "0.0002.5", 0.0002,
     "0.000"},
    {"a click places the caret comma", ",", Entering::kClickAtEnd, "numN", "5", "25", 25, "25"},
};

}  // namespace complexcalc::cases
