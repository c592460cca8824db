#pragma once

#include <functional>

namespace complexcalc::form {

// The average character width of the fields' font, whose height is the labels' own, so that
// its digits read as the labels' letters do: the largest from the labels' own average width
// `labelWidth` down at which the widest of the fields' texts, `widestAt(width)` pixels as the
// front-end measures it, fits `room`; never narrower than two thirds of the labels' own, where
// a text still too wide shows its cut mark.
int FieldCharacterWidth(const std::function<int(int width)>& widestAt, int room, int labelWidth);

}  // namespace complexcalc::form
