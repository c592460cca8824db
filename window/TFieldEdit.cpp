#include "window/TFieldEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPainter>
#include <cmath>
#include <vector>

#include "form/FieldTextMargin.h"

namespace complexcalc::window {

namespace {

// The gap QLineEdit keeps between its contents rectangle and its text on either side.
constexpr int kLineEditMargin = 2;
const QString kEllipsis = QStringLiteral("\u2026");

}  // namespace

TFieldEdit::TFieldEdit(QWidget* parent) : QLineEdit(parent) {
    // The room left of the text is the form's, of which the line edit keeps a part itself.
    setTextMargins(form::kTextMargin - kLineEditMargin, 0, 0, 0);
    connect(this, &QLineEdit::textChanged, this, &TFieldEdit::UpdateToolTip);
}

QRect TFieldEdit::TextArea() const {
    return contentsRect()
        .marginsRemoved(textMargins())
        .adjusted(kLineEditMargin, 0, -kLineEditMargin, 0);
}

form::FieldCut TFieldEdit::Cut() const {
    const QFontMetricsF metrics(font());
    const QString shown = text();
    // The model counts characters: a surrogate pair's width is the one after its second unit.
    std::vector<int> widths;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i).isHighSurrogate() && i + 1 < shown.size()) continue;
        widths.push_back(static_cast<int>(std::ceil(metrics.horizontalAdvance(shown.left(i + 1)))));
    }
    return form::CutOf(widths, static_cast<int>(std::ceil(metrics.horizontalAdvance(kEllipsis))),
                       TextArea().width(), hasFocus());
}

void TFieldEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    const form::FieldCut cut = Cut();
    if (!cut.cut) return;
    // Unfocused, the text starts at the area's left edge: cover from the first character that
    // the model cuts, and draw the ellipsis there.
    const QRect area = TextArea();
    const QFontMetricsF metrics(font());
    const QString shown = text();
    qsizetype units = 0;
    for (std::size_t kept = 0; kept < cut.kept && units < shown.size(); ++kept) {
        units += shown.at(units).isHighSurrogate() && units + 1 < shown.size() ? 2 : 1;
    }
    const qreal at = area.left() + metrics.horizontalAdvance(shown.left(units));
    QPainter painter(this);
    // The kept characters' ink ends within their advance; the next one's may start at once.
    const int covered = static_cast<int>(std::floor(at));
    painter.fillRect(QRect(covered, contentsRect().top(), contentsRect().right() - covered + 1,
                           contentsRect().height()),
                     palette().brush(QPalette::Base));
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QRectF(at, area.top(), area.right() + 1 - at, area.height()),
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

void TFieldEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    UpdateToolTip();
}

void TFieldEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    UpdateToolTip();
}

void TFieldEdit::UpdateToolTip() {
    // With the focus the text scrolls and shows whole; without it a cut text has its tooltip.
    setToolTip(Cut().cut ? text() : QString());
}

}  // namespace complexcalc::window
