#include "window/TNumberField.h"

#include <QAccessible>
#include <QKeyEvent>
#include <string_view>

#include "window/DigitFont.h"
#include "window/TFieldEdit.h"
#include "window/TFieldStyle.h"

namespace complexcalc::window {

namespace {

std::string_view View(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

// A key that brings a printable character types it, whatever is held with it: Alt, AltGr (Ctrl
// with Alt on Windows, a level shift on X11) or Meta. Ctrl alone, with or without Shift, makes
// a shortcut of it, as Qt's own text boxes take it.
bool TypesCharacter(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    const Qt::KeyboardModifiers held =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return held != Qt::ControlModifier;
}

}  // namespace

TNumberField::TNumberField(QWidget* parent, form::NumberField& model)
    : QAbstractSpinBox(parent), model_(model), reportedValue_(model_.Value()) {
    setStyle(TFieldStyle::Instance());
    setLineEdit(new TFieldEdit(this));
    lineEdit()->setFont(DigitFont(font()));
    // One above the model's limit: the line edit cuts what passes its own limit, so an edit
    // that is too long must reach validate() whole enough for the model to refuse it.
    lineEdit()->setMaxLength(static_cast<int>(form::NumberField::kMaxLength) + 1);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (rewriting_) return;
        model_.TextChanged(View(text.toUtf8()));
        ReportValue();
    });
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

void TNumberField::stepBy(int steps) {
    model_.Step(steps);
    ShowModelText();
}

QValidator::State TNumberField::validate(QString& input, int&) const {
    // Every way text gets in (typing, Ctrl+V, the context menu, a drop) passes here.
    return model_.Accepts(View(input.toUtf8())) ? QValidator::Acceptable : QValidator::Invalid;
}

void TNumberField::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled TNumberField::stepEnabled() const {
    // Always enabled: a step at a limit still limits and rewrites the text.
    return StepUpEnabled | StepDownEnabled;
}

void TNumberField::keyPressEvent(QKeyEvent* event) {
    // Keys without a printable character (arrows, Delete, Backspace, Tab, shortcuts) pass.
    if (!TypesCharacter(event)) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    const auto typed = model_.Typed(View(event->text().toUtf8()),
                                    static_cast<std::size_t>(lineEdit()->selectedText().size()));
    if (typed) lineEdit()->insert(QString::fromStdString(*typed));
    event->accept();
}

void TNumberField::focusOutEvent(QFocusEvent* event) {
    if (model_.FocusLost()) ShowModelText();
    QAbstractSpinBox::focusOutEvent(event);
    lineEdit()->setCursorPosition(0);
}

void TNumberField::changeEvent(QEvent* event) {
    QAbstractSpinBox::changeEvent(event);
    if (event->type() == QEvent::FontChange) lineEdit()->setFont(DigitFont(font()));
}

void TNumberField::ReportValue() {
    if (model_.Value() == reportedValue_) return;
    reportedValue_ = model_.Value();
    QAccessibleValueChangeEvent change(this, reportedValue_);
    QAccessible::updateAccessibility(&change);
}

}  // namespace complexcalc::window
