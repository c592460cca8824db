/*
 * Keeps a remainder per row: 200 units give one notch and keep 80, and a new row drops the
 * remainder.
 */
#include "form/WheelNotches.h"

namespace complexcalc::form {

int WheelNotches::Add(std::size_t row, int delta) noexcept {
    if (row_ != row) {
        row_ = row;
        units_ = 0;
    }
    units_ += delta;
    const long long notches = units_ / kUnitsPerNotch;
    units_ -= notches * kUnitsPerNotch;
    return static_cast<int>(notches);
}

}  // namespace complexcalc::form
