#include "complex/FloatToStr.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "complex/ExtendedPrecision.h"
#include "complex/FloatToCharsInWorkingState.h"
#include "complex/X87WorkingState.h"

namespace complexcalc::complex {

namespace {

// 2.2204460493e-16 rounded to extended: the correction raised onto the fraction.
constexpr Extended kDelta = 0x8.00000000c4d485bp-55_ext;
constexpr Extended kWholeLimit = 1 - kDelta;             // a quotient above it has a whole digit
constexpr Extended kTenth = 0xc.ccccccccccccccdp-7_ext;  // 0.1 rounded to extended
constexpr Extended kScaleLimit = kTenth - kDelta;        // scale fractions up until they reach it
constexpr int kDigits = 15;
constexpr int kLowestPositionalExponent = -5;

// 0.5 / 10^r for r = 0 to 15, where 10^r is exact: folded at compile time with the same
// single rounding to extended that the x87 division gives.
constexpr auto kHalfUnits = [] {
    std::array<Extended, kDigits + 1> halves{};
    Extended power = 1;
    for (int r = 0; r <= kDigits; ++r) {
        halves[r] = Extended{0.5} / power;
        power *= 10;
    }
    return halves;
}();

// The largest double has 309 decimal digits before the point.
constexpr int kMaxQuotients = 310;

constexpr Extended kTwoTo63 = 0x1p63_ext;

// Truncation without changing the x87 control word (which truncl, frndint under a
// temporary rounding mode and a plain cast to int all do, at a high cost): at or above
// 2^63 an extended value is already whole, and below it adding 2^63 rounds to an integer.
Extended Whole(Extended y) noexcept {
    const Extended magnitude = y < 0 ? -y : y;
    if (!(magnitude < kTwoTo63)) return y;
    Extended whole = (magnitude + kTwoTo63) - kTwoTo63;
    if (whole > magnitude) whole -= 1;
    return y < 0 ? -whole : whole;
}

// Whole for 0 <= y < 2^63, with the adjustment as a conditional move rather than a branch.
Extended WholeOfSmall(Extended y) noexcept {
    const Extended nearest = (y + kTwoTo63) - kTwoTo63;
    return nearest > y ? nearest - 1 : nearest;
}

Extended Frac(Extended y) noexcept {
    return y - Whole(y);
}

// A small whole value is exact as a double, whose conversion to int needs no control word.
int Digit(Extended y) noexcept {
    return static_cast<int>(static_cast<double>(Whole(y)));
}

// The digit buffer: a guard digit followed by the digits produced so far.
class DigitBuffer {
  public:
    int size() const noexcept { return size_; }
    bool HasOnlyGuard() const noexcept { return size_ == 1; }
    int operator[](int i) const noexcept { return digits_[i]; }

    void Append(int value) noexcept {
        digits_[size_++] = 0;
        int i = size_ - 1;
        digits_[i] = value;
        while (digits_[i] >= 10 && i > 0) {
            digits_[i] -= 10;
            ++digits_[--i];
        }
    }

    void IncrementLast() noexcept {
        int i = size_ - 1;
        ++digits_[i];
        while (digits_[i] >= 10 && i > 0) {
            digits_[i] -= 10;
            ++digits_[--i];
        }
    }

  private:
    int digits_[kDigits + 2] = {0};
    int size_ = 1;
};

// The text is assembled in a buffer of known size, so that fortified copies check its bounds.
class TextWriter {
  public:
    void Put(char c) noexcept { text_[size_++] = c; }
    void Put(const char* text, std::size_t length) noexcept {
        std::memcpy(text_ + size_, text, length);
        size_ += length;
    }
    void PutDigit(int digit) noexcept { Put(static_cast<char>('0' + digit)); }
    std::size_t size() const noexcept { return size_; }
    bool EndsWith(const char* text, std::size_t length) const noexcept {
        return size_ >= length && std::memcmp(text_ + size_ - length, text, length) == 0;
    }
    bool Is(const char* text) const noexcept {
        return size_ == std::strlen(text) && EndsWith(text, size_);
    }
    void DropLast(std::size_t length) noexcept { size_ -= length; }
    void Clear() noexcept { size_ = 0; }
    std::size_t CopyTo(char* out) const noexcept {
        std::memcpy(out, text_, size_);
        return size_;
    }

  private:
    char text_[kFloatTextCapacity];
    std::size_t size_ = 0;
};

void TrimZerosAndSeparator(TextWriter& text, const DecimalSeparator& separator) noexcept {
    while (text.EndsWith("0", 1)) text.DropLast(1);
    if (text.EndsWith(separator.data(), separator.size())) text.DropLast(separator.size());
}

std::size_t CopyLiteral(const char* literal, char* out) noexcept {
    std::size_t length = std::strlen(literal);
    std::memcpy(out, literal, length);
    return length;
}

}  // namespace

namespace detail {

std::size_t FloatToCharsInWorkingState(double value, const DecimalSeparator& separator,
                                       char* out) noexcept {
    if (std::isnan(value)) return CopyLiteral("Nan", out);
    if (std::isinf(value)) return CopyLiteral(value > 0 ? "+Inf" : "-Inf", out);

    Extended d = fabs(Extended{value});
    DigitBuffer digits;
    int exponent = 0;
    int remaining = kDigits;

    if (d > kWholeLimit) {
        Extended quotients[kMaxQuotients];
        int count = 0;
        quotients[count++] = d;
        for (Extended q = d / 10; q > kWholeLimit; q /= 10) quotients[count++] = q;
        exponent = count - 1;

        Extended p = 0;
        int k = count - 1;
        for (; k >= 0 && remaining > 0; --k) {
            digits.Append(Digit(quotients[k] - p));
            --remaining;
            p = Whole(quotients[k]) * 10;
        }
        if (k >= 0) {
            if (Whole(quotients[k] - p) >= 5) digits.IncrementLast();
            remaining = -1;
        }
        d = Frac(d);
    }

    if (digits.HasOnlyGuard() && d != 0) {
        while (d < kScaleLimit) {
            d *= 10;
            --exponent;
        }
        --exponent;
    }

    if (remaining >= 0) {
        const Extended half = kHalfUnits[remaining];
        d = d + kDelta * d;
        if (d >= half) d = d + half;
        if (Whole(d) == 1) {
            digits.IncrementLast();
            d = Frac(d);
        }
        // d stays in [0, 10] here, so the whole part of d is the digit just appended.
        Extended whole = 0;
        for (int i = 0; i < remaining; ++i) {
            if (d > 1) d = d - whole;
            d = d * 10;
            whole = WholeOfSmall(d);
            digits.Append(static_cast<int>(static_cast<double>(whole)));
        }
    }

    int first = 1;  // index of the first digit shown: the guard is dropped while it is 0
    if (digits[0] != 0) {
        first = 0;
        ++exponent;
    }
    const int shown = digits.size() - first;
    const int fractionDigits = shown - 1;

    TextWriter text;
    if (std::signbit(value)) text.Put('-');
    if (exponent >= kLowestPositionalExponent && exponent <= fractionDigits) {
        if (exponent >= 0) {
            for (int i = 0; i <= exponent; ++i) text.PutDigit(digits[first + i]);
            text.Put(separator.data(), separator.size());
            for (int i = exponent + 1; i < shown; ++i) text.PutDigit(digits[first + i]);
        } else {
            text.Put('0');
            text.Put(separator.data(), separator.size());
            for (int i = 0; i < -exponent - 1; ++i) text.Put('0');
            for (int i = 0; i < shown; ++i) text.PutDigit(digits[first + i]);
        }
        TrimZerosAndSeparator(text, separator);
    } else {
        text.PutDigit(digits[first]);
        text.Put(separator.data(), separator.size());
        for (int i = 1; i < shown; ++i) text.PutDigit(digits[first + i]);
        TrimZerosAndSeparator(text, separator);
        text.Put('E');
        if (exponent < 0) text.Put('-');
        char exponentDigits[8];
        int n = 0;
        for (int e = exponent < 0 ? -exponent : exponent; e > 0 || n == 0; e /= 10) {
            exponentDigits[n++] = static_cast<char>('0' + e % 10);
        }
        while (n > 0) text.Put(exponentDigits[--n]);
    }

    if (text.Is("-0")) {
        text.Clear();
        text.Put('0');
    }
    return text.CopyTo(out);
}

}  // namespace detail

std::size_t FloatToChars(double value, const DecimalSeparator& separator, char* out) noexcept {
    const X87WorkingState workingState;
    return detail::FloatToCharsInWorkingState(value, separator, out);
}

std::string FloatToStr(double value, const DecimalSeparator& separator) {
    char buffer[kFloatTextCapacity];
    return std::string(buffer, FloatToChars(value, separator, buffer));
}

std::string FloatToStr(double value) {
    return FloatToStr(value, CurrentDecimalSeparator());
}

}  // namespace complexcalc::complex
