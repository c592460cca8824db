#include "window/TFieldEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPainter>
#include <cmath>

namespace complexcalc::window {

namespace {

// The gap QLineEdit keeps between its contents rectangle and its text on either side.
constexpr int kLineEditMargin = 2;
const QString kEllipsis = QStringLiteral("\u2026");

}  // namespace

TFieldEdit::TFieldEdit(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, &TFieldEdit::UpdateToolTip);
}

QRect TFieldEdit::TextArea() const {
    return contentsRect()
        .marginsRemoved(textMargins())
        .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

bool TFieldEdit::ShowsWhole() const {
    return std::ceil(QFontMetricsF(font()).horizontalAdvance(text())) <= TextArea().width();
}

void TFieldEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (hasFocus() || ShowsWhole()) return;
    // Unfocused, the text starts at the area's left edge: cover from the first character that
    // does not fit whole together with the ellipsis, and draw the ellipsis there.
    const QRect area = TextArea();
    const QFontMetricsF metrics(font());
    QString kept = metrics.elidedText(text(), Qt::ElideRight, area.width());
    if (kept.endsWith(kEllipsis)) kept.chop(kEllipsis.size());
    const qreal cut = area.left() + metrics.horizontalAdvance(kept);
    QPainter painter(this);
    // The kept characters' ink ends within their advance; the next one's may start at once.
    const int covered = static_cast<int>(std::floor(cut));
    painter.fillRect(QRect(covered, contentsRect().top(), contentsRect().right() - covered + 1,
                           contentsRect().height()),
                     palette().brush(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(cut, area.top(), area.right() + 1 - cut, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, kEllipsis);
}

void TFieldEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    // The press has put the caret where the button went down.
    deselect();
    emit Pasted(clipboard->text(QClipboard::Selection));
    event->accept();
}

void TFieldEdit::dropEvent(QDropEvent* event) {
    const QString text = event->mimeData()->text();
    if (text.isNull()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->acceptProposedAction();
    emit Pasted(text);
}

void TFieldEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    UpdateToolTip();
}

void TFieldEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateToolTip();
}

void TFieldEdit::UpdateToolTip() {
    setToolTip(ShowsWhole() ? QString() : text());
}

}  // namespace complexcalc::window
