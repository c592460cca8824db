#pragma once

#include <cstddef>
#include <optional>

namespace complexcalc::form {

// Turns a wheel's deltas over the window's controls into notches: 120 units are one, as the
// toolkits report a notch of a wheel; the finer deltas of a touchpad or a smooth wheel add up
// until they make one. What is left over belongs to the control it was turned over: a delta
// over another control starts afresh.
class WheelNotches {
  public:
    static constexpr int kUnitsPerNotch = 120;

    // The whole notches that `delta` (positive away from the user) completes over row `row`.
    int Add(std::size_t row, int delta) noexcept;

  private:
    std::optional<std::size_t> row_;
    long long units_ = 0;
};

}  // namespace complexcalc::form
