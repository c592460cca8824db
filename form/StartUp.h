#pragma once

#include "platform/RegionalSettings.h"

namespace complexcalc::form {

// The start-up before any window: puts the x87 unit into its working state, reads the
// regional separators once and makes their decimal separator the one of the number texts.
// Returns the separators, for the fields as they are made.
platform::NumberSeparators StartUp(platform::RegionalSettings& settings);

}  // namespace complexcalc::form
