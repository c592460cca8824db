#include "window/CharacterIndex.h"

namespace complexcalc::window {

std::size_t CharactersBefore(QStringView text, qsizetype position) {
    std::size_t characters = 0;
    for (qsizetype i = 0; i < position && i < text.size(); ++i) {
        if (!text.at(i).isLowSurrogate()) ++characters;
    }
    return characters;
}

qsizetype PositionOfCharacter(QStringView text, std::size_t index) {
    std::size_t characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isLowSurrogate()) continue;
        if (characters == index) return i;
        ++characters;
    }
    return text.size();
}

}  // namespace complexcalc::window
