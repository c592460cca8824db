#include "StartUp.h"

#include "DecimalSeparator.h"
#include "Fpu.h"

namespace complexcalc::form {

platform::NumberSeparators StartUp(platform::RegionalSettings& settings) {
    platform::SetFpuWorkingState();
    settings.Initialise();
    platform::NumberSeparators separators = settings.Read();
    SetCurrentDecimalSeparator(separators.decimal);
    return separators;
}

}  // namespace complexcalc::form
