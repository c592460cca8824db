// The software extended type against the hardware long double of x86, bit for bit: every
// operation, comparison, conversion and function the core uses, on random operands of every
// kind (normal numbers of every exponent, subnormals, zeros, infinities, quiet and signalling
// NaNs) and on operands made to cancel, to tie and to leave the range.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "complex/ExtendedParts.h"
#include "complex/ExtendedPrecision.h"
#include "complex/LongDoubleParts.h"
#include "complex/SoftExtended.h"
#include "complex/SoftExtendedFunctions.h"
#include "complex/SoftExtendedLiteral.h"
#include "tests/complex/HardwareExtended.h"

namespace complexcalc::complex {
namespace {

using detail::ExtendedParts;
using detail::LongDoubleFromParts;
using detail::PartsOfLongDouble;

constexpr int kSamples = 200000;

std::string Show(ExtendedParts p) {
    char text[40];
    std::snprintf(text, sizeof text, "%c%04x:%016llx", p.negative ? '-' : '+', p.biasedExponent,
                  static_cast<unsigned long long>(p.significand));
    return text;
}

// Operands of every kind, each encoding one the x87 itself produces (no pseudo-denormals or
// unnormals, which no operation gives).
class RandomOperands {
  public:
    explicit RandomOperands(std::uint64_t seed) : random_(seed) {}

    ExtendedParts Any() {
        const bool negative = (random_() & 1) != 0;
        switch (random_() % 16) {
            case 0:
                return ExtendedParts::Zero(negative);
            case 1:
                return ExtendedParts::Infinity(negative);
            case 2:
                return {negative, ExtendedParts::kSpecialExponent,
                        ExtendedParts::kIntegerBit | ExtendedParts::kQuietBit | Bits() >> 2};
            case 3: {
                const std::uint64_t payload = (Bits() >> 2) | 1;
                return {negative, ExtendedParts::kSpecialExponent,
                        ExtendedParts::kIntegerBit | payload};
            }
            case 4:
                return {negative, 0, Significand() >> (1 + random_() % 63)};
            case 5:  // the lowest binades and the highest
                return {negative, static_cast<std::uint16_t>(1 + random_() % 70), Significand()};
            case 6:
                return {negative, static_cast<std::uint16_t>(0x7FFE - random_() % 70),
                        Significand()};
            case 7:
            case 8:
                return {negative, static_cast<std::uint16_t>(1 + random_() % 0x7FFE),
                        Significand()};
            default:  // around 1, where the core computes
                return {negative, static_cast<std::uint16_t>(16383 - 70 + random_() % 140),
                        Significand()};
        }
    }

    // A second operand near the first in magnitude, half the time, so that sums cancel and
    // quotients come near 1.
    ExtendedParts Near(ExtendedParts a) {
        if ((random_() & 1) != 0 || a.biasedExponent == 0 ||
            a.biasedExponent >= ExtendedParts::kSpecialExponent - 3) {
            return Any();
        }
        const bool negative = (random_() & 1) != 0;
        const int exponent = a.biasedExponent + static_cast<int>(random_() % 5) - 2;
        std::uint64_t significand = a.significand;
        if ((random_() & 1) != 0) {
            significand ^= Bits() >> (random_() % 64);
            significand |= ExtendedParts::kIntegerBit;
        }
        if (exponent < 1) return {negative, 0, significand >> 1};
        return {negative, static_cast<std::uint16_t>(exponent), significand};
    }

    std::uint64_t Bits() { return random_(); }
    std::mt19937_64& Engine() { return random_; }

  private:
    // Random bits, or runs of zeros or ones at the end, where results tie or carry.
    std::uint64_t Significand() {
        std::uint64_t s = random_();
        switch (random_() % 4) {
            case 0:
                s &= ~std::uint64_t{0} << (random_() % 64);
                break;
            case 1:
                s |= ~(~std::uint64_t{0} << (random_() % 64));
                break;
            default:
                break;
        }
        return s | ExtendedParts::kIntegerBit;
    }

    std::mt19937_64 random_;
};

SoftExtended Soft(ExtendedParts p) {
    return SoftExtended::FromParts(p);
}

long double Hard(ExtendedParts p) {
    return LongDoubleFromParts(p);
}

class SoftExtendedTest : public testing::Test {
  protected:
    void SetUp() override { testing_support::UseX87WorkingControlWord(); }
};

#define EXPECT_SAME_PARTS(soft, hard, what, a, b)                                         \
    do {                                                                                  \
        const ExtendedParts s_ = (soft);                                                  \
        const ExtendedParts h_ = PartsOfLongDouble(hard);                                 \
        ASSERT_EQ(s_, h_) << what << " of " << Show(a) << " and " << Show(b) << ": soft " \
                          << Show(s_) << ", hardware " << Show(h_);                       \
    } while (false)

TEST_F(SoftExtendedTest, ArithmeticAgreesWithTheHardware) {
    RandomOperands operands(1);
    for (int i = 0; i < kSamples; ++i) {
        const ExtendedParts a = operands.Any(), b = operands.Near(a);
        const SoftExtended x = Soft(a), y = Soft(b);
        const long double u = Hard(a), v = Hard(b);
        EXPECT_SAME_PARTS((x + y).Parts(), u + v, "sum", a, b);
        EXPECT_SAME_PARTS((x - y).Parts(), u - v, "difference", a, b);
        EXPECT_SAME_PARTS((x * y).Parts(), u * v, "product", a, b);
        EXPECT_SAME_PARTS((x / y).Parts(), u / v, "quotient", a, b);
        EXPECT_SAME_PARTS((-x).Parts(), -u, "negation", a, a);
        EXPECT_SAME_PARTS(sqrt(x).Parts(), std::sqrt(u), "square root", a, a);
    }
}

TEST_F(SoftExtendedTest, ComparisonsAgreeWithTheHardware) {
    RandomOperands operands(2);
    for (int i = 0; i < kSamples; ++i) {
        const ExtendedParts a = operands.Any();
        // Equal values half the time, the two zeros and NaNs against themselves among them.
        const ExtendedParts b = (operands.Bits() & 1) != 0 ? a : operands.Near(a);
        const SoftExtended x = Soft(a), y = Soft(b);
        const long double u = Hard(a), v = Hard(b);
        const int soft =
            (x < y) | (x <= y) << 1 | (x == y) << 2 | (x != y) << 3 | (x > y) << 4 | (x >= y) << 5;
        const int hard =
            (u < v) | (u <= v) << 1 | (u == v) << 2 | (u != v) << 3 | (u > v) << 4 | (u >= v) << 5;
        ASSERT_EQ(soft, hard) << Show(a) << " and " << Show(b);
    }
}

TEST_F(SoftExtendedTest, ConversionsFromAndToDoubleAgreeWithTheHardware) {
    RandomOperands operands(3);
    for (int i = 0; i < kSamples; ++i) {
        // Every double: random bits give every exponent, and the cases below the rest.
        std::uint64_t bits = operands.Bits();
        if (i % 4 == 1) bits &= 0x800FFFFFFFFFFFFF;  // subnormals and zeros
        if (i % 4 == 2) bits |= 0x7FF0000000000000;  // infinities and NaNs of both kinds
        const double d = std::bit_cast<double>(bits);
        volatile double held = d;
        const long double widened = held;
        EXPECT_SAME_PARTS(SoftExtended(d).Parts(), widened, "from double", ExtendedParts{},
                          ExtendedParts{});

        // Extended numbers about the double range's ends and across it.
        ExtendedParts a = operands.Any();
        if (i % 2 == 0 && a.biasedExponent != 0 && a.biasedExponent != 0x7FFF) {
            a.biasedExponent = static_cast<std::uint16_t>(16383 + (operands.Bits() % 2300) - 1150);
        }
        const double soft = static_cast<double>(Soft(a));
        volatile long double wide = Hard(a);
        const double hard = static_cast<double>(wide);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(soft), std::bit_cast<std::uint64_t>(hard))
            << Show(a) << ": soft " << soft << ", hardware " << hard;
    }
}

TEST_F(SoftExtendedTest, IntegerConversionsAgreeWithTheHardware) {
    RandomOperands operands(4);
    for (int i = 0; i < kSamples; ++i) {
        const auto wide = static_cast<std::int64_t>(operands.Bits() >> (operands.Bits() % 64));
        const std::int64_t signedWide = (operands.Bits() & 1) != 0 ? -wide : wide;
        const auto narrow = static_cast<std::int32_t>(operands.Bits());
        const std::uint64_t unsignedWide = operands.Bits();
        volatile std::int64_t a = signedWide;
        volatile std::int32_t b = narrow;
        volatile std::uint64_t c = unsignedWide;
        EXPECT_SAME_PARTS(SoftExtended(signedWide).Parts(), static_cast<long double>(a), "int64",
                          ExtendedParts{}, ExtendedParts{});
        EXPECT_SAME_PARTS(SoftExtended(narrow).Parts(), static_cast<long double>(b), "int32",
                          ExtendedParts{}, ExtendedParts{});
        EXPECT_SAME_PARTS(SoftExtended(unsignedWide).Parts(), static_cast<long double>(c), "uint64",
                          ExtendedParts{}, ExtendedParts{});

        // Truncation of values whose whole part fits.
        ExtendedParts p = operands.Any();
        if (p.IsNan() || p.IsInfinity()) continue;
        if (p.biasedExponent != 0) {
            p.biasedExponent = static_cast<std::uint16_t>(16383 - 3 + operands.Bits() % 65);
        }
        volatile long double h = Hard(p);
        ASSERT_EQ(static_cast<std::int64_t>(Soft(p)), static_cast<std::int64_t>(h)) << Show(p);
        if (!p.negative) {
            ASSERT_EQ(static_cast<std::uint64_t>(Soft(p)), static_cast<std::uint64_t>(h))
                << Show(p);
        }
    }
}

#ifdef _WIN32
// MinGW's nextafterl steps from -0 to the subnormal of the wrong sign: no reference there.
constexpr bool kLibraryStepsFromZero = false;
#else
constexpr bool kLibraryStepsFromZero = true;
#endif

TEST_F(SoftExtendedTest, FunctionsAgreeWithTheCLibrary) {
    RandomOperands operands(5);
    for (int i = 0; i < kSamples; ++i) {
        const ExtendedParts a = operands.Any(), b = operands.Near(a);
        const SoftExtended x = Soft(a), y = Soft(b);
        const long double u = Hard(a), v = Hard(b);
        EXPECT_SAME_PARTS(fabs(x).Parts(), std::fabs(u), "fabs", a, a);
        EXPECT_SAME_PARTS(copysign(x, y).Parts(), std::copysign(u, v), "copysign", a, b);
        // The C libraries differ on a signalling NaN in these (glibc quiets it, MinGW's hands it
        // back as it is), and the core gives them finite numbers only: of a NaN, only that the
        // result is a NaN.
        const auto same = [&](const SoftExtended& soft, long double hard, const char* name,
                              bool nan) {
            if (nan) {
                ASSERT_TRUE(isnan(soft) && std::isnan(hard)) << name << " of " << Show(a);
            } else {
                EXPECT_SAME_PARTS(soft.Parts(), hard, name, a, b);
            }
        };
        same(trunc(x), std::trunc(u), "trunc", a.IsNan());
        if (kLibraryStepsFromZero || !a.IsZero()) {
            same(nextafter(x, y), std::nextafter(u, v), "nextafter", a.IsNan() || b.IsNan());
        }
        int softExponent = 0, hardExponent = 0;
        same(frexp(x, &softExponent), std::frexp(u, &hardExponent), "frexp", a.IsNan());
        if (!a.IsNan()) {
            ASSERT_EQ(softExponent, hardExponent) << Show(a);
        }
        const int scale = static_cast<int>(operands.Bits() % 40000) - 20000;
        same(ldexp(x, scale), std::ldexp(u, scale), "ldexp", a.IsNan());
        ASSERT_EQ(isnan(x), std::isnan(u)) << Show(a);
        ASSERT_EQ(isinf(x), std::isinf(u)) << Show(a);
        ASSERT_EQ(signbit(x), std::signbit(u)) << Show(a);
        // fmod for the finite operands the core gives it, quotients of up to 2^300 among them.
        if (!a.IsNan() && !a.IsInfinity() && !b.IsNan() && !b.IsInfinity() && !b.IsZero()) {
            ExtendedParts big = a;
            if (big.biasedExponent != 0 && big.biasedExponent < 0x7FFE - 300) {
                big.biasedExponent += static_cast<std::uint16_t>(operands.Bits() % 300);
            }
            EXPECT_SAME_PARTS(fmod(Soft(big), y).Parts(), std::fmod(Hard(big), v), "fmod", big, b);
        }
    }
}

// Products and quotients that become subnormal by k bits: with significands of few set bits
// the bits that the denormalizing shift drops are the only ones that break a tie.
TEST_F(SoftExtendedTest, ResultsMadeSubnormalRoundAsTheHardware) {
    const std::uint64_t significands[] = {
        ExtendedParts::kIntegerBit | 1, ExtendedParts::kIntegerBit | 3,
        ExtendedParts::kIntegerBit | ExtendedParts::kQuietBit | 1, ~std::uint64_t{0}};
    for (int k = 0; k <= 70; ++k) {
        for (const std::uint64_t m : significands) {
            for (const std::uint64_t n : significands) {
                const ExtendedParts a = {false, static_cast<std::uint16_t>(16383 - k), m};
                const ExtendedParts b = {k % 2 != 0, 1, n};
                const ExtendedParts c = {false, static_cast<std::uint16_t>(16383 + k), n};
                EXPECT_SAME_PARTS((Soft(a) * Soft(b)).Parts(), Hard(a) * Hard(b), "product", a, b);
                EXPECT_SAME_PARTS((Soft(b) / Soft(c)).Parts(), Hard(b) / Hard(c), "quotient", b, c);
            }
        }
    }
}

TEST_F(SoftExtendedTest, NanOperandsGiveTheHardwaresNan) {
    const std::uint64_t quiet = ExtendedParts::kIntegerBit | ExtendedParts::kQuietBit;
    const std::uint64_t signalling = ExtendedParts::kIntegerBit;
    // The rule's cases: quiet and signalling, larger and smaller, equal significands of both
    // signs, in both orders.
    const ExtendedParts nans[] = {
        {false, 0x7FFF, quiet | 1},      {true, 0x7FFF, quiet | 1},
        {false, 0x7FFF, quiet | 9},      {true, 0x7FFF, quiet | 9},
        {false, 0x7FFF, signalling | 1}, {true, 0x7FFF, signalling | 9},
        {false, 0x7FFF, signalling | 9}, ExtendedParts::Indefinite(),
        {false, 16383, 1ull << 63},
    };
    for (const ExtendedParts a : nans) {
        for (const ExtendedParts b : nans) {
            const SoftExtended x = Soft(a), y = Soft(b);
            const long double u = Hard(a), v = Hard(b);
            EXPECT_SAME_PARTS((x + y).Parts(), u + v, "sum", a, b);
            EXPECT_SAME_PARTS((x - y).Parts(), u - v, "difference", a, b);
            EXPECT_SAME_PARTS((x * y).Parts(), u * v, "product", a, b);
            EXPECT_SAME_PARTS((x / y).Parts(), u / v, "quotient", a, b);
        }
    }
    // Invalid operations give the real indefinite.
    const SoftExtended zero = 0, infinity = std::numeric_limits<SoftExtended>::infinity();
    volatile long double hardZero = 0, hardInfinity = std::numeric_limits<long double>::infinity();
    EXPECT_SAME_PARTS((zero / zero).Parts(), hardZero / hardZero, "0/0", ExtendedParts{},
                      ExtendedParts{});
    EXPECT_SAME_PARTS((infinity - infinity).Parts(), hardInfinity - hardInfinity, "inf - inf",
                      ExtendedParts{}, ExtendedParts{});
    EXPECT_SAME_PARTS((zero * infinity).Parts(), hardZero * hardInfinity, "0 * inf",
                      ExtendedParts{}, ExtendedParts{});
    EXPECT_SAME_PARTS(sqrt(SoftExtended(-1)).Parts(), std::sqrt(-1 - hardZero), "sqrt(-1)",
                      ExtendedParts{}, ExtendedParts{});
    EXPECT_SAME_PARTS(std::numeric_limits<SoftExtended>::quiet_NaN().Parts(),
                      std::numeric_limits<long double>::quiet_NaN(), "quiet_NaN", ExtendedParts{},
                      ExtendedParts{});
}

// The literals, as the compiler reads the same text as a long double: rounded once, ties to
// even, to subnormals and zero; and the decimal constants of the core, spelled in hexadecimal.
TEST_F(SoftExtendedTest, LiteralsAreTheCompilersLongDoubleLiterals) {
    struct Case {
        ExtendedParts soft;
        long double hardware;
    };
    const Case cases[] = {
        {detail::ParseHexLiteral("0x1.921fb544p+0"), 0x1.921fb544p+0L},
        {detail::ParseHexLiteral("0x6.487ed5110b4611a8p+0"), 0x6.487ed5110b4611a8p+0L},
        {detail::ParseHexLiteral("0x1.00000000000000018p+0"), 0x1.00000000000000018p+0L},
        {detail::ParseHexLiteral("0x1.00000000000000008p+0"), 0x1.00000000000000008p+0L},
        {detail::ParseHexLiteral("0x1.fffffffffffffffffp+0"), 0x1.fffffffffffffffffp+0L},
        {detail::ParseHexLiteral("0x1p-16445"), 0x1p-16445L},
        {detail::ParseHexLiteral("0x1.8p-16445"), 0x1.8p-16445L},
        {detail::ParseHexLiteral("0x2.8p-16446"), 0x2.8p-16446L},
        {detail::ParseHexLiteral("0xf.fffffffffffffffp+16380"), 0xf.fffffffffffffffp+16380L},
        {detail::ParseHexLiteral("0x0p+0"), 0x0p+0L},
        {detail::ParseHexLiteral("0x8.00000000c4d485bp-55"), 2.2204460493e-16L},
        {detail::ParseHexLiteral("0xc.ccccccccccccccdp-7"), 0.1L},
        {detail::ParseHexLiteral("0xb.175333333333333p+10"), 11357.3L},
        {detail::ParseHexLiteral("0xc.90fdaa22168c235p-2"), 3.14159265358979323846264338327950288L},
    };
    for (const Case& c : cases) {
        EXPECT_SAME_PARTS(c.soft, c.hardware, "literal", c.soft, c.soft);
    }
    EXPECT_SAME_PARTS(detail::PartsOf(kPi), 3.14159265358979323846264338327950288L, "kPi",
                      ExtendedParts{}, ExtendedParts{});
}

// Constant divisions fold at compile time, rounded as the hardware rounds them at run time.
TEST_F(SoftExtendedTest, ConstantsFoldAtCompileTime) {
    constexpr SoftExtended kThird = SoftExtended{1} / 3;
    constexpr SoftExtended kInverse = SoftExtended{-1} / 51090942171709440000.0;
    constexpr SoftExtended kRoot = sqrt(SoftExtended{2});
    static_assert(kThird < 1 && kThird != SoftExtended(1.0 / 3));
    volatile long double one = 1, three = 3, two = 2, factorial = 51090942171709440000.0L;
    EXPECT_SAME_PARTS(kThird.Parts(), one / three, "1/3", ExtendedParts{}, ExtendedParts{});
    EXPECT_SAME_PARTS(kInverse.Parts(), -one / factorial, "-1/21!", ExtendedParts{},
                      ExtendedParts{});
    EXPECT_SAME_PARTS(kRoot.Parts(), std::sqrt(two), "sqrt(2)", ExtendedParts{}, ExtendedParts{});
}

}  // namespace
}  // namespace complexcalc::complex
