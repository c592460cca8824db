// Prints, for a fixed seeded set of inputs, "text" lines (FloatToStr), "math" lines (the core's
// own arctangent and logarithm, which the operations take) and "complex" lines (operations and
// Root), on all of which every platform must agree.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "complex/Extended.h"
#include "complex/ExtendedMath.h"
#include "complex/ExtendedPartsAccess.h"
#include "complex/FloatToStr.h"
#include "complex/MathError.h"
#include "complex/TComplex.h"
#include "complex/X87WorkingState.h"

namespace {

using complexcalc::complex::Extended;
using complexcalc::complex::TComplex;

std::string HexBits(std::uint64_t bits, int digits) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text(digits, '0');
    for (int i = digits - 1; i >= 0; --i, bits >>= 4) text[i] = kDigits[bits & 15];
    return text;
}

std::string Hex(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return HexBits(bits, 16);
}

// The 80 bits of an x87 value: sign and exponent, then the significand.
std::string Hex(Extended value) {
    const complexcalc::complex::detail::ExtendedParts parts =
        complexcalc::complex::detail::PartsOf(value);
    const int signAndExponent = parts.biasedExponent | (parts.negative ? 0x8000 : 0);
    return HexBits(static_cast<std::uint64_t>(signAndExponent), 4) + ":" +
           HexBits(parts.significand, 16);
}

double FromBits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void PrintMath(double x) {
    const complexcalc::complex::X87WorkingState workingState;
    const Extended wide = x;
    std::printf("math %s atan %s", Hex(x).c_str(),
                Hex(complexcalc::complex::detail::Atan(wide)).c_str());
    if (x > 0) {
        std::printf(" log %s", Hex(complexcalc::complex::detail::Log(wide)).c_str());
    }
    std::printf("\n");
}

void PrintText(double value) {
    std::printf("text %s %s\n", Hex(value).c_str(),
                complexcalc::complex::FloatToStr(value).c_str());
}

// The result line as the window would show it, with the result's own bits.
std::string Line(const TComplex& z) {
    std::string line = z.Algebraic();
    line += " = ";
    line += z.Trigonometric();
    return Hex(z.Abs()) + " " + Hex(z.Arg()) + " " + line;
}

template <typename Compute>
void PrintComplex(const char* what, const std::string& operands, Compute compute) {
    std::string result;
    try {
        result = Line(compute());
    } catch (const complexcalc::complex::EMathError& e) {
        result = std::string("error ") + e.what();
    }
    std::printf("complex %s %s %s\n", what, operands.c_str(), result.c_str());
}

}  // namespace

int main() {
    // mt19937_64's sequence is fixed by the C++ standard; distributions are not, so none is used.
    std::mt19937_64 random(20261216);

    for (int i = 0; i < 20000; ++i) PrintText(FromBits(random()));
    // Values as the window's fields hold them: thousandths.
    for (int i = 0; i < 20000; ++i) {
        const auto thousandths = static_cast<std::int64_t>(random() % 2000000001) - 1000000000;
        PrintText(static_cast<double>(thousandths) / 1000.0);
    }
    // A few units of the last place around each power of ten, where carries happen.
    // The powers come from x87 products and quotients, the same on every platform.
    Extended up = 1;
    Extended down = 1;
    for (int e = 0; e <= 308; ++e, up *= 10, down /= 10) {
        for (const double power : {static_cast<double>(up), static_cast<double>(down)}) {
            std::uint64_t bits;
            std::memcpy(&bits, &power, sizeof bits);
            for (int step = -3; step <= 3; ++step) PrintText(FromBits(bits + step));
        }
    }

    // Quotients Y / X for the arctangent and moduli for the logarithm, within +-6.3 in
    // thousandths, then a few of either size.
    for (int i = 0; i < 20000; ++i) {
        PrintMath(static_cast<double>(static_cast<std::int64_t>(random() % 12601) - 6300) / 1000.0);
    }
    for (const double x :
         {3.141592653589793, 1.5707963267948966, -1.5707963267948966, 6.283185307179586,
          4.71238898038469, 1e6, 123456.789, 1.0000000000000002, 0.9999999999999999, 1e-300, 1e300,
          4.9e-324, 2.2250738585072009e-308, 1.7976931348623157e308}) {
        PrintMath(x);
    }

    const auto modulus = [&] { return static_cast<double>(random() % 1000000001) / 1000.0; };
    const auto argument = [&] {
        return static_cast<double>(static_cast<std::int64_t>(random() % 6301) - 3150) / 1000.0;
    };
    static const char* const kOperators[] = {"+", "-", "*", "/"};
    for (int i = 0; i < 20000; ++i) {
        // One operand in ten has modulus 0, so that the division errors come up too; the
        // draws are sequenced so that every compiler takes them in the same order.
        const double abs1 = i % 10 == 0 ? 0.0 : modulus();
        const double arg1 = argument();
        const double abs2 = i % 10 == 5 ? 0.0 : modulus();
        const double arg2 = argument();
        const TComplex a(abs1, arg1);
        const TComplex b(abs2, arg2);
        const int op = static_cast<int>(random() % 4);
        const std::string operands =
            Hex(a.Abs()) + " " + Hex(a.Arg()) + " " + Hex(b.Abs()) + " " + Hex(b.Arg());
        PrintComplex(kOperators[op], operands, [&] {
            switch (op) {
                case 0:
                    return a + b;
                case 1:
                    return a - b;
                case 2:
                    return a * b;
                default:
                    return a / b;
            }
        });
    }
    for (int i = 0; i < 20000; ++i) {
        const double abs = modulus();
        const double arg = argument();
        const TComplex z(abs, arg);
        const auto n = static_cast<std::int32_t>(1 + random() % 100000);
        const auto k = static_cast<std::int32_t>(random() % 100001);
        const std::string operands =
            Hex(z.Abs()) + " " + Hex(z.Arg()) + " " + std::to_string(n) + " " + std::to_string(k);
        PrintComplex("root", operands, [&] { return z.Root(n, k); });
    }
    return 0;
}
