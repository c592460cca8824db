#include "platform/Fpu.h"

#include <gtest/gtest.h>

#include "complex/X87WorkingState.h"

namespace complexcalc::platform {
namespace {

TEST(Fpu, WorkingStateRestoresPrecisionAndRounding) {
    const std::uint16_t saved = FpuControlWord();
    // Double precision, round toward zero, invalid unmasked: a state a library might leave.
    SetFpuControlWord(0x0E7E);
    EXPECT_EQ(FpuControlWord(), 0x0E7E);
    SetFpuWorkingState();
    EXPECT_EQ(FpuControlWord(), complex::kX87WorkingControlWord);

    // 1 + 2^-63 exists only at 64-bit precision; 1/3 rounds up at nearest.
    volatile long double one = 1;
    volatile long double tiny = 0x1p-63L;
    EXPECT_NE(one + tiny, one);
    volatile long double three = 3;
    EXPECT_EQ(one / three, 0xa.aaaaaaaaaaaaaabp-5L);
    SetFpuControlWord(saved);
}

}  // namespace
}  // namespace complexcalc::platform
