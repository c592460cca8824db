#include "window/ThemeTextScale.h"

#include <QFontDatabase>
#include <cmath>

namespace complexcalc::window {

namespace {

// Qt's generic theme's general font, which a system without a theme of its own shows.
constexpr double kDefaultPoints = 9;

}  // namespace

form::TextScale TextScaleOf(const QFont& general) {
    // A font given in pixels has no point size: at Qt's 96 DPI a point is 4/3 pixel.
    const double points =
        general.pointSizeF() > 0 ? general.pointSizeF() : general.pixelSize() * 72.0 / 96.0;
    return form::TextScale(96, static_cast<int>(std::lround(points * 10)),
                           static_cast<int>(kDefaultPoints * 10));
}

form::TextScale ThemeTextScale() {
    return TextScaleOf(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

}  // namespace complexcalc::window
