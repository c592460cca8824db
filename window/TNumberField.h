#pragma once

#include <QAbstractSpinBox>
#include <cstdint>
#include <string>

#include "DecimalSeparator.h"

namespace complexcalc {

// A numeric field for reals (decimals > 0) and integers (decimals == 0). It holds a value
// within [minimum, maximum] that every change of the text updates at once; the text itself
// is rewritten only by the arrows and when the field loses the focus. Qt's own validation
// and fix-up are disabled so that only these rules apply.
class TNumberField : public QAbstractSpinBox {
    Q_OBJECT

  public:
    TNumberField(QWidget* parent, double minimum, double maximum, int decimals, double step,
                 double initial);

    double Value() const noexcept { return value_; }
    // The value rounded half to even, for integer fields.
    std::int32_t IntValue() const noexcept;

    double Minimum() const noexcept { return minimum_; }
    double Maximum() const noexcept { return maximum_; }
    int Decimals() const noexcept { return decimals_; }
    double Step() const noexcept { return step_; }

    // The separators the text is read and shown with; the text is shown again with them.
    void SetSeparators(DecimalSeparator decimal, std::string thousands);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

  protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QString TextOfValue() const;
    void ShowValue();
    void ReadText(const QString& text);

    double value_;
    double minimum_;
    double maximum_;
    int decimals_;
    double step_;
    DecimalSeparator decimal_;
    std::string thousands_;
    bool rewriting_ = false;
};

}  // namespace complexcalc
