#pragma once

#include <QFont>

#include "form/TextScale.h"

namespace complexcalc::window {

// The user's text size on this system: the platform theme's general font (qt6ct's or the
// desktop's) against the general font of Qt's own theme, 9 points. Qt's coordinates are scaled
// already, so the layout's DPI is 96 times that scale.
form::TextScale TextScaleOf(const QFont& general);

// The text scale of the platform theme's general font.
form::TextScale ThemeTextScale();

}  // namespace complexcalc::window
