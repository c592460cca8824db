/*
 * Builds a DecimalSeparator from the first UTF-8 character of a text, checking its lead byte and
 * continuation bytes, and keeps one process-wide separator that the getter and setter copy by
 * value.
 */
#include "complex/DecimalSeparator.h"

namespace complexcalc::complex {

namespace {

// Length of the UTF-8 sequence that starts with `lead`, or 1 for a byte that cannot start one.
std::size_t SequenceLength(unsigned char lead) noexcept {
    // Bytes below 0xC2 (ASCII, stray continuation bytes and the overlong leads 0xC0 and 0xC1) and
    // bytes from 0xF5 up are taken as one-byte characters.
    if (lead < 0xC2) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF5) return 4;
    return 1;
}

DecimalSeparator current;

}  // namespace

DecimalSeparator::DecimalSeparator(std::string_view text) noexcept : DecimalSeparator() {
    if (text.empty()) return;
    std::size_t length = SequenceLength(static_cast<unsigned char>(text[0]));
    // A sequence cut short by the end of the text, or one with a byte outside 10xxxxxx, keeps only
    // its lead byte.
    if (length > text.size()) length = 1;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            length = 1;
            break;
        }
    }
    // Bytes past the length are zeroed, so every byte of the array is set.
    for (std::size_t i = 0; i < 4; ++i) bytes_[i] = i < length ? text[i] : 0;
    size_ = length;
}

DecimalSeparator CurrentDecimalSeparator() noexcept {
    return current;
}

void SetCurrentDecimalSeparator(DecimalSeparator separator) noexcept {
    current = separator;
}

}  // namespace complexcalc::complex
