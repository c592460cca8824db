#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "complex/DecimalSeparator.h"

namespace complexcalc::form {

// Reads the text of a numeric field: optional leading spaces or tabs (a blank that is the
// separator starts the fraction instead), an optional sign, digits with at most one `decimal`
// separator (one digit at least), an optional exponent ("e"/"E", optional sign, digits) and
// nothing after it. A text containing `thousands`
// (when not empty), or a "." while the separator is another character, is no number.
// Magnitudes beyond the double range give the largest finite double (never an infinity),
// tiny ones give zero. Pure: no locale, no global state.
std::optional<double> ParseNumber(std::string_view text, const complex::DecimalSeparator& decimal,
                                  std::string_view thousands);

// `value` limited to [minimum, maximum].
double LimitToRange(double value, double minimum, double maximum) noexcept;

// `value` in fixed-point notation rounded to `decimals` digits after `decimal`, a "-" only
// when the shown digits are not all zero, no grouping, no exponent.
std::string FormatFixed(double value, int decimals, const complex::DecimalSeparator& decimal);

// `value` rounded to the nearest integer, a half to the even neighbour, saturated to int32.
std::int32_t RoundHalfEvenToInt32(double value) noexcept;

}  // namespace complexcalc::form
