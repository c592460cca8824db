#pragma once

#include <cstddef>
#include <string_view>

namespace complexcalc::complex {

// One character used as the decimal separator, held as its UTF-8 text (one to four
// bytes) so that a locale whose separator is not ASCII still shows correctly.
class DecimalSeparator {
  public:
    // The full stop.
    constexpr DecimalSeparator() noexcept : bytes_{'.', 0, 0, 0}, size_(1) {}

    // The first UTF-8 character of `text`; a full stop when `text` is empty. A malformed
    // or truncated sequence keeps only its first byte.
    explicit DecimalSeparator(std::string_view text) noexcept;

    constexpr std::string_view text() const noexcept { return {bytes_, size_}; }
    constexpr std::size_t size() const noexcept { return size_; }
    constexpr const char* data() const noexcept { return bytes_; }

    friend constexpr bool operator==(const DecimalSeparator& a,
                                     const DecimalSeparator& b) noexcept {
        return a.text() == b.text();
    }

  private:
    char bytes_[4];
    std::size_t size_;
};

// The process-wide separator that number texts and numeric fields use; "." until set.
DecimalSeparator CurrentDecimalSeparator() noexcept;
void SetCurrentDecimalSeparator(DecimalSeparator separator) noexcept;

}  // namespace complexcalc::complex
