#pragma once

#include <cstdint>

#include "complex/X87WorkingState.h"

namespace complexcalc::platform {

// The x87 control word the calculator computes under: 64-bit precision, round to nearest
// (ties to even), every exception masked. Errors come from explicit tests before each
// operation, so the unit's own traps stay masked and no floating-point signal can arrive.
// The core's guard puts the same word in force around each of its operations.
inline constexpr std::uint16_t kFpuWorkingControlWord = complex::kX87WorkingControlWord;

// Puts the x87 unit into its working state and clears its exception flags. Called once at
// start-up and again after every arithmetic error.
void SetFpuWorkingState() noexcept;

std::uint16_t FpuControlWord() noexcept;
void SetFpuControlWord(std::uint16_t word) noexcept;

}  // namespace complexcalc::platform
