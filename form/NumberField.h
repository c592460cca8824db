#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/FieldRange.h"
#include "platform/RegionalSettings.h"

namespace complexcalc::form {

// The state and rules of one numeric field, for any front-end: it holds the text the field
// shows (UTF-8) and its value, a real within the range. Every change of the text updates the
// value at once; the text itself is rewritten from the value only by a step and on focus
// loss, never while the user types. Lengths and positions count characters (code points).
// A front-end forwards its events here and shows Text() after each of them.
class NumberField {
  public:
    // Far above any real entry, so that a pasted megabyte never costs the window its speed.
    static constexpr std::size_t kMaxLength = 1000;
    // Every value whose text has at most this many characters shows whole in its field.
    static constexpr std::size_t kShownWhole = 7;

    NumberField(const FieldRange& range, const platform::NumberSeparators& separators);

    const std::string& Text() const noexcept { return text_; }
    double Value() const noexcept { return value_; }
    // The value with the field's decimals, as its text shows it once rewritten: what a screen
    // reader is told, where Value() may carry the noise of many steps in its last digits.
    double ShownValue() const;
    // The value rounded to the nearest integer, a half to the even neighbour.
    std::int32_t IntValue() const noexcept;
    const FieldRange& Range() const noexcept { return range_; }

    // What a typed character becomes in the text: digits and signs stay, ".", "," and the
    // regional separator become the regional separator in a real field; nothing for any
    // other character, or when the text with `selected` characters replaced would pass
    // kMaxLength. Keys that are no character (Backspace, Tab, arrows) are the front-end's.
    std::optional<std::string> Typed(std::string_view character, std::size_t selected) const;

    // Whether an edit that gives `text` is taken; a longer one is refused whole.
    bool Accepts(std::string_view text) const noexcept;

    // Replaces `length` characters from `start` with the pasted line of `pasted` (PastedLine),
    // unfiltered. The paste is refused, and nothing changes, when the text would then be no
    // number, so that a text shown is never one that the focus loss throws away, or when it
    // would pass kMaxLength. Returns the caret's place after the pasted line, or nullopt when
    // it was refused.
    std::optional<std::size_t> Paste(std::string_view pasted, std::size_t start,
                                     std::size_t length);

    // The line that Paste pastes of `pasted`, in the current separators.
    std::string_view PastedLineOf(std::string_view pasted) const noexcept;

    // The text is now `text`: a number limited to the range becomes the value; a text that
    // is no number keeps it.
    void TextChanged(std::string_view text);

    // Adds `steps` times the step to the value, limited to the range, and rewrites the text.
    void Step(int steps);

    // Rewrites the text from the value when the two differ, then reads the value back from
    // it. Returns whether the text was rewritten.
    bool FocusLost();

    // Reads and shows the text with these separators from now on. The text shown stays as it
    // is, so that a number being typed is never rewritten; the next step or focus loss writes
    // the value with the new separator.
    void UseSeparators(const platform::NumberSeparators& separators);

    // The widest texts of at most kShownWhole characters that the field can show, in the
    // current separators: one for each digit, every digit of the text that digit, as the
    // widest value's shape (a sign when the range has negative values, the whole digits of the
    // maximum, the decimals). A front-end sizes the field's font so that each shows whole.
    std::vector<std::string> WidestTexts() const;

  private:
    std::string TextOfValue() const;
    std::optional<double> Read(std::string_view text) const;

    FieldRange range_;
    platform::NumberSeparators separators_;
    double value_;
    std::string text_;
};

}  // namespace complexcalc::form
