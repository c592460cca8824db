/*
 * Routes selecting and copying of the result labels through event filters. The constructor
 * installs itself on every line, button and listed control. eventFilter then sends a line's
 * context menu to ShowMenu and its double-clicks to SelectNumber, and sends the Copy key on any
 * other watched object to the window model, with the selections that SourcesOf gathers. selected_
 * holds the label of the latest mouse selection, and is dropped when a panel button is pressed or
 * when the focus moves outside a menu. The model's answer decides what, if anything, reaches the
 * clipboard.
 */
#include "window/ResultClipboard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "form/Layout.h"
#include "form/NumberInLine.h"
#include "window/CharacterAt.h"
#include "window/CharacterIndex.h"
#include "window/PrimarySelection.h"

namespace complexcalc::window {

namespace {

void Copy(const QString& text) {
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

}  // namespace

ResultClipboard::ResultClipboard(QObject* parent, const form::WindowModel& model,
                                 std::vector<Panel> panels, const std::vector<QWidget*>& controls)
    : QObject(parent), model_(model), panels_(std::move(panels)) {
    for (const Panel& panel : panels_) {
        panel.line->installEventFilter(this);
        panel.button->installEventFilter(this);
        // Pressing a panel button ends the line selection that a later Ctrl+C would copy.
        connect(panel.button, &QPushButton::pressed, this, [this] { selected_ = nullptr; });
    }
    for (QWidget* control : controls) control->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A menu taking the focus for a moment is no move of the user's.
        const auto inMenu = [](QWidget* w) {
            return w != nullptr && qobject_cast<QMenu*>(w->window());
        };
        if (!inMenu(old) && !inMenu(now)) selected_ = nullptr;
    });
}

bool ResultClipboard::eventFilter(QObject* watched, QEvent* event) {
    // A watched QLabel is handled as a result line; any other watched object goes on to the
    // Copy-key handling below.
    auto* line = qobject_cast<QLabel*>(watched);
    if (line != nullptr) {
        if (event->type() == QEvent::ContextMenu) {
            ShowMenu(line, static_cast<QContextMenuEvent*>(event)->globalPos());
            // Consumed, so the label's own context menu never shows.
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            // When SelectNumber returns false, the label handles the double-click itself and
            // selects the toolkit's word.
            return SelectNumber(line, static_cast<QMouseEvent*>(event));
        }
        // Taken on release, once the drag has made the selection; returning false still lets the
        // label handle the release.
        if (event->type() == QEvent::MouseButtonRelease && line->hasSelectedText()) {
            selected_ = line;
        }
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Copy)) return false;
    const form::Effect effect = model_.CopyRequested(SourcesOf(watched));
    // toolkitDefault leaves the key to the control, for instance a field's own copy.
    if (effect.kind == form::Effect::Kind::toolkitDefault) return false;
    // Taken as a key press, not left to a shortcut or to the control's own copy.
    key->accept();
    // The same key comes first as ShortcutOverride, so the text is written only on the KeyPress
    // and once. An empty effect.copied writes nothing, though the key is still consumed.
    if (event->type() == QEvent::KeyPress && effect.copied) {
        Copy(QString::fromStdString(*effect.copied));
    }
    return true;
}

form::CopySources ResultClipboard::SourcesOf(QObject* focused) const {
    form::CopySources sources;
    if (const form::ControlRow* row = form::FindControl(focused->objectName().toStdString())) {
        // The index is a pointer difference into form::kControls; a control whose object name
        // finds no row leaves focused unset.
        sources.focused = static_cast<std::size_t>(row - form::kControls);
    }
    if (auto* field = qobject_cast<QAbstractSpinBox*>(focused)) {
        // A spin box keeps its selection in its inner QLineEdit.
        sources.focusedSelection = field->findChild<QLineEdit*>()->selectedText().toStdString();
    }
    // The QPointer is null once the label is gone, and a selection cleared since counts as none.
    if (selected_ != nullptr && selected_->hasSelectedText()) {
        sources.line = form::RowOf(selected_->objectName().toStdString());
        sources.lineSelection = selected_->selectedText().toStdString();
    }
    return sources;
}

bool ResultClipboard::SelectNumber(QLabel* line, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return false;
    // NumberAt works on characters; PositionOfCharacter maps the span back to QString positions
    // for setSelection.
    const std::optional<std::size_t> character = CharacterAt(*line, event->position().toPoint());
    if (!character) return false;
    const QString text = line->text();
    const std::optional<form::TextSpan> number =
        form::NumberAt(text.toStdString(), *character, model_.Separators().decimal);
    if (!number) return false;
    // The label's own double-click first, so that it is in the state of a double-click (a drag
    // that follows goes on by words); then its word becomes the whole number.
    static_cast<QObject*>(line)->event(event);
    const qsizetype start = PositionOfCharacter(text, number->start);
    const qsizetype end = PositionOfCharacter(text, number->start + number->length);
    line->setSelection(static_cast<int>(start), static_cast<int>(end - start));
    OfferAsPrimarySelection(line->selectedText());
    return true;
}

void ResultClipboard::ShowMenu(QLabel* line, const QPoint& globalPosition) {
    auto* menu = new QMenu(line);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // row stays 0 when the label belongs to no panel; with duplicates, the last match wins.
    std::size_t row = 0;
    for (const Panel& panel : panels_) {
        if (panel.line == line) row = panel.buttonRow;
    }
    const QString copied =
        QString::fromStdString(model_.CopiedFrom(row, line->selectedText().toStdString()));
    QAction* copy =
        menu->addAction(QString::fromUtf8(form::kCopyItem), menu, [copied] { Copy(copied); });
    copy->setEnabled(!copied.isEmpty());
    QAction* selectAll =
        menu->addAction(QString::fromUtf8(form::kSelectAllItem), menu, [this, line] {
            line->setSelection(0, static_cast<int>(line->text().size()));
            OfferAsPrimarySelection(line->selectedText());
            // Remembered so that a later Ctrl+C copies the whole line.
            selected_ = line;
        });
    selectAll->setEnabled(!line->text().isEmpty());
    // popup does not block; WA_DeleteOnClose frees the menu, which is parented to the line, once
    // it closes.
    menu->popup(globalPosition);
}

}  // namespace complexcalc::window
