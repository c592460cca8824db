/*
 * Runs every row of kFloatTextCases through FloatToStr with a full stop, a comma and a two-byte
 * separator. The expected text is the row's text with its "." swapped for that separator. Further
 * tests check that the parameterless FloatToStr reads the process-wide separator at each call, and
 * that FloatToChars fits its longest outputs into kFloatTextCapacity.
 */
#include "complex/FloatToStr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "tests/complex/FloatTextCases.h"

namespace complexcalc::complex {
namespace {

using testing_support::kFloatTextCases;
using testing_support::TextCase;

// Only the first "." is replaced, and rows hold at most one; texts without one, such as "1E15",
// pass through unchanged.
std::string WithSeparator(std::string text, const std::string& separator) {
    const auto dot = text.find('.');
    if (dot != std::string::npos) text.replace(dot, 1, separator);
    return text;
}

class FloatToStrTable : public testing::TestWithParam<TextCase> {};

TEST_P(FloatToStrTable, FullStop) {
    EXPECT_EQ(FloatToStr(GetParam().value, DecimalSeparator(".")), GetParam().text);
}

TEST_P(FloatToStrTable, Comma) {
    EXPECT_EQ(FloatToStr(GetParam().value, DecimalSeparator(",")),
              WithSeparator(GetParam().text, ","));
}

TEST_P(FloatToStrTable, MultiByteSeparator) {
    // U+066B ARABIC DECIMAL SEPARATOR, two bytes in UTF-8.
    EXPECT_EQ(FloatToStr(GetParam().value, DecimalSeparator("\xD9\xAB")),
              WithSeparator(GetParam().text, "\xD9\xAB"));
}

INSTANTIATE_TEST_SUITE_P(Texts, FloatToStrTable, testing::ValuesIn(kFloatTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                             // Test names may hold only letters, digits and underscores, so "1e-5
                             // is the lowest positional" becomes "1e_5_is_the_lowest_positional".
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c) {
                                 // The cast keeps bytes above 127 from reaching isalnum as
                                 // negative values.
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name;
                         });

TEST(FloatToStr, UsesTheProcessWideSeparatorOfTheMomentOfTheCall) {
    const DecimalSeparator saved = CurrentDecimalSeparator();
    EXPECT_EQ(FloatToStr(0.5), "0.5");
    SetCurrentDecimalSeparator(DecimalSeparator(","));
    EXPECT_EQ(FloatToStr(0.5), "0,5");
    EXPECT_EQ(FloatToStr(6.123233995736766e-17), "6,12323399573677E-17");
    // Restoring the saved separator leaves later tests in the process with the one they started
    // with.
    SetCurrentDecimalSeparator(saved);
    EXPECT_EQ(FloatToStr(0.5), "0.5");
}

TEST(FloatToStr, LongestTextsFitTheCapacity) {
    const DecimalSeparator wide("\xF0\x9F\x98\x80");  // a four-byte character
    // Negative values with long mantissas or exponents, printed with a four-byte separator, add
    // sign, separator and exponent to the length; -999999999999999.5 carries to
    // "-1000000000000000".
    for (double v : {-1.2345678901234e-300, -0.0000123456789012345, -1234567890123.45,
                     -std::numeric_limits<double>::max(), -999999999999999.5}) {
        char buffer[kFloatTextCapacity];
        const std::size_t size = FloatToChars(v, wide, buffer);
        EXPECT_LE(size, kFloatTextCapacity);
        EXPECT_EQ(std::string(buffer, size), FloatToStr(v, wide));
    }
}

}  // namespace
}  // namespace complexcalc::complex
