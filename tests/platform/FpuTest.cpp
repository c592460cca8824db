#include "platform/Fpu.h"

#include <gtest/gtest.h>

#include "complex/X87WorkingState.h"

namespace complexcalc::platform {
namespace {

#if COMPLEXCALC_HARDWARE_EXTENDED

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

#elif COMPLEXCALC_X87_UNIT

// With the software extended type the working state is the software's own: the x87 unit, which
// nothing of the core uses then, keeps the control word and the flags it had.
TEST(Fpu, WorkingStateLeavesTheUnitAlone) {
    const std::uint16_t saved = FpuControlWord();
    SetFpuControlWord(0x0E7F);
    volatile long double one = 1, three = 3;
    volatile long double third = one / three;  // raises the precision flag
    static_cast<void>(third);
    std::uint16_t statusBefore, statusAfter;
    __asm__ volatile("fnstsw %0" : "=m"(statusBefore));
    SetFpuWorkingState();
    __asm__ volatile("fnstsw %0" : "=m"(statusAfter));
    EXPECT_EQ(FpuControlWord(), 0x0E7F);
    EXPECT_EQ(statusAfter, statusBefore);
    EXPECT_NE(statusAfter & 0x20, 0);
    SetFpuControlWord(saved);
}

#endif

}  // namespace
}  // namespace complexcalc::platform
