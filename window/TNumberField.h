#pragma once

#include <QAbstractSpinBox>
#include <QClipboard>
#include <cstdint>

#include "form/Effect.h"
#include "form/FocusEntry.h"
#include "form/NumberField.h"
#include "form/TextSelection.h"
#include "form/WindowModel.h"

namespace complexcalc::window {

// A numeric field for reals (decimals > 0) and integers (decimals == 0): a Qt spin box that
// forwards its key, text, paste, step and focus events to the window model and its field model
// of the field's row, and shows its text and the effects the model answers with. Qt's own
// validation and fix-up are replaced by the model's, so that only its rules apply. Its value, range
// and step are properties, which is where accessibility reads them.
class TNumberField : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(double value READ ShownValue)
    Q_PROPERTY(double minimum READ Minimum CONSTANT)
    Q_PROPERTY(double maximum READ Maximum CONSTANT)
    Q_PROPERTY(double stepSize READ Step CONSTANT)

  public:
    TNumberField(QWidget* parent, form::WindowModel& window, std::size_t row);

    double Value() const noexcept { return model_.Value(); }
    // What a screen reader is given: the value with the field's decimals.
    double ShownValue() const { return model_.ShownValue(); }
    // The value rounded half to even, for integer fields.
    std::int32_t IntValue() const noexcept { return model_.IntValue(); }

    double Minimum() const noexcept { return model_.Range().minimum; }
    double Maximum() const noexcept { return model_.Range().maximum; }
    int Decimals() const noexcept { return model_.Range().decimals; }
    double Step() const noexcept { return model_.Range().step; }

    // Shows the model's text, after the window model has rewritten it.
    void ShowModelText();
    // Selects what the form selects as the focus comes in by `entry`.
    void SelectOnEntry(form::FocusEntry entry);
    // Pastes `pasted` over the selection, or at the caret, as the model pastes it.
    void Paste(const QString& pasted);
    void PasteFrom(QClipboard::Mode mode);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

  protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The selection or caret the text had when the focus last went.
    struct Selection {
        bool whole = false;
        int start = 0;
        int length = 0;
        int cursor = 0;
    };

    // Tells accessibility when the value differs from the one it was last told.
    void ReportValue();
    Selection CurrentSelection() const;
    // The selection or caret now, in characters.
    form::TextSelection SelectionInCharacters() const;
    // The beep and the tip of an input the model refused.
    void Tell(const form::Feedback& feedback);
    void Restore(const Selection& selection);

    form::WindowModel& window_;
    std::size_t row_;
    form::NumberField& model_;
    bool rewriting_ = false;
    double reportedValue_;
    bool focusedBefore_ = false;
    Selection left_;
};

}  // namespace complexcalc::window
