#pragma once

#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

namespace complexcalc::window::testing {

// A double-click as the platform delivers it: press, release, press with the double-click,
// release.
inline void DoubleClick(QWidget* widget, QPoint at) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The middle of character `index` of a one-line plain label.
inline QPoint MiddleOf(const QLabel* line, std::size_t index) {
    const QFontMetricsF metrics(line->font());
    const QString text = line->text();
    const int i = static_cast<int>(index);
    const qreal left = metrics.horizontalAdvance(text.left(i));
    const qreal right = metrics.horizontalAdvance(text.left(i + 1));
    return QPoint(line->contentsRect().left() + static_cast<int>((left + right) / 2),
                  line->height() / 2);
}

}  // namespace complexcalc::window::testing
