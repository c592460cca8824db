/*
 * Finds the code point under a point on a label by measuring ever longer prefixes of its text,
 * until one is wider than the point's offset.
 */
#include "window/CharacterAt.h"

#include <QFontMetricsF>
#include <QLabel>

namespace complexcalc::window {

std::optional<std::size_t> CharacterAt(const QLabel& line, QPoint position) {
    const QRect area = line.contentsRect().marginsRemoved(
        QMargins(line.margin(), line.margin(), line.margin(), line.margin()));
    // The offset is measured from where the text starts: inside the contents rectangle, less the
    // margin and any positive indent.
    const qreal x = position.x() - area.left() - std::max(line.indent(), 0);
    if (x < 0) return std::nullopt;
    const QFontMetricsF metrics(line.font());
    const QString text = line.text();
    std::size_t character = 0;
    // For "ab" and an x between the width of "a" and of "ab", the second prefix is the first one
    // wider than x, so 1 is returned.
    for (qsizetype end = 0; end < text.size(); ++character) {
        // A character beyond the Basic Multilingual Plane is two UTF-16 units.
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        if (x < metrics.horizontalAdvance(text.left(end))) return character;
    }
    return std::nullopt;
}

}  // namespace complexcalc::window
