#include "form/FieldFont.h"

#include <algorithm>

#include "form/TextScale.h"

namespace complexcalc::form {

int FieldCharacterWidth(const std::function<int(int width)>& widestAt, int room, int labelWidth) {
    const int narrowest = std::max(1, ScaledBy(labelWidth, 2, 3));
    const int atLabel = widestAt(labelWidth);
    if (atLabel <= room || labelWidth <= narrowest) return labelWidth;
    // Texts narrow nearly as the characters do: the search starts at the width that the
    // labels' one gives and steps from there, each width costing the front-end a font.
    int width = std::clamp(ScaledBy(labelWidth, room, atLabel), narrowest, labelWidth);
    while (width < labelWidth && widestAt(width + 1) <= room) ++width;
    while (width > narrowest && widestAt(width) > room) --width;
    return width;
}

}  // namespace complexcalc::form
