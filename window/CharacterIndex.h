#pragma once

#include <QStringView>
#include <cstddef>

namespace complexcalc::window {

// The form counts a text's characters (code points), Qt its UTF-16 units: a character beyond
// the Basic Multilingual Plane is one of the first and two of the second.

// The characters before UTF-16 position `position` of `text`.
std::size_t CharactersBefore(QStringView text, qsizetype position);

// The UTF-16 position of character `index` of `text`; the text's end when it has fewer.
qsizetype PositionOfCharacter(QStringView text, std::size_t index);

}  // namespace complexcalc::window
