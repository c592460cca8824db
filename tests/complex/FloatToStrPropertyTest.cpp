/*
 * Checks general properties of FloatToStr over the sample doubles rather than exact texts. Each
 * sample must print with sign symmetry, follow the positional or exponent grammar in the range
 * where each applies, keep at most fifteen significant digits, and read back within one unit of
 * its fifteenth significant digit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <regex>
#include <string>

#include "complex/FloatToStr.h"
#include "tests/complex/DoubleSamples.h"

namespace complexcalc::complex {
namespace {

using testing_support::DoubleSamples;

// Counts the digits from the first to the last nonzero one, so sign, separator and zeros at either
// end are ignored: "-1.2500" gives 3, and all zeros give 0.
int SignificantDigits(const std::string& mantissa) {
    std::string digits;
    for (char c : mantissa) {
        if (c >= '0' && c <= '9') digits += c;
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

TEST(FloatToStrProperties, OverManyDoubles) {
    // Positional: no leading zeros, a fraction without trailing zeros. Exponent: a one-digit
    // mantissa, and an exponent without sign or leading zeros unless it is negative.
    const std::regex positional(R"(-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?)");
    const std::regex exponential(R"((-?[1-9](\.[0-9]*[1-9])?)E(-?[1-9][0-9]*))");
    int failures = 0;
    for (const double v : DoubleSamples()) {
        const double magnitude = std::fabs(v);
        const std::string text = FloatToStr(magnitude, DecimalSeparator("."));
        const std::string negative = FloatToStr(-magnitude, DecimalSeparator("."));
        // Zero never carries a sign, so negating it must still print "0", as the negative zero row
        // does.
        const std::string expectedNegative = text == "0" ? "0" : "-" + text;
        EXPECT_EQ(negative, expectedNegative) << "sign symmetry for " << v;

        std::smatch parts;
        std::string mantissa = text;
        if (std::regex_match(text, parts, exponential)) {
            mantissa = parts[1];
            const int exponent = std::stoi(parts[3]);
            // Exponent notation belongs only outside decimal exponents -5 through 14; 1E15 and
            // 1E-6 are the first values outside.
            EXPECT_TRUE(exponent < -5 || exponent > 14) << text << " should be positional";
        } else {
            EXPECT_TRUE(std::regex_match(text, positional)) << "grammar of " << text;
        }
        EXPECT_LE(SignificantDigits(mantissa), 15) << text;

        // Read back within one unit in the fifteenth significant digit.
        const long double back = std::strtold(text.c_str(), nullptr);
        if (magnitude != 0) {
            const int decimalExponent = static_cast<int>(std::floor(std::log10(magnitude)));
            // For 3.14 the exponent is 0 and the unit is 1e-14, one unit in the fifteenth digit;
            // the factor below adds a slight margin.
            const long double unit = std::pow(10.0L, decimalExponent - 14);
            EXPECT_LE(std::fabs(back - magnitude), unit * 1.000001L) << text << " for " << v;
        } else {
            EXPECT_EQ(text, "0");
        }
        // HasFailure stays true after the first failure, so every later sample counts, and the
        // loop ends 21 samples later.
        if (HasFailure() && ++failures > 20) return;
    }
}

}  // namespace
}  // namespace complexcalc::complex
