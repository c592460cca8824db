#pragma once

#include <QFont>

namespace complexcalc::window {

// `base` with the size of a designed font height in pixels: a positive height is the
// character cell (ascent + descent, Qt's QFontMetrics::height()), a negative one the
// characters themselves (the em size, Qt's pixel size), and then in the family that `base`
// resolves to.
QFont FontOfHeight(const QFont& base, int height);

}  // namespace complexcalc::window
