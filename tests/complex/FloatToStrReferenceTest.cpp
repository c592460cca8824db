// The conversion against the independent MPFR reading of the digit procedure, which catches
// a compiler that keeps excess precision, contracts into a fused multiply-add, or folds a
// constant differently, and any slip in the optimised conversion.
#include <gtest/gtest.h>

#include <string>

#include "complex/FloatToStr.h"
#include "tests/complex/DoubleSamples.h"
#include "tests/reference/FloatToStrReading.h"

namespace complexcalc::complex {
namespace {

using reference::FloatToStrReading;
using testing_support::DoubleSamples;

TEST(FloatToStrReference, AgreesDigitForDigitOverManyDoubles) {
    int mismatches = 0;
    for (const double v : DoubleSamples()) {
        const std::string expected = FloatToStrReading(v, ",");
        const std::string actual = FloatToStr(v, DecimalSeparator(","));
        if (actual != expected) {
            ADD_FAILURE() << "for " << v << ": " << actual << " instead of " << expected;
            if (++mismatches == 20) return;
        }
    }
}

TEST(FloatToStrReference, ReferenceReproducesKnownTexts) {
    // The second reading is only worth something if it gets the famous rows right itself.
    EXPECT_EQ(FloatToStrReading(0.5907184864331784, "."), "0.590718486433179");
    EXPECT_EQ(FloatToStrReading(999999999999999.5, "."), "1000000000000000");
    EXPECT_EQ(FloatToStrReading(1234567890123445.0, "."), "1.23456789012345E15");
    EXPECT_EQ(FloatToStrReading(0.000999999999999999, "."), "0.001");
    EXPECT_EQ(FloatToStrReading(-0.0, "."), "0");
}

}  // namespace
}  // namespace complexcalc::complex
