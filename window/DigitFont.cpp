#include "window/DigitFont.h"

#include <QStringList>

namespace complexcalc::window {

QFont DigitFont(const QFont& base) {
    QFont font = base;
    font.setFamilies({QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Arial Narrow"),
                      QStringLiteral("Liberation Sans Narrow"),
                      QStringLiteral("DejaVu Sans Condensed")});
    return font;
}

}  // namespace complexcalc::window
