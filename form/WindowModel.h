#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/CopySources.h"
#include "form/Effect.h"
#include "form/KeyModifiers.h"
#include "form/NumberField.h"
#include "form/StepKey.h"
#include "form/TextSelection.h"
#include "form/WheelNotches.h"
#include "platform/RegionalSettings.h"

namespace complexcalc::form {

// What a press of a button shows: the line in the result label of row `row` of the layout,
// which a screen reader is told too.
struct ShownLine {
    std::size_t row = 0;
    std::string line{};
};

// The whole calculator window without a toolkit: the field models and the result lines by row
// of the layout table (kControls), and the selected operation. It answers every rule that the
// front-ends share; a front-end keeps a map from rows to its own controls, forwards each event
// here and shows what the model holds.
class WindowModel {
  public:
    explicit WindowModel(const platform::NumberSeparators& separators);

    // The field of row `row`, or of the control `name`; std::out_of_range when it is none.
    NumberField& Field(std::size_t row);
    const NumberField& Field(std::size_t row) const;
    NumberField& Field(std::string_view name);
    const NumberField& Field(std::string_view name) const;

    // The index of the operation selected in cmbOp: 0 "+", 1 "-", 2 "*", 3 "/".
    int Operation() const noexcept { return operation_; }
    // The list's selection; an index outside the list leaves it as it is, as the list can't
    // be cleared.
    void SelectOperation(int index) noexcept;

    // The caption of the result label of row `row`: empty until a press of its button succeeds.
    const std::string& Line(std::size_t row) const;

    // The click event raised by the button of row `row`: the command the row names reads the
    // fields' values (the integer fields rounded half to even) and the operation, and the line
    // goes into the row's result label.
    // An arithmetic error propagates to the event's guard and leaves every line unchanged.
    ShownLine Press(std::size_t row);

    // A press of the button of row `row` by any means: the mouse, the keyboard, a screen
    // reader's action, another program's message. The row to press, none while the error
    // dialog is open, when the window takes no input.
    Effect PressRequested(std::size_t row) const;

    // What Ctrl+C or "Копировать" copies for a panel's button or its result label: the line.
    const std::string& CopiedLine(std::size_t row) const;
    // What "Копировать" in a result label's menu copies: the part of the line the user selected,
    // or the whole line when nothing is.
    std::string CopiedFrom(std::size_t row, std::string_view selected) const;

    // Ctrl+C: the selection the user sees, the latest first: a result line's selected since the
    // focus last moved, then the focused control's; without one, on a panel's button, its line.
    // The toolkit's, which copies nothing, where none of these is.
    Effect CopyRequested(const CopySources& sources) const;

    // A fresh press of Return or Enter in the control of row `row`, a field, the closed list or
    // a button: the row of its panel's button, whose click event it raises, after a field's
    // text is rewritten from its value as on a focus loss, so that the command reads what the
    // field then shows. nullopt for a key's repeat, which raises nothing, and for a control of
    // no panel.
    std::optional<std::size_t> EnterPressed(std::size_t row, bool repeat);

    // A paste of `clipboard` over `selected` in the field of row `row`, by any way to paste:
    // the field's text with its pasted line and the caret after it, or, when the field refuses
    // it, its text and selection kept and the user told (kPasteRefused).
    Effect Pasted(std::size_t row, std::string_view clipboard, TextSelection selected);

    // A key bringing the printable `character` with `held` in the field of row `row` over
    // `selected`: the character the field's filter makes of it to replace the selection, nothing
    // for one it ignores, passed on when it is no typing (Alt), the toolkit's for a shortcut.
    Effect CharacterTyped(std::size_t row, std::string_view character, const KeyModifiers& held,
                          TextSelection selected);

    // A step key in the focused field of row `row`: its steps, limited to the range, and the
    // text rewritten.
    void StepKeyPressed(std::size_t row, StepKey key);

    // The wheel turned by `delta` units over the control of row `row`, focused or not: each
    // whole notch away from the user steps a field up by one step, and picks the previous
    // operation in the closed list; towards the user, down and the next. Returns the notches,
    // 0 while the deltas still add up to less than one.
    int Wheel(std::size_t row, int delta);

    // New regional separators: the number texts of the core and the fields read and write with
    // them from now on. No text shown is rewritten, neither a field's nor a result line.
    void SettingsChanged(const platform::NumberSeparators& separators);
    const platform::NumberSeparators& Separators() const noexcept { return separators_; }

  private:
    template <typename Fields>
    static auto& FieldIn(Fields& fields, std::size_t row);
    std::size_t ResultRowOf(std::size_t row) const;

    platform::NumberSeparators separators_;
    std::vector<std::optional<NumberField>> fields_;  // by row; empty for other controls
    std::vector<std::string> lines_;                  // by row; used by the result labels
    int operation_ = 0;
    WheelNotches wheel_;
};

}  // namespace complexcalc::form
