#pragma once

#include <cstddef>
#include <span>

namespace complexcalc::form {

// How a numeric field shows its text in its text area: whole, or, when the text is wider and
// the field has no focus, the characters that fit whole before an ellipsis, and a tooltip with
// the whole text. With the focus the text scrolls with the caret instead.
struct FieldCut {
    bool cut = false;      // an ellipsis after the kept characters, and the tooltip
    std::size_t kept = 0;  // characters shown before the ellipsis; all of them when whole
};

// `prefixWidths[i]` is the width of the text's first i + 1 characters and `ellipsisWidth` that
// of the ellipsis, in the field's font, in pixels, as the front-end measures them.
FieldCut CutOf(std::span<const int> prefixWidths, int ellipsisWidth, int areaWidth, bool focused);

}  // namespace complexcalc::form
