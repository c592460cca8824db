#pragma once

#include <QFont>

namespace complexcalc::window {

// `base` at its own size in a narrow family, for the digits of the numeric fields: a value of
// seven characters fits a 50-pixel field at the window's font height. The first family of the
// list that is installed is used.
QFont DigitFont(const QFont& base);

}  // namespace complexcalc::window
