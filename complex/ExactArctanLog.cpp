#include "complex/ExactArctanLog.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "complex/Extended.h"

namespace complexcalc::complex::detail {

namespace {

// A non-negative fixed-point number: n = words + 1 words of 32 bits, least significant
// first, the last one before the point. Every operation but the exact ones truncates, by
// less than one unit of the last word, 2^-(32 words).
using Fixed = std::vector<std::uint32_t>;

Fixed Whole(int n, std::uint32_t value) {
    Fixed a(n, 0);
    a[n - 1] = value;
    return a;
}

bool IsZero(const Fixed& a) {
    for (const std::uint32_t word : a) {
        if (word != 0) return false;
    }
    return true;
}

// a < b, for a of as many words as b or one more.
bool Less(const Fixed& a, const Fixed& b) {
    for (std::size_t i = a.size(); i-- > 0;) {
        const std::uint32_t bi = i < b.size() ? b[i] : 0;
        if (a[i] != bi) return a[i] < bi;
    }
    return false;
}

void AddTo(Fixed& a, const Fixed& b) {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        carry += std::uint64_t{a[i]} + b[i];
        a[i] = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
}

// a - b, for a >= b, a of as many words as b or one more.
void SubtractFrom(Fixed& a, const Fixed& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t bi = i < b.size() ? b[i] : 0;
        const std::uint64_t difference = std::uint64_t{a[i]} - bi - borrow;
        a[i] = static_cast<std::uint32_t>(difference);
        borrow = difference >> 63;
    }
}

// Exact, while the product stays below 2^32.
void MultiplyBySmall(Fixed& a, std::uint32_t m) {
    std::uint64_t carry = 0;
    for (std::uint32_t& word : a) {
        carry += std::uint64_t{word} * m;
        word = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
}

void DivideBySmall(Fixed& a, std::uint32_t d) {
    std::uint64_t rest = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const std::uint64_t t = rest << 32 | a[i];
        a[i] = static_cast<std::uint32_t>(t / d);
        rest = t % d;
    }
}

Fixed Multiply(const Fixed& a, const Fixed& b) {
    const std::size_t n = a.size();
    std::vector<std::uint32_t> product(2 * n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < n; ++j) {
            carry += std::uint64_t{a[i]} * b[j] + product[i + j];
            product[i + j] = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        product[i + n] = static_cast<std::uint32_t>(carry);
    }
    // The words of the product from the point of the factors' units on.
    return Fixed(product.begin() + static_cast<std::ptrdiff_t>(n - 1),
                 product.begin() + static_cast<std::ptrdiff_t>(2 * n - 1));
}

bool Bit(const Fixed& a, int index) {
    return (a[static_cast<std::size_t>(index / 32)] >> (index % 32) & 1) != 0;
}

void SetBit(Fixed& a, int index) {
    a[static_cast<std::size_t>(index / 32)] |= std::uint32_t{1} << (index % 32);
}

// a / b, one bit of the quotient at a time, for a quotient below 2^32.
Fixed Divide(const Fixed& a, const Fixed& b) {
    const int n = static_cast<int>(a.size());
    const int fractionBits = 32 * (n - 1);
    Fixed quotient(a.size(), 0), rest(a.size() + 1, 0);
    for (int index = 32 * n + fractionBits - 1; index >= 0; --index) {
        // rest = 2 rest + the next bit of a 2^fractionBits.
        std::uint32_t in = index >= fractionBits && Bit(a, index - fractionBits) ? 1 : 0;
        for (std::uint32_t& word : rest) {
            const std::uint32_t out = word >> 31;
            word = word << 1 | in;
            in = out;
        }
        if (!Less(rest, b)) {
            SubtractFrom(rest, b);
            if (index < 32 * n) SetBit(quotient, index);
        }
    }
    return quotient;
}

struct Significand {
    std::uint64_t bits;  // from 2^63 up
    int exponent;        // the value is bits 2^(exponent - 64)
};

Significand SplitLongDouble(Extended v) {
    int exponent;
    const Extended m = frexp(v, &exponent);
    return {static_cast<std::uint64_t>(ldexp(m, 64)), exponent};
}

// v exactly, for 0 < v < 2^32 with no bit below the last word.
Fixed FromLongDouble(Extended v, int n) {
    const Significand s = SplitLongDouble(v);
    Fixed a(static_cast<std::size_t>(n), 0);
    const int shift = s.exponent - 64 + 32 * (n - 1);
    for (int i = 0; i < 64; ++i) {
        if ((s.bits >> i & 1) != 0) SetBit(a, shift + i);
    }
    return a;
}

// 1 / a for a > 1, the dividend's bits against the 64 of a's significand.
Fixed Reciprocal(Extended a, int n) {
    const Significand s = SplitLongDouble(a);
    Fixed quotient(static_cast<std::size_t>(n), 0);
    // 1/a = 2^(64 - exponent) / bits.
    const int top = 64 - s.exponent + 32 * (n - 1);
    std::uint64_t rest = 0;
    for (int index = top; index >= 0; --index) {
        const bool carry = rest >> 63 != 0;
        rest = rest << 1 | (index == top ? 1 : 0);
        if (carry || rest >= s.bits) {
            rest -= s.bits;
            SetBit(quotient, index);
        }
    }
    return quotient;
}

// atan(1/q) = 1/q - 1/(3 q^3) + 1/(5 q^5) - ...
Fixed ArctanOfInverse(std::uint32_t q, int n) {
    Fixed power = Whole(n, 1), positive(static_cast<std::size_t>(n), 0), negative = positive;
    DivideBySmall(power, q);
    for (std::uint32_t k = 0; !IsZero(power); ++k) {
        Fixed term = power;
        DivideBySmall(term, 2 * k + 1);
        AddTo(k % 2 == 0 ? positive : negative, term);
        DivideBySmall(power, q * q);
    }
    SubtractFrom(positive, negative);
    return positive;
}

// pi/2 = 8 atan(1/5) - 2 atan(1/239) (Machin).
Fixed HalfPi(int n) {
    Fixed a = ArctanOfInverse(5, n);
    MultiplyBySmall(a, 8);
    Fixed b = ArctanOfInverse(239, n);
    MultiplyBySmall(b, 2);
    SubtractFrom(a, b);
    return a;
}

// ln 2 = 2 atanh(1/3) = 2 (1/3 + 1/(3 3^3) + 1/(5 3^5) + ...).
Fixed Log2(int n) {
    Fixed power = Whole(n, 1), sum(static_cast<std::size_t>(n), 0);
    DivideBySmall(power, 3);
    for (std::uint32_t k = 0; !IsZero(power); ++k) {
        Fixed term = power;
        DivideBySmall(term, 2 * k + 1);
        AddTo(sum, term);
        DivideBySmall(power, 9);
    }
    MultiplyBySmall(sum, 2);
    return sum;
}

// A bound on the error of every value below, in units of the last word, for up to 192
// words (6144 bits). Atan: 1/a or a, u^2 and 1 + u^2 err by at most 3 units,
// the quotients u^2/(1 + u^2) and u/(1 + u^2) by 7, and each of the at most 6200 terms of
// Euler's series, whose ratio is below 1/2, by 18: 112,000 units with the rest of the series,
// and pi/2 adds under 25,000. Log: its atanh series errs by under 6,000 units, and e ln 2 by
// |e| (below 16447) times 8,400. Every one of them is far below 2^32 - 1.
constexpr std::uint32_t kErrorUnits = 0xFFFFFFFF;

// Whether the `count` lowest bits of a (or of its complement), as a whole number, exceed
// `bound`, for count above 32.
bool LowBitsExceed(const Fixed& a, int count, std::uint32_t bound, bool complement) {
    const std::uint32_t flip = complement ? 0xFFFFFFFF : 0;
    for (int word = 1; 32 * word < count; ++word) {
        std::uint32_t bits = a[static_cast<std::size_t>(word)] ^ flip;
        const int above = count - 32 * word;
        if (above < 32) bits &= (std::uint32_t{1} << above) - 1;
        if (bits != 0) return true;
    }
    return (a[0] ^ flip) > bound;
}

// a (not zero, above 2^-(32 words - 140)), rounded to the 64-bit significand, to nearest,
// when every value within kErrorUnits of it rounds alike.
bool RoundToNearest(const Fixed& a, Extended& result) {
    int top = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != 0) {
            top = static_cast<int>(32 * i) + 31 - std::countl_zero(a[i]);
            break;
        }
    }
    const int last = top - 63;  // the index of the significand's last bit
    std::uint64_t significand = 0;
    for (int i = 63; i >= 0; --i) significand = significand << 1 | (Bit(a, last + i) ? 1 : 0);
    // The distance to the midpoint, from the bits below the rounding bit.
    const bool up = Bit(a, last - 1);
    const bool certain = up ? LowBitsExceed(a, last - 1, kErrorUnits, false)
                            : LowBitsExceed(a, last - 1, kErrorUnits - 1, true);
    const Extended rounded = static_cast<Extended>(significand) + (up ? 1 : 0);
    result = ldexp(rounded, last - 32 * (static_cast<int>(a.size()) - 1));
    return certain;
}

constexpr Extended kSqrtHalf = 0xb.504f333f9de6484p-4_ext;

}  // namespace

bool ExactArctan(Extended a, int words, Extended& result) {
    const int n = words + 1;
    const bool inverted = a > 1;
    const Fixed u = inverted ? Reciprocal(a, n) : FromLongDouble(a, n);
    // Euler: atan(u) = sum of T_k, T_0 = u / (1 + u^2), T_k = T_(k-1) y 2k / (2k + 1) with
    // y = u^2 / (1 + u^2) <= 1/2.
    const Fixed square = Multiply(u, u);
    Fixed denominator = square;
    AddTo(denominator, Whole(n, 1));
    const Fixed y = Divide(square, denominator);
    Fixed term = Divide(u, denominator);
    Fixed sum = term;
    for (std::uint32_t k = 1; !IsZero(term); ++k) {
        term = Multiply(term, y);
        MultiplyBySmall(term, 2 * k);
        DivideBySmall(term, 2 * k + 1);
        AddTo(sum, term);
    }
    if (inverted) {
        Fixed halfPi = HalfPi(n);
        SubtractFrom(halfPi, sum);
        sum = halfPi;
    }
    return RoundToNearest(sum, result);
}

bool ExactLog(Extended x, int words, Extended& result) {
    const int n = words + 1;
    int e;
    Extended m = frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2;
        --e;
    }
    // log m = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.172: 2 (s + s^3/3 + s^5/5 + ...).
    const Fixed fixedM = FromLongDouble(m, n);
    const Fixed one = Whole(n, 1);
    const bool belowOne = m < 1;
    Fixed difference = belowOne ? one : fixedM;
    SubtractFrom(difference, belowOne ? fixedM : one);
    Fixed denominator = fixedM;
    AddTo(denominator, one);
    const Fixed s = Divide(difference, denominator);
    const Fixed y = Multiply(s, s);
    Fixed power = s, logM = s;
    for (std::uint32_t k = 1; !IsZero(power); ++k) {
        power = Multiply(power, y);
        Fixed term = power;
        DivideBySmall(term, 2 * k + 1);
        AddTo(logM, term);
    }
    MultiplyBySmall(logM, 2);
    // log x = e ln 2 + log m, each with its sign.
    bool negative = belowOne;
    Fixed sum = logM;
    if (e != 0) {
        Fixed eLog2 = Log2(n);
        MultiplyBySmall(eLog2, static_cast<std::uint32_t>(e < 0 ? -e : e));
        if ((e < 0) == belowOne) {
            AddTo(sum, eLog2);
        } else if (Less(logM, eLog2)) {
            SubtractFrom(eLog2, logM);
            sum = eLog2;
            negative = e < 0;
        } else {
            SubtractFrom(sum, eLog2);
        }
    }
    const bool certain = RoundToNearest(sum, result);
    if (negative) result = -result;
    return certain;
}

}  // namespace complexcalc::complex::detail
