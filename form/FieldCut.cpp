#include "form/FieldCut.h"

namespace complexcalc::form {

FieldCut CutOf(std::span<const int> prefixWidths, int ellipsisWidth, int areaWidth, bool focused) {
    const std::size_t count = prefixWidths.size();
    if (focused || count == 0 || prefixWidths[count - 1] <= areaWidth) return {false, count};
    // The ellipsis goes where the next character would: a digit is never cut in half.
    std::size_t kept = 0;
    while (kept < count && prefixWidths[kept] + ellipsisWidth <= areaWidth) ++kept;
    return {true, kept};
}

}  // namespace complexcalc::form
