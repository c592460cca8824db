#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "complex/DecimalSeparator.h"

namespace complexcalc::form {

// A part of a text, counted in characters (code points).
struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;

    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// The number of a result line (UTF-8) that holds character `index`, as a double-click selects
// it: its digits, its decimal separator between two digits, an exponent "E" with its minus and
// digits, and a minus directly before it. nullopt on a character of no number: the "+" between
// the two parts, "i", "=", blanks, "cos" and "sin", where the toolkit's word selection holds.
std::optional<TextSpan> NumberAt(std::string_view line, std::size_t index,
                                 const complex::DecimalSeparator& decimal);

}  // namespace complexcalc::form
