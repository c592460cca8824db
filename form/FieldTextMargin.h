#pragma once

namespace complexcalc::form {

// The room between a numeric field's border and the first column of its text, in designed
// pixels, so that no digit touches the border.
inline constexpr int kTextMargin = 2;

}  // namespace complexcalc::form
