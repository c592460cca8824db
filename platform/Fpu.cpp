/*
 * Wraps fnstcw and fldcw for the x87 control word. SetFpuWorkingState clears pending exception
 * flags with fnclex, then loads the core's working word, but only in hardware-extended builds.
 */
#include "platform/Fpu.h"

#include "complex/X87WorkingState.h"

namespace complexcalc::platform {

#if COMPLEXCALC_X87_UNIT

std::uint16_t FpuControlWord() noexcept {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetFpuControlWord(std::uint16_t word) noexcept {
    __asm__ volatile("fldcw %0" : : "m"(word));
}

#endif

void SetFpuWorkingState() noexcept {
#if COMPLEXCALC_HARDWARE_EXTENDED
    __asm__ volatile("fnclex");
    SetFpuControlWord(complex::kX87WorkingControlWord);
#endif
}

}  // namespace complexcalc::platform
