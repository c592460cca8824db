#pragma once

#include <string_view>

// What a screen reader is given as a field's value: the number with the field's decimals, as
// the field shows it, not the sum of its steps with a double's noise in its last digits.
namespace complexcalc::cases {

struct AccessibleValueCase {
    std::string_view name;
    std::string_view field;
    std::string_view decimal;
    int steps;               // single presses of Up (positive) or Down (negative)
    std::string_view typed;  // typed first, and the focus moved on
    std::string_view shown;
    double value;
};

inline constexpr AccessibleValueCase kAccessibleValueCases[] = {
    {"thirteen steps up", "numAbs1", ".", 13, "", "0.013", 0.013},
    {"nine steps down in a comma locale", "numArg1", ",", -9, "", "-0,009", -0.009},
    {"typed and rewritten", "numAbs2", ".", 0, "1.25", "1.250", 1.25},
};

}  // namespace complexcalc::cases
