#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "form/FieldRange.h"

// The field rules read from outside the program, written here on their own from what the
// fields promise: which texts are numbers, the text a value is shown as, and an arrow's step.
namespace complexcalc::monkey {

// The characters (code points) of a UTF-8 text.
std::size_t Characters(std::string_view text) noexcept;

// The value a field takes from `text` with these separators, limited to its range; nullopt when
// the text is no number (optional spaces or tabs, a sign, digits with at most one decimal
// separator, an exponent, nothing else, and no thousands separator). A blank that is the
// decimal separator is no leading blank: " 25" is 0.25 where the separator is a space.
std::optional<double> ReadFieldText(std::string_view text, std::string_view decimal,
                                    std::string_view thousands, const form::FieldRange& range);

// The text a field shows for `value`: fixed-point to its decimals, no "-" before zero digits.
std::string FieldTextOf(double value, int decimals, std::string_view decimal);

// One arrow step read in MPFR: the extended sum rounded once to double, limited to the range.
double StepReading(double value, int steps, const form::FieldRange& range);

}  // namespace complexcalc::monkey
