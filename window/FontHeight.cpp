#include "window/FontHeight.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace complexcalc::window {

QFont FontOfHeight(const QFont& base, int height) {
    QFont font = base;
    if (height < 0) {
        font.setPixelSize(-height);
        // Named by the family that a generic name such as "Sans Serif" stands for: every size of
        // a generic name is found again through its fallback fonts, a named family directly.
        font.setFamily(QFontInfo(font).family());
        return font;
    }
    // The cell grows about in proportion to the em size: start from the proportion of the
    // base font, whose engine is loaded already, and step towards the closest cell. Each size
    // tried loads a font engine, which is what start-up pays for.
    const QFontMetricsF baseMetrics(base);
    const int basePixels = QFontInfo(base).pixelSize();
    int size = height;
    if (basePixels > 0 && baseMetrics.height() > 0) {
        size =
            std::max(1, static_cast<int>(std::lround(height * basePixels / baseMetrics.height())));
    }
    const auto cellOf = [&font](int pixels) {
        font.setPixelSize(pixels);
        return QFontMetrics(font).height();
    };
    int bestSize = size;
    int cell = cellOf(size);
    int bestMiss = std::abs(cell - height);
    const int direction = cell < height ? 1 : -1;
    while (cell != height) {
        const int next = size + direction;
        if (next < 1 || next > height) break;
        const int nextCell = cellOf(next);
        const int miss = std::abs(nextCell - height);
        // The smaller size wins a tie, so the text never outgrows its designed cell.
        if (miss < bestMiss || (miss == bestMiss && next < bestSize)) {
            bestSize = next;
            bestMiss = miss;
        }
        if ((direction > 0) == (nextCell >= height)) break;  // crossed the designed cell
        size = next;
        cell = nextCell;
    }
    font.setPixelSize(bestSize);
    return font;
}

}  // namespace complexcalc::window
