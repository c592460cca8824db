#pragma once

#include <cstddef>
#include <string_view>

namespace complexcalc::form {

// The one count of characters (code points) of every layer: the form's texts are UTF-8, the
// toolkits' UTF-16, and every position a front-end hands the model counts characters.

// The characters of `utf8`: every byte but a continuation byte begins one.
std::size_t CharacterCount(std::string_view utf8) noexcept;
// The byte where character `index` of `utf8` begins; the text's size when it has fewer.
std::size_t ByteOffsetOf(std::string_view utf8, std::size_t index) noexcept;

// The characters in the first `units` UTF-16 units of `utf16`: a low surrogate ends the
// character its high surrogate began.
std::size_t CharactersInUnits(std::u16string_view utf16, std::size_t units) noexcept;
// The UTF-16 units of the first `characters` characters of `utf16`; its size when it has fewer.
std::size_t UnitsOfCharacters(std::u16string_view utf16, std::size_t characters) noexcept;

}  // namespace complexcalc::form
