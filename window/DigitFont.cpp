#include "window/DigitFont.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace complexcalc::window {

namespace {

// Narrowest first; each fits seven characters into a field's text area.
const std::array<QString, 4> kNarrowFamilies = {
    QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Arial Narrow"),
    QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")};

// The family name of an entry of the font database, which adds " [foundry]" to the name of a
// family that more than one foundry makes.
QStringView FamilyOf(const QString& entry) {
    const qsizetype bracket = entry.indexOf(QLatin1String(" ["));
    return bracket < 0 ? QStringView(entry) : QStringView(entry).left(bracket);
}

QString FirstInstalledNarrowFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : kNarrowFamilies) {
        for (const QString& entry : installed) {
            if (FamilyOf(entry).compare(family, Qt::CaseInsensitive) == 0) return family;
        }
    }
    return {};
}

}  // namespace

QFont DigitFont(const QFont& base) {
    // Looked up once, and given as the one family: a font with a list of families has the
    // fallbacks for characters it lacks sorted out of all installed fonts at once, a font with
    // one family only when a character is missing.
    static const QString family = FirstInstalledNarrowFamily();
    QFont font = base;
    if (family.isEmpty()) {
        font.setFamilies({kNarrowFamilies.begin(), kNarrowFamilies.end()});
    } else {
        font.setFamily(family);
    }
    return font;
}

}  // namespace complexcalc::window
