#include "TNumberField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <limits>

#include "NumberText.h"

namespace complexcalc {

TNumberField::TNumberField(QWidget* parent, double minimum, double maximum, int decimals,
                           double step, double initial)
    : QAbstractSpinBox(parent),
      value_(fieldtext::LimitToRange(initial, minimum, maximum)),
      minimum_(minimum),
      maximum_(maximum),
      decimals_(decimals),
      step_(step),
      decimal_(CurrentDecimalSeparator()) {
    // A pasted text is taken whole, however long; the grammar decides what it is worth.
    lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!rewriting_) ReadText(text);
    });
    ShowValue();
}

std::int32_t TNumberField::IntValue() const noexcept {
    return fieldtext::RoundHalfEvenToInt32(value_);
}

void TNumberField::SetSeparators(DecimalSeparator decimal, std::string thousands) {
    decimal_ = decimal;
    thousands_ = std::move(thousands);
    ShowValue();
}

QString TNumberField::TextOfValue() const {
    return QString::fromStdString(fieldtext::FormatFixed(value_, decimals_, decimal_));
}

void TNumberField::ShowValue() {
    rewriting_ = true;
    lineEdit()->setText(TextOfValue());
    rewriting_ = false;
    // A text wider than the box shows its leading digits, as an edit box does.
    if (!hasFocus()) lineEdit()->setCursorPosition(0);
}

void TNumberField::ReadText(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const auto number = fieldtext::ParseNumber(std::string_view(utf8.constData(), utf8.size()),
                                               decimal_, thousands_);
    if (number) value_ = fieldtext::LimitToRange(*number, minimum_, maximum_);
}

void TNumberField::stepBy(int steps) {
    // One rounding to double of the extended sum, as every other formula of the program.
    const long double sum = static_cast<long double>(value_) +
                            static_cast<long double>(steps) * static_cast<long double>(step_);
    value_ = fieldtext::LimitToRange(static_cast<double>(sum), minimum_, maximum_);
    ShowValue();
}

QValidator::State TNumberField::validate(QString&, int&) const {
    return QValidator::Acceptable;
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
    const QChar typed = text.at(0);
    if (text.size() == 1 && (typed.isDigit() && typed.unicode() < 128)) {
        QAbstractSpinBox::keyPressEvent(event);
    } else if (text.size() == 1 && (typed == u'+' || typed == u'-')) {
        QAbstractSpinBox::keyPressEvent(event);
    } else if (decimals_ > 0 &&
               (typed == u'.' || typed == u',' ||
                text ==
                    QString::fromUtf8(decimal_.data(), static_cast<qsizetype>(decimal_.size())))) {
        lineEdit()->insert(
            QString::fromUtf8(decimal_.data(), static_cast<qsizetype>(decimal_.size())));
    }
    event->accept();
}

void TNumberField::focusOutEvent(QFocusEvent* event) {
    const QString shown = TextOfValue();
    if (lineEdit()->text() != shown) {
        lineEdit()->setText(shown);  // read back through textChanged
    }
    QAbstractSpinBox::focusOutEvent(event);
    lineEdit()->setCursorPosition(0);
}

}  // namespace complexcalc
