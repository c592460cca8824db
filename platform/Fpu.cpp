#include "platform/Fpu.h"

// Refuses, as the core does, every build but a GNU-compatible x86-64 one.
#include "complex/ExtendedPrecision.h"
#include "complex/X87WorkingState.h"

namespace complexcalc::platform {

std::uint16_t FpuControlWord() noexcept {
    std::uint16_t word;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetFpuControlWord(std::uint16_t word) noexcept {
    __asm__ volatile("fldcw %0" : : "m"(word));
}

void SetFpuWorkingState() noexcept {
    __asm__ volatile("fnclex");
    SetFpuControlWord(complex::kX87WorkingControlWord);
}

}  // namespace complexcalc::platform
