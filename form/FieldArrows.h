#pragma once

namespace complexcalc::form {

// The width of a numeric field's up and down arrows at its right edge, in designed pixels:
// narrow, so that the text box keeps room for seven characters in a 50-pixel field.
inline constexpr int kArrowsWidth = 11;

}  // namespace complexcalc::form
