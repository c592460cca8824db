#include "window/TNumberField.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QToolTip>
#include <algorithm>
#include <string_view>

#include "window/CharacterIndex.h"
#include "window/DigitFont.h"
#include "window/FocusEntryOf.h"
#include "window/PrimarySelection.h"
#include "window/TFieldEdit.h"
#include "window/TFieldStyle.h"

namespace complexcalc::window {

namespace {

std::string_view View(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

// The modifiers held with a key, as the model names them: AltGr on X11 is a level of its own,
// no Alt; on Windows it is Ctrl with Alt, which the model takes for AltGr.
form::KeyModifiers HeldWith(const QKeyEvent* event) {
    const Qt::KeyboardModifiers held = event->modifiers();
    return {.shift = held.testFlag(Qt::ShiftModifier),
            .control = held.testFlag(Qt::ControlModifier),
            .alt = held.testFlag(Qt::AltModifier),
            .meta = held.testFlag(Qt::MetaModifier)};
}

// The paste item of a line edit's standard menu: Qt 6.5 names it, before that only its text
// tells it.
bool IsPasteItem(const QAction* action) {
    if (action->objectName() == QLatin1String("edit-paste")) return true;
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    return action->text().section(u'\t', 0, 0) == paste;
}

}  // namespace

TNumberField::TNumberField(QWidget* parent, form::WindowModel& window, std::size_t row)
    : QAbstractSpinBox(parent),
      window_(window),
      row_(row),
      model_(window.Field(row)),
      reportedValue_(model_.ShownValue()) {
    setStyle(TFieldStyle::Instance());
    auto* edit = new TFieldEdit(this);
    setLineEdit(edit);
    // A wheel turned over the field steps it without taking the focus.
    setFocusPolicy(Qt::StrongFocus);
    // A drop is one more way to paste; the spin box turns it off.
    edit->setAcceptDrops(true);
    edit->setFont(DigitFont(font()));
    // One above the model's limit: the line edit cuts what passes its own limit, so an edit
    // that is too long must reach validate() whole enough for the model to refuse it.
    edit->setMaxLength(static_cast<int>(form::NumberField::kMaxLength) + 1);
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (rewriting_) return;
        model_.TextChanged(View(text.toUtf8()));
        ReportValue();
    });
    connect(edit, &TFieldEdit::Pasted, this, &TNumberField::Paste);
    ShowModelText();
}

void TNumberField::ShowModelText() {
    rewriting_ = true;
    lineEdit()->setText(QString::fromStdString(model_.Text()));
    rewriting_ = false;
    ReportValue();
    // A text wider than the box shows its leading digits, as an edit box does.
    if (!hasFocus()) lineEdit()->setCursorPosition(0);
}

void TNumberField::SelectOnEntry(form::FocusEntry entry) {
    switch (form::SelectionOnEntry(entry)) {
        case form::EntrySelection::wholeText:
            lineEdit()->selectAll();
            // Also what the field comes back with when a dialog opened over it meanwhile.
            left_ = {.whole = true};
            break;
        case form::EntrySelection::whereClicked:
            break;
        case form::EntrySelection::asBefore:
            Restore(left_);
            break;
    }
    OfferAsPrimarySelection(lineEdit()->selectedText());
}

void TNumberField::Paste(const QString& pasted) {
    QLineEdit* edit = lineEdit();
    const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int to = edit->hasSelectedText() ? edit->selectionEnd() : from;
    const form::Effect effect =
        window_.Pasted(row_, View(pasted.toUtf8()), SelectionInCharacters());
    Tell(effect.feedback);
    if (!effect.text || !effect.inserted) return;
    // Edited in place rather than set whole, so that Ctrl+Z still undoes the paste.
    rewriting_ = true;
    edit->setSelection(from, to - from);
    edit->insert(QString::fromStdString(*effect.inserted));
    rewriting_ = false;
    if (edit->text().toStdString() != *effect.text) ShowModelText();
    ReportValue();
    if (effect.selection) {
        edit->setCursorPosition(
            static_cast<int>(PositionOfCharacter(edit->text(), effect.selection->start)));
    }
}

void TNumberField::PasteFrom(QClipboard::Mode mode) {
    Paste(QApplication::clipboard()->text(mode));
}

void TNumberField::stepBy(int steps) {
    model_.Step(steps);
    ShowModelText();
}

QValidator::State TNumberField::validate(QString& input, int&) const {
    // Typing and the undo history pass here; a paste has passed the model's rule already.
    return model_.Accepts(View(input.toUtf8())) ? QValidator::Acceptable : QValidator::Invalid;
}

void TNumberField::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled TNumberField::stepEnabled() const {
    // Always enabled: a step at a limit still limits and rewrites the text.
    return StepUpEnabled | StepDownEnabled;
}

void TNumberField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    // Keys without a printable character (arrows, Delete, Backspace, Tab) pass.
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    const form::Effect effect =
        window_.CharacterTyped(row_, View(text.toUtf8()), HeldWith(event), SelectionInCharacters());
    switch (effect.kind) {
        case form::Effect::Kind::toolkitDefault:
            QAbstractSpinBox::keyPressEvent(event);
            return;
        case form::Effect::Kind::passedOn:
            event->ignore();
            return;
        case form::Effect::Kind::applied:
            break;
    }
    if (effect.inserted) lineEdit()->insert(QString::fromStdString(*effect.inserted));
    event->accept();
}

void TNumberField::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    SelectOnEntry(FocusEntryOf(event->reason(), focusedBefore_));
    focusedBefore_ = true;
}

void TNumberField::focusOutEvent(QFocusEvent* event) {
    left_ = CurrentSelection();
    // A menu opened over the field leaves it the focus: nothing is rewritten or moved.
    if (event->reason() == Qt::PopupFocusReason) {
        QAbstractSpinBox::focusOutEvent(event);
        return;
    }
    if (model_.FocusLost()) ShowModelText();
    QAbstractSpinBox::focusOutEvent(event);
    lineEdit()->setCursorPosition(0);
}

void TNumberField::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's menu of a spin box, with its paste taken through the model's rule.
    const QPointer<QMenu> menu = lineEdit()->createStandardContextMenu();
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
        if (!IsPasteItem(action)) continue;
        action->disconnect(lineEdit());
        connect(action, &QAction::triggered, this, [this] { PasteFrom(QClipboard::Clipboard); });
    }
    menu->addSeparator();
    QAction* up = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "&Step up"));
    QAction* down = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "Step &down"));
    const QPointer<TNumberField> self = this;
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : mapToGlobal(QPoint(width() / 2, height() / 2));
    const QAction* chosen = menu->exec(at);
    if (self != nullptr && chosen == up) stepBy(1);
    if (self != nullptr && chosen == down) stepBy(-1);
    delete menu;
    event->accept();
}

void TNumberField::changeEvent(QEvent* event) {
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) lineEdit()->setFont(DigitFont(font()));
}

void TNumberField::ReportValue() {
    if (model_.ShownValue() == reportedValue_) return;
    reportedValue_ = model_.ShownValue();
    QAccessibleValueChangeEvent change(this, reportedValue_);
    QAccessible::updateAccessibility(&change);
}

form::TextSelection TNumberField::SelectionInCharacters() const {
    const QLineEdit* edit = lineEdit();
    const QString text = edit->text();
    const int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const int to = edit->hasSelectedText() ? edit->selectionEnd() : from;
    const std::size_t start = CharactersBefore(text, from);
    return {.start = start, .length = CharactersBefore(text, to) - start};
}

void TNumberField::Tell(const form::Feedback& feedback) {
    if (feedback.beep) QApplication::beep();
    if (feedback.tip.empty()) return;
    const QString tip =
        QString::fromUtf8(feedback.tip.data(), static_cast<qsizetype>(feedback.tip.size()));
    QToolTip::showText(mapToGlobal(QPoint(0, height())), tip, this);
}

TNumberField::Selection TNumberField::CurrentSelection() const {
    const QLineEdit* edit = lineEdit();
    if (!edit->hasSelectedText()) return {.cursor = edit->cursorPosition()};
    return {.whole = edit->selectedText() == edit->text(),
            .start = edit->selectionStart(),
            .length = edit->selectionLength(),
            .cursor = edit->cursorPosition()};
}

void TNumberField::Restore(const Selection& selection) {
    QLineEdit* edit = lineEdit();
    const int size = static_cast<int>(edit->text().size());
    if (selection.whole) {
        edit->selectAll();
        return;
    }
    // The text may have been rewritten on the way out: what is beyond its end now is not.
    const int start = std::min(selection.start, size);
    const int end = std::min(selection.start + selection.length, size);
    if (end > start) {
        // Selected from the end back when the caret stood at its start.
        if (selection.cursor == selection.start) {
            edit->setSelection(end, start - end);
        } else {
            edit->setSelection(start, end - start);
        }
        return;
    }
    edit->setCursorPosition(std::min(selection.cursor, size));
}

}  // namespace complexcalc::window
