#include "window/DigitFont.h"

#include <fontconfig/fontconfig.h>

#include <QByteArray>
#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <string_view>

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

// The foundry that fontconfig names for the OpenType or TrueType files of `family`; empty when
// the family has none.
QString SfntFoundry(const QString& family) {
    QString foundry;
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* properties = FcObjectSetBuild(FC_FOUNDRY, FC_FONTFORMAT, nullptr);
    if (pattern != nullptr && properties != nullptr &&
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(name.constData()))) {
        FcFontSet* faces = FcFontList(nullptr, pattern, properties);
        for (int i = 0; faces != nullptr && i < faces->nfont && foundry.isEmpty(); ++i) {
            FcChar8* format = nullptr;
            FcChar8* maker = nullptr;
            if (FcPatternGetString(faces->fonts[i], FC_FONTFORMAT, 0, &format) != FcResultMatch ||
                FcPatternGetString(faces->fonts[i], FC_FOUNDRY, 0, &maker) != FcResultMatch) {
                continue;
            }
            const std::string_view kind(reinterpret_cast<const char*>(format));
            if (kind == "TrueType" || kind == "CFF") {
                foundry = QString::fromUtf8(reinterpret_cast<const char*>(maker));
            }
        }
        if (faces != nullptr) FcFontSetDestroy(faces);
    }
    if (properties != nullptr) FcObjectSetDestroy(properties);
    if (pattern != nullptr) FcPatternDestroy(pattern);
    return foundry;
}

QString FirstInstalledNarrowFamily() {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : kNarrowFamilies) {
        QStringList entries;
        for (const QString& entry : installed) {
            if (FamilyOf(entry).compare(family, Qt::CaseInsensitive) == 0) entries << entry;
        }
        if (entries.isEmpty()) continue;
        // A family that ships as Type 1 too (Nimbus Sans Narrow does) is otherwise read from
        // whichever foundry Qt lists first, and a Type 1 file is decrypted whole when it is
        // opened: the OpenType or TrueType face of the same family is named by its foundry.
        if (entries.size() > 1) {
            const QString foundry = SfntFoundry(family);
            const QString sfnt = QStringLiteral("%1 [%2]").arg(family, foundry);
            for (const QString& entry : entries) {
                if (!foundry.isEmpty() && entry.compare(sfnt, Qt::CaseInsensitive) == 0) {
                    return entry;
                }
            }
        }
        return family;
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
