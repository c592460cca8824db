#include "platform/Fpu.h"

#if !(defined(__x86_64__) || defined(__i386__)) || !defined(__GNUC__)
#error "the calculator needs an x87 unit and a GNU-compatible compiler"
#endif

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
    SetFpuControlWord(kFpuWorkingControlWord);
}

}  // namespace complexcalc::platform
