#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form/FieldRange.h"
#include "platform/RegionalSettings.h"

namespace complexcalc::form {

// The state and rules of one numeric field, for any front-end: it holds the text the field
// shows (UTF-8) and its value, a real within the range. Every change of the text updates the
// value at once; the text itself is rewritten from the value only by a step, on focus loss
// and with new separators. Lengths and positions count characters (code points).
// A front-end forwards its events here and shows Text() after each of them.
class NumberField {
  public:
    // Far above any real entry, so that a pasted megabyte never costs the window its speed.
    static constexpr std::size_t kMaxLength = 1000;

    NumberField(const FieldRange& range, const platform::NumberSeparators& separators);

    const std::string& Text() const noexcept { return text_; }
    double Value() const noexcept { return value_; }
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

    // Replaces `length` characters from `start` with `pasted`, unfiltered, unless the result
    // would pass kMaxLength: then nothing changes and the result is false.
    bool Paste(std::string_view pasted, std::size_t start, std::size_t length);

    // The text is now `text`: a number limited to the range becomes the value; a text that
    // is no number keeps it.
    void TextChanged(std::string_view text);

    // Adds `steps` times the step to the value, limited to the range, and rewrites the text.
    void Step(int steps);

    // Rewrites the text from the value when the two differ, then reads the value back from
    // it. Returns whether the text was rewritten.
    bool FocusLost();

    // Reads and shows the text with these separators from now on; the text is rewritten.
    void SetSeparators(const platform::NumberSeparators& separators);

  private:
    std::string TextOfValue() const;
    std::optional<double> Read(std::string_view text) const;

    FieldRange range_;
    platform::NumberSeparators separators_;
    double value_;
    std::string text_;
};

}  // namespace complexcalc::form
