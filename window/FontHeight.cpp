#include "FontHeight.h"

#include <QFontMetrics>
#include <cstdlib>

namespace complexcalc {

QFont FontOfHeight(const QFont& base, int height) {
    QFont font = base;
    if (height < 0) {
        font.setPixelSize(-height);
        return font;
    }
    // The cell grows with the em size but not in proportion: walk down from the cell height
    // until the cell is smaller, keeping the closest, the smaller size on a tie.
    int bestSize = height;
    int bestMiss = -1;
    for (int size = height; size >= 1; --size) {
        font.setPixelSize(size);
        const int cell = QFontMetrics(font).height();
        const int miss = std::abs(cell - height);
        if (bestMiss < 0 || miss <= bestMiss) {
            bestSize = size;
            bestMiss = miss;
        }
        if (cell < height) break;
    }
    font.setPixelSize(bestSize);
    return font;
}

}  // namespace complexcalc
