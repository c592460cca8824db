#pragma once

#include <cstdint>

namespace complexcalc::platform {

// Puts the x87 unit into the core's working state (complex::kX87WorkingControlWord, which the
// core's guard also puts in force around each of its operations) and clears its exception
// flags. Called once at start-up and again after every arithmetic error.
void SetFpuWorkingState() noexcept;

std::uint16_t FpuControlWord() noexcept;
void SetFpuControlWord(std::uint16_t word) noexcept;

}  // namespace complexcalc::platform
