#pragma once

#include <cstdint>

#include "complex/Extended.h"

namespace complexcalc::platform {

// Puts the x87 unit into the core's working state (complex::kX87WorkingControlWord, which the
// core's guard also puts in force around each of its operations) and clears its exception
// flags. Called once at start-up and again after every arithmetic error. With the software
// extended type it does nothing: the core then reads no x87 state, and doubles never use it.
void SetFpuWorkingState() noexcept;

#if defined(__x86_64__) || defined(__i386__)
#define COMPLEXCALC_X87_UNIT 1
#else
#define COMPLEXCALC_X87_UNIT 0
#endif

#if COMPLEXCALC_X87_UNIT
// The x87 control word, on the processors that have the unit.
std::uint16_t FpuControlWord() noexcept;
void SetFpuControlWord(std::uint16_t word) noexcept;
#endif

}  // namespace complexcalc::platform
