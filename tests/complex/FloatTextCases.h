#pragma once

#include <limits>
#include <ostream>

namespace complexcalc::complex::testing_support {

struct TextCase {
    const char* name;
    double value;
    const char* text;  // with "." as the separator
};

// Test names carry the printed case: its name, never the struct's bytes.
inline void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

// A decimal in the comments stands for the double nearest to it.
inline constexpr TextCase kFloatTextCases[] = {
    {"zero", 0.0, "0"},
    {"negative zero", -0.0, "0"},
    {"one", 1.0, "1"},
    {"minus one", -1.0, "-1"},
    {"half", 0.5, "0.5"},
    {"one third", 1.0 / 3.0, "0.333333333333333"},
    {"two thirds", 2.0 / 3.0, "0.666666666666667"},
    {"hundred thousand", 100000.0, "100000"},
    {"fifteen digits", 123456789012345.0, "123456789012345"},
    {"1e15 leaves positional", 1e15, "1E15"},
    {"1e16", 1e16, "1E16"},
    {"1e-4", 0.0001, "0.0001"},
    {"1e-5 is the lowest positional", 0.00001, "0.00001"},
    {"1.5e-5", 0.000015, "0.000015"},
    {"cos of pi/2", 6.123233995736766e-17, "6.12323399573677E-17"},
    {"sqrt 2", 1.4142135623730951, "1.4142135623731"},
    {"pi", 3.141592653589793, "3.14159265358979"},
    // The fifteenth digit rounds to 0 and is dropped with the other trailing zeros.
    {"minus pi/2", -1.5707963267948966, "-1.5707963267949"},
    {"1e300", 1e300, "1E300"},
    {"1e-6 leaves positional", 0.000001, "1E-6"},
    {"2.5e-6", 0.0000025, "2.5E-6"},
    {"1.23e-5", 0.0000123, "0.0000123"},
    {"123.456", 123.456, "123.456"},
    {"sixteen digits", 1234567890123456.0, "1.23456789012346E15"},
    // An exact half in the sixteenth digit goes away from zero, not to even.
    {"sixteenth digit half", 1234567890123445.0, "1.23456789012345E15"},
    // The carry into a new leading digit keeps exponent 15 positional.
    {"carry to 1e15", 999999999999999.5, "1000000000000000"},
    {"carry to ten", 9.999999999999996, "10"},
    {"half away from zero", 100000000000000.5, "100000000000001"},
    {"quarter", 10000000000000.25, "10000000000000.3"},
    // The fraction is raised by delta of itself before rounding: not correctly rounded.
    {"raised fraction", 0.5907184864331784, "0.590718486433179"},
    {"just below 1e-3", 0.000999999999999999, "0.001"},
    {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
    {"largest double", std::numeric_limits<double>::max(), "1.79769313486232E308"},
    {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), "Nan"},
    {"negative NaN", -std::numeric_limits<double>::quiet_NaN(), "Nan"},
    {"plus infinity", std::numeric_limits<double>::infinity(), "+Inf"},
    {"minus infinity", -std::numeric_limits<double>::infinity(), "-Inf"},
    // Further rows at the edges of the two notations and of the scaling.
    {"1e14 is positional", 1e14, "100000000000000"},
    {"minus 1e-6", -0.000001, "-1E-6"},
    {"between U and 1", 0.9999999999999999, "1"},
    {"smallest normal", 2.2250738585072014e-308, "2.2250738585072E-308"},
    {"negative tiny", -5e-324, "-4.94065645841247E-324"},
};

}  // namespace complexcalc::complex::testing_support
