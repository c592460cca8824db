/*
 * Counts and locates characters by their lead units. In UTF-8, every byte but a continuation byte
 * starts a character. In UTF-16, every unit but a low surrogate does. Each lookup scans from the
 * start of the text.
 */
#include "form/Utf.h"

namespace complexcalc::form {

namespace {

bool IsContinuationByte(char c) noexcept {
    // A continuation byte has the form 10xxxxxx, so its top two bits masked give 0x80.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsLowSurrogate(char16_t unit) noexcept {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::size_t CharacterCount(std::string_view utf8) noexcept {
    std::size_t count = 0;
    for (char c : utf8) {
        if (!IsContinuationByte(c)) ++count;
    }
    return count;
}

std::size_t ByteOffsetOf(std::string_view utf8, std::size_t index) noexcept {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (IsContinuationByte(utf8[i])) continue;
        // Returns the lead byte of the wanted character: in a two-byte character followed by "x",
        // index 1 is byte 2.
        if (characters == index) return i;
        ++characters;
    }
    return utf8.size();
}

std::size_t CharactersInUnits(std::u16string_view utf16, std::size_t units) noexcept {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < units && i < utf16.size(); ++i) {
        if (!IsLowSurrogate(utf16[i])) ++characters;
    }
    return characters;
}

std::size_t UnitsOfCharacters(std::u16string_view utf16, std::size_t characters) noexcept {
    std::size_t counted = 0;
    for (std::size_t units = 0; units < utf16.size(); ++units) {
        if (IsLowSurrogate(utf16[units])) continue;
        // Returns the unit where the next character begins, so a surrogate pair counts as two
        // units of one character.
        if (counted == characters) return units;
        ++counted;
    }
    return utf16.size();
}

}  // namespace complexcalc::form
