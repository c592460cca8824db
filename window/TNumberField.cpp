#include "window/TNumberField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <string_view>

namespace complexcalc {

namespace {

std::string_view View(const QByteArray& utf8) {
    return {utf8.constData(), static_cast<std::size_t>(utf8.size())};
}

}  // namespace

TNumberField::TNumberField(QWidget* parent, const form::FieldRange& range,
                           const platform::NumberSeparators& separators)
    : QAbstractSpinBox(parent), model_(range, separators) {
    // One above the model's limit: the line edit cuts what passes its own limit, so an edit
    // that is too long must reach validate() whole enough for the model to refuse it.
    lineEdit()->setMaxLength(static_cast<int>(form::NumberField::kMaxLength) + 1);
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!rewriting_) model_.TextChanged(View(text.toUtf8()));
    });
    ShowModelText();
}

void TNumberField::SetSeparators(const platform::NumberSeparators& separators) {
    model_.SetSeparators(separators);
    ShowModelText();
}

void TNumberField::ShowModelText() {
    rewriting_ = true;
    lineEdit()->setText(QString::fromStdString(model_.Text()));
    rewriting_ = false;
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
    const QString text = event->text();
    const bool shortcut =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keys without a printable character (arrows, Delete, Backspace, Tab, shortcuts) pass.
    if (shortcut || text.isEmpty() || !text.at(0).isPrint()) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    const auto typed = model_.Typed(View(text.toUtf8()),
                                    static_cast<std::size_t>(lineEdit()->selectedText().size()));
    if (typed) lineEdit()->insert(QString::fromStdString(*typed));
    event->accept();
}

void TNumberField::focusOutEvent(QFocusEvent* event) {
    if (model_.FocusLost()) {
        rewriting_ = true;  // the model has read the value back already
        lineEdit()->setText(QString::fromStdString(model_.Text()));
        rewriting_ = false;
    }
    QAbstractSpinBox::focusOutEvent(event);
    lineEdit()->setCursorPosition(0);
}

}  // namespace complexcalc
