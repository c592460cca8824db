#include "form/FieldFontHeight.h"

#include <algorithm>

namespace complexcalc::form {

int FieldFontHeight(const std::function<int(int height)>& widestAt, int width, int defaultHeight,
                    const TextScale& scale) {
    const int smallest = scale.SmallestFieldCharacters();
    const int atDefault = widestAt(defaultHeight);
    if (atDefault <= width) return defaultHeight;
    // Widths grow nearly as heights do: the search starts at the height that the default one's
    // widths give and steps from there, each size costing the front-end a font.
    int height =
        std::min(std::max(ScaledBy(defaultHeight, width, atDefault), smallest), defaultHeight);
    while (height < defaultHeight && widestAt(height + 1) <= width) ++height;
    while (height >= smallest && widestAt(height) > width) --height;
    return std::max(height, smallest);
}

}  // namespace complexcalc::form
