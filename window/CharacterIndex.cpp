/*
 * Converts between Qt's UTF-16 positions and code-point counts by viewing a QStringView's data as
 * char16_t units for the form's counting functions.
 */
#include "window/CharacterIndex.h"

#include "form/Utf.h"

namespace complexcalc::window {

namespace {

std::u16string_view Units(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

std::size_t CharactersBefore(QStringView text, qsizetype position) {
    // A negative position is clamped to zero, so it counts no characters.
    return form::CharactersInUnits(Units(text),
                                   position < 0 ? 0 : static_cast<std::size_t>(position));
}

qsizetype PositionOfCharacter(QStringView text, std::size_t index) {
    return static_cast<qsizetype>(form::UnitsOfCharacters(Units(text), index));
}

}  // namespace complexcalc::window
