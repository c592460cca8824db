/*
 * Keeps a numeric field's text and value in step. Edits and pastes change the text, and the value
 * follows whenever the text reads as a number. Step and FocusLost instead rewrite the text from
 * the value. Read parses with the current separators and limits to the range, and TextOfValue
 * formats with the range's decimals.
 */
#include "form/NumberField.h"

#include <algorithm>
#include <cmath>

#include "complex/X87WorkingState.h"

#include "form/NumberText.h"
#include "form/PastedLine.h"
#include "form/Utf.h"

namespace complexcalc::form {

NumberField::NumberField(const FieldRange& range, const platform::NumberSeparators& separators)
    : range_(range),
      separators_(separators),
      value_(LimitToRange(range.initial, range.minimum, range.maximum)),
      text_(TextOfValue()) {}

std::int32_t NumberField::IntValue() const noexcept {
    return RoundHalfEvenToInt32(value_);
}

std::optional<std::string> NumberField::Typed(std::string_view character,
                                              std::size_t selected) const {
    std::string_view becomes;
    // Only single ASCII digits and signs pass as they are; an integer field, with 0 decimals,
    // refuses any separator.
    if (character.size() == 1 && ((character[0] >= '0' && character[0] <= '9') ||
                                  character[0] == '+' || character[0] == '-')) {
        becomes = character;
    } else if (range_.decimals > 0 &&
               (character == "." || character == "," || character == separators_.decimal.text())) {
        becomes = separators_.decimal.text();
    } else {
        return std::nullopt;
    }
    // selected is capped at the text's length. With 1000 characters and 1 selected, kept is 999
    // and the character passes; with none selected it would make 1001 and is refused.
    const std::size_t kept = CharacterCount(text_) - std::min(selected, CharacterCount(text_));
    if (kept + 1 > kMaxLength) return std::nullopt;
    return std::string(becomes);
}

bool NumberField::Accepts(std::string_view text) const noexcept {
    return CharacterCount(text) <= kMaxLength;
}

std::string_view NumberField::PastedLineOf(std::string_view pasted) const noexcept {
    return PastedLine(pasted, separators_.decimal);
}

std::optional<std::size_t> NumberField::Paste(std::string_view pasted, std::size_t start,
                                              std::size_t length) {
    const std::string_view line = PastedLineOf(pasted);
    // start and length count characters; they become byte offsets into the UTF-8 text before the
    // splice.
    const std::size_t from = ByteOffsetOf(text_, start);
    const std::size_t to = ByteOffsetOf(text_, start + length);
    std::string edited = text_.substr(0, from);
    edited += line;
    edited += std::string_view(text_).substr(to);
    // Both checks run on the edited copy, so a refused paste leaves text_ and value_ as they were.
    if (!Accepts(edited) || !Read(edited)) return std::nullopt;
    TextChanged(edited);
    // The caret goes after the pasted line: the characters before the splice plus those of the
    // line.
    return CharacterCount(text_.substr(0, from)) + CharacterCount(line);
}

void NumberField::TextChanged(std::string_view text) {
    text_ = text;
    // A text that does not parse keeps the previous value.
    if (const std::optional<double> number = Read(text_)) value_ = *number;
}

void NumberField::Step(int steps) {
    // One rounding to double of the extended sum, as every other formula of the program, in
    // the working precision whatever the caller's control word.
    const complex::X87WorkingState workingState;
    using complex::Extended;
    // steps is converted to Extended before the multiplication, so no int product can overflow;
    // the sum is then rounded to double once and limited.
    const Extended sum = Extended{value_} + static_cast<Extended>(steps) * Extended{range_.step};
    value_ = LimitToRange(static_cast<double>(sum), range_.minimum, range_.maximum);
    text_ = TextOfValue();
}

bool NumberField::FocusLost() {
    std::string shown = TextOfValue();
    // Reading the formatted text back makes value_ the rounded value that the field now shows.
    if (shown == text_) return false;
    TextChanged(shown);
    return true;
}

void NumberField::UseSeparators(const platform::NumberSeparators& separators) {
    separators_ = separators;
}

std::vector<std::string> NumberField::WidestTexts() const {
    const bool sign = range_.minimum < 0;
    const std::size_t decimals = static_cast<std::size_t>(range_.decimals);
    const std::size_t separator = decimals > 0 ? 1 : 0;  // the separator is one character
    const double largest = std::max(std::fabs(range_.minimum), std::fabs(range_.maximum));
    std::size_t whole = 1;
    // Range −1000 to 1000 with 2 decimals gives 4 whole digits here. With the sign, the separator
    // and 2 decimals taking 4, room is 3, so the texts are "-000" + separator + "00" up to "-999"
    // + separator + "99".
    for (double power = 10; power <= largest; power *= 10) ++whole;
    const std::size_t taken = (sign ? 1 : 0) + separator + decimals;
    // One whole digit is kept even when the sign, the separator and the decimals alone reach
    // kShownWhole.
    const std::size_t room = taken < kShownWhole ? kShownWhole - taken : 1;
    whole = std::max<std::size_t>(1, std::min(whole, room));

    std::vector<std::string> texts;
    for (char digit = '0'; digit <= '9'; ++digit) {
        std::string text = sign ? "-" : "";
        text.append(whole, digit);
        if (decimals > 0) {
            text += separators_.decimal.text();
            text.append(decimals, digit);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

double NumberField::ShownValue() const {
    // The value taken back from its own formatted text; the unrounded value when that text does
    // not read.
    return Read(TextOfValue()).value_or(value_);
}

std::string NumberField::TextOfValue() const {
    return FormatFixed(value_, range_.decimals, separators_.decimal);
}

std::optional<double> NumberField::Read(std::string_view text) const {
    const std::optional<double> number =
        ParseNumber(text, separators_.decimal, separators_.thousands);
    if (!number) return std::nullopt;
    // A number outside the range is taken at its limit rather than refused.
    return LimitToRange(*number, range_.minimum, range_.maximum);
}

}  // namespace complexcalc::form
