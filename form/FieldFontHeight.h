#pragma once

#include <functional>

#include "form/TextScale.h"

namespace complexcalc::form {

// The character height of the fields' font: the largest from `defaultHeight` down at which
// the widest of the fields' texts, `widestAt(height)` pixels as the front-end measures it,
// fits `width`; never below the scale's smallest legible height, which it is when nothing
// fits.
int FieldFontHeight(const std::function<int(int height)>& widestAt, int width, int defaultHeight,
                    const TextScale& scale);

}  // namespace complexcalc::form
