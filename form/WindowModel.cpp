/*
 * Holds the window's state by layout row: a field model for each field row, a line for each row,
 * the operation index and the wheel's remainder. Each forwarded event becomes either a change to
 * that state or an Effect for the front-end. RowAt checks a row against kControls and throws
 * std::out_of_range. The row's kind then decides what the event may do.
 */
#include "form/WindowModel.h"

#include <iterator>
#include <stdexcept>
#include <string>

#include "complex/DecimalSeparator.h"
#include "form/Commands.h"
#include "form/ErrorReport.h"
#include "form/Layout.h"
#include "form/Typing.h"

namespace complexcalc::form {

namespace {

bool IsField(const ControlRow& row) noexcept {
    return row.kind == ControlKind::realField || row.kind == ControlKind::integerField;
}

const ControlRow& RowAt(std::size_t row) {
    if (row >= std::size(kControls)) throw std::out_of_range("no such row of the layout");
    return kControls[row];
}

}  // namespace

WindowModel::WindowModel(const platform::NumberSeparators& separators)
    : separators_(separators), fields_(std::size(kControls)), lines_(std::size(kControls)) {
    for (std::size_t row = 0; row < std::size(kControls); ++row) {
        // Only the two field kinds get a model. Every other row keeps an empty optional, which
        // FieldIn reports as no field.
        if (IsField(kControls[row])) fields_[row].emplace(kControls[row].range, separators);
    }
}

// One template serves both overloads of Field: Fields deduces as const or not, and auto& keeps
// that constness in the result.
template <typename Fields>
auto& WindowModel::FieldIn(Fields& fields, std::size_t row) {
    // Called only for its range check, before fields is indexed.
    RowAt(row);
    if (!fields[row]) throw std::out_of_range(std::string(kControls[row].name) + " is no field");
    return *fields[row];
}

NumberField& WindowModel::Field(std::size_t row) {
    return FieldIn(fields_, row);
}

const NumberField& WindowModel::Field(std::size_t row) const {
    return FieldIn(fields_, row);
}

NumberField& WindowModel::Field(std::string_view name) {
    return Field(RowOf(name));
}

const NumberField& WindowModel::Field(std::string_view name) const {
    return Field(RowOf(name));
}

void WindowModel::SelectOperation(int index) noexcept {
    // The count comes from the list's items in the layout, so a negative index, or one past the
    // last item, is ignored.
    const int count = static_cast<int>(kControls[RowOf("cmbOp")].items.size());
    if (index >= 0 && index < count) operation_ = index;
}

const std::string& WindowModel::Line(std::size_t row) const {
    // The kind check runs first, so kControls[row] is read only after RowAt has checked the range.
    if (RowAt(row).kind != ControlKind::resultLabel) {
        throw std::out_of_range(std::string(kControls[row].name) + " is no result label");
    }
    return lines_[row];
}

std::size_t WindowModel::ResultRowOf(std::size_t row) const {
    const ControlRow& control = RowAt(row);
    if (control.kind == ControlKind::resultLabel) return row;
    // A button maps to the result label its `shows` names.
    if (control.kind == ControlKind::button) return form::RowOf(control.shows);
    throw std::out_of_range(std::string(control.name) + " belongs to no result line");
}

ShownLine WindowModel::Press(std::size_t row) {
    const ControlRow& button = RowAt(row);
    std::string line;
    switch (button.onClick) {
        case Click::btnRes1Click:
            // The values are read at the moment of the press, so each field counts by its value
            // and not by any text not yet rewritten.
            line = btnRes1Click({.numAbs1 = Field("numAbs1").Value(),
                                 .numArg1 = Field("numArg1").Value(),
                                 .numAbs2 = Field("numAbs2").Value(),
                                 .numArg2 = Field("numArg2").Value(),
                                 .cmbOp = operation_});
            break;
        case Click::btnRes2Click:
            line = btnRes2Click({.numAbs3 = Field("numAbs3").Value(),
                                 .numArg3 = Field("numArg3").Value(),
                                 .numN = Field("numN").IntValue(),
                                 .numK = Field("numK").IntValue()});
            break;
        case Click::none:
            // A button without a command throws before any line is touched.
            throw std::out_of_range(std::string(button.name) + " runs no command");
    }
    const std::size_t result = ResultRowOf(row);
    // The line is stored under the result label's row, not the button's row.
    lines_[result] = line;
    // The line of every press, also when it is the same as before: the front-end shows it and
    // tells a screen reader of it again.
    return {.row = result, .line = std::move(line)};
}

Effect WindowModel::PressRequested(std::size_t row) const {
    // While the dialog is open, the default Effect names no row to press.
    if (ErrorDialogOpen()) return {};
    return {.press = row};
}

const std::string& WindowModel::CopiedLine(std::size_t row) const {
    return lines_[ResultRowOf(row)];
}

std::string WindowModel::CopiedFrom(std::size_t row, std::string_view selected) const {
    // A selected "1,5" copies just that; an empty selection copies the whole stored line.
    if (!selected.empty()) return std::string(selected);
    return CopiedLine(row);
}

Effect WindowModel::CopyRequested(const CopySources& sources) const {
    // The result line's selection comes first only while sources.line is set.
    if (sources.line && !sources.lineSelection.empty()) return {.copied = sources.lineSelection};
    if (!sources.focusedSelection.empty()) return {.copied = sources.focusedSelection};
    // RowAt throws for a focused row outside the layout.
    if (RowAt(sources.focused).kind == ControlKind::button) {
        const std::string& line = CopiedLine(sources.focused);
        // A panel that has shown no line yet copies nothing, and leaves the clipboard as it is.
        if (!line.empty()) return {.copied = line};
        return {};
    }
    return {.kind = Effect::Kind::toolkitDefault};
}

std::optional<std::size_t> WindowModel::EnterPressed(std::size_t row, bool repeat) {
    const std::optional<std::size_t> button = PanelButtonOf(row);
    // A repeat, or a control outside any panel, returns before the field is touched, so its text
    // stays as typed.
    if (repeat || !button) return std::nullopt;
    // Only a field row has a model to rewrite; for the list or a button this step is skipped.
    if (fields_[row]) fields_[row]->FocusLost();
    return button;
}

Effect WindowModel::Pasted(std::size_t row, std::string_view clipboard, TextSelection selected) {
    NumberField& field = Field(row);
    // Field throws std::out_of_range for a row that is no field, before any paste is tried.
    const std::optional<std::size_t> caret =
        field.Paste(clipboard, selected.start, selected.length);
    // On refusal, the incoming selection is returned unchanged, so the front-end keeps both the
    // text and the selection.
    if (!caret) return {.selection = selected, .feedback = kPasteRefused};
    // The new selection has length 0: a caret just after the pasted line.
    return {.text = field.Text(),
            .inserted = std::string(field.PastedLineOf(clipboard)),
            .selection = TextSelection{.start = *caret}};
}

Effect WindowModel::CharacterTyped(std::size_t row, std::string_view character,
                                   const KeyModifiers& held, TextSelection selected) {
    // The field is looked up before the modifiers are judged, so a row that is no field throws
    // even for a shortcut.
    const NumberField& field = Field(row);
    switch (TypingOf(held)) {
        case Typing::shortcut:
            return {.kind = Effect::Kind::toolkitDefault};
        case Typing::noTyping:
            return {.kind = Effect::Kind::passedOn};
        case Typing::types:
            break;
    }
    // Typed sees only the selection's length; which range is replaced stays with the front-end.
    return {.inserted = field.Typed(character, selected.length)};
}

void WindowModel::StepKeyPressed(std::size_t row, StepKey key) {
    Field(row).Step(StepsOf(key));
}

int WindowModel::Wheel(std::size_t row, int delta) {
    const ControlRow& control = RowAt(row);
    // Rows other than fields and the list return 0 before wheel_ is fed, so its remainder stays
    // untouched.
    if (!fields_[row] && control.kind != ControlKind::list) return 0;
    const int notches = wheel_.Add(row, delta);
    if (notches == 0) return 0;
    if (fields_[row]) {
        fields_[row]->Step(notches);
    } else {
        // The list neither wraps nor clears: past its ends it stays at the first or last item.
        const int last = static_cast<int>(control.items.size()) - 1;
        // A positive notch count moves to an earlier item. For example, operation 2 with 3 notches
        // gives -1, which is clamped to 0. Working in long long keeps the subtraction from
        // overflowing.
        const long long picked = static_cast<long long>(operation_) - notches;
        operation_ = static_cast<int>(picked < 0 ? 0 : picked > last ? last : picked);
    }
    return notches;
}

void WindowModel::SettingsChanged(const platform::NumberSeparators& separators) {
    separators_ = separators;
    // The core's separator is switched together with every field, so parsing and the result lines
    // agree from now on.
    complex::SetCurrentDecimalSeparator(separators.decimal);
    for (std::optional<NumberField>& field : fields_) {
        if (field) field->UseSeparators(separators);
    }
}

}  // namespace complexcalc::form
