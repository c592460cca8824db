#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

#include "form/FieldRange.h"
#include "form/NumberField.h"
#include "platform/RegionalSettings.h"

namespace complexcalc {

// A numeric field for reals (decimals > 0) and integers (decimals == 0): a Qt spin box that
// forwards its key, text, step and focus events to the field model and shows its text. Qt's
// own validation and fix-up are replaced by the model's, so that only its rules apply.
class TNumberField : public QAbstractSpinBox {
    Q_OBJECT

  public:
    TNumberField(QWidget* parent, const form::FieldRange& range,
                 const platform::NumberSeparators& separators);

    double Value() const noexcept { return model_.Value(); }
    // The value rounded half to even, for integer fields.
    std::int32_t IntValue() const noexcept { return model_.IntValue(); }

    double Minimum() const noexcept { return model_.Range().minimum; }
    double Maximum() const noexcept { return model_.Range().maximum; }
    int Decimals() const noexcept { return model_.Range().decimals; }
    double Step() const noexcept { return model_.Range().step; }

    // The separators the text is read and shown with; the text is shown again with them.
    void SetSeparators(const platform::NumberSeparators& separators);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

  protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void ShowModelText();

    form::NumberField model_;
    bool rewriting_ = false;
};

}  // namespace complexcalc
