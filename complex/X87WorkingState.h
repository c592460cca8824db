#pragma once

#include <cstdint>

#include "complex/Extended.h"

namespace complexcalc::complex {

// 64-bit precision, round to nearest (ties to even), every exception masked: the state all
// of the core's arithmetic assumes. Errors come from explicit tests, never from traps.
inline constexpr std::uint16_t kX87WorkingControlWord = 0x037F;

#if COMPLEXCALC_HARDWARE_EXTENDED

// Puts the working control word in force for the lifetime of the object and gives the
// caller's x87 state back when it ends, by return or by exception. A caller already in the
// working state pays one store and one compare. Otherwise the exception flags that the
// core's work raised are dropped on the way out and the caller's own are kept, so that a
// caller with unmasked exceptions does not trap on flags it never raised.
class X87WorkingState {
  public:
    X87WorkingState() noexcept {
        __asm__ volatile("fnstcw %0" : "=m"(callerControl_) : : "memory");
        if (callerControl_ != kX87WorkingControlWord) {
            __asm__ volatile("fnstsw %0" : "=m"(callerStatus_) : : "memory");
            __asm__ volatile("fldcw %0" : : "m"(kX87WorkingControlWord) : "memory");
        }
    }

    ~X87WorkingState() {
        if (callerControl_ != kX87WorkingControlWord) GiveBack();
    }

    X87WorkingState(const X87WorkingState&) = delete;
    X87WorkingState& operator=(const X87WorkingState&) = delete;

  private:
    // The layout FNSTENV and FLDENV use in 32- and 64-bit protected mode.
    struct Environment {
        std::uint16_t control;
        std::uint16_t unused1;
        std::uint16_t status;
        std::uint16_t unused2;
        std::uint32_t rest[5];
    };

    // The exception flags, the stack fault and the summary bits of the status word; the
    // stack top and the condition codes stay as the work left them, as does the tag word.
    static constexpr std::uint16_t kFlagBits = 0x80FF;

    void GiveBack() noexcept {
        Environment environment;
        __asm__ volatile("fnstenv %0" : "=m"(environment) : : "memory");
        environment.control = callerControl_;
        environment.status = static_cast<std::uint16_t>((environment.status & ~kFlagBits) |
                                                        (callerStatus_ & kFlagBits));
        __asm__ volatile("fldenv %0" : : "m"(environment) : "memory");
    }

    std::uint16_t callerControl_;
    std::uint16_t callerStatus_ = 0;
};

#else

// With the software extended type the core reads no x87 state, so the guard does nothing: an
// x87 unit that the processor may have keeps the caller's state, flags and all.
class X87WorkingState {
  public:
    X87WorkingState() noexcept {}
    ~X87WorkingState() {}

    X87WorkingState(const X87WorkingState&) = delete;
    X87WorkingState& operator=(const X87WorkingState&) = delete;
};

#endif

}  // namespace complexcalc::complex
