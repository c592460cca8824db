#pragma once

#include <QPoint>
#include <cstddef>
#include <optional>

class QLabel;

namespace complexcalc::window {

// The character (counted in code points) of a one-line, plain, left-aligned label's text under
// `position`, in the label's coordinates; nullopt left of the text or beyond its end.
std::optional<std::size_t> CharacterAt(const QLabel& line, QPoint position);

}  // namespace complexcalc::window
