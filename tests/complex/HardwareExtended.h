#pragma once

// The hardware long double of x86, the independent reference for the software extended type,
// and the conversions by bits between it and the core's Extended, whichever that is: the tests
// written in long double hand their values to the core through them.
#include <cstdint>

#include "complex/Extended.h"
#include "complex/ExtendedParts.h"
#include "complex/ExtendedPartsAccess.h"
#include "complex/LongDoubleParts.h"

namespace complexcalc::testing_support {

inline complex::Extended ToExtended(long double x) {
    return complex::detail::ExtendedFromParts(complex::detail::PartsOfLongDouble(x));
}

inline long double ToLongDouble(complex::Extended x) {
    return complex::detail::LongDoubleFromParts(complex::detail::PartsOf(x));
}

// Puts the x87 working control word in force, with the flags cleared, whatever type the core
// uses: the hardware reference must round as the software type does.
inline void UseX87WorkingControlWord() {
    const std::uint16_t working = 0x037F;
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(working) : "memory");
}

}  // namespace complexcalc::testing_support
