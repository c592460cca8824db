#pragma once

#include <memory>
#include <string>

#include "complex/DecimalSeparator.h"

namespace complexcalc::platform {

// The number separators of the user's regional settings.
struct NumberSeparators {
    complex::DecimalSeparator decimal;
    std::string thousands;  // UTF-8; empty when the locale groups no digits or is unknown
};

// The separators as the fields can use them: a thousands separator equal to the decimal one
// would make every fraction unreadable, so it is taken as absent.
NumberSeparators MakeNumberSeparators(complex::DecimalSeparator decimal, std::string thousands);

// Where the separators come from: the user's locale on Linux, the thread locale on Windows.
class RegionalSettings {
  public:
    virtual ~RegionalSettings() = default;

    // Once at start-up, before the first Read (Windows makes the user's default locale the
    // thread locale here).
    virtual void Initialise() = 0;

    // Reads the separators as they are now; at start-up and on every settings change.
    // A failed query gives "." and no thousands separator.
    virtual NumberSeparators Read() = 0;
};

// The implementation for the platform the program is built for.
std::unique_ptr<RegionalSettings> CreateRegionalSettings();

}  // namespace complexcalc::platform
