/*
 * Sets up the FPU first, initialises the settings before reading them, then makes the read decimal
 * separator the current one.
 */
#include "form/StartUp.h"

#include "complex/DecimalSeparator.h"
#include "platform/Fpu.h"

namespace complexcalc::form {

platform::NumberSeparators StartUp(platform::RegionalSettings& settings) {
    platform::SetFpuWorkingState();
    settings.Initialise();
    platform::NumberSeparators separators = settings.Read();
    complex::SetCurrentDecimalSeparator(separators.decimal);
    return separators;
}

}  // namespace complexcalc::form
