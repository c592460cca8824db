/*
 * Drops a thousands separator identical to the decimal one and otherwise passes both through
 * unchanged.
 */
#include "platform/RegionalSettings.h"

namespace complexcalc::platform {

NumberSeparators MakeNumberSeparators(complex::DecimalSeparator decimal, std::string thousands) {
    if (thousands == decimal.text()) thousands.clear();
    return {decimal, std::move(thousands)};
}

}  // namespace complexcalc::platform
