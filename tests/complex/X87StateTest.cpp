// The core under the x87 states that other code leaves behind: reduced precision, directed
// rounding, unmasked exceptions. Results must be the bits of the working state, and the
// caller's state must come back unchanged.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "complex/FloatToStr.h"
#include "complex/MathError.h"
#include "complex/TComplex.h"
#include "tests/complex/DoubleSamples.h"
#include "tests/complex/FloatTextCases.h"

namespace complexcalc::complex {
namespace {

using testing_support::DoubleSamples;
using testing_support::kFloatTextCases;

constexpr std::uint16_t kWorking = 0x037F;

std::uint16_t ControlWord() {
    std::uint16_t word;
    // The asm is volatile with a memory clobber, so the compiler neither drops the read nor moves
    // it across the calls into the core whose effect on the word it observes.
    __asm__ volatile("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

// Reads the status word; the last test uses its flags to see whether exceptions raised inside the
// core were cleared before the core returned.
std::uint16_t StatusWord() {
    std::uint16_t word;
    __asm__ volatile("fnstsw %0" : "=m"(word) : : "memory");
    return word;
}

// Clears the flags first, so that unmasking an exception cannot trap on an old flag.
void LoadControlWord(std::uint16_t word) {
    // Both instructions sit in one asm statement, so nothing the compiler emits can come between
    // clearing the flags and loading the new word.
    __asm__ volatile("fnclex\n\tfldcw %0" : : "m"(word) : "memory");
}

// One control word to run the core under; the name appears only in failure messages, to say which
// word a failure came from.
struct ForeignState {
    const char* name;
    std::uint16_t control;
};

// Every test that loops over this table runs each of its cases once under each of these words.
const ForeignState kForeignStates[] = {
    {"53-bit, toward zero", 0x0E7F},
    {"53-bit, to nearest (Windows x64 default)", 0x027F},
    {"24-bit, upward", 0x087F},
    {"64-bit, downward", 0x077F},
};

// Runs `work` with `control` in force; what it returns must be read before the working
// state is put back, which happens on every exit.
template <typename Work>
auto Under(std::uint16_t control, Work&& work) {
    // The restore is a destructor, so the working word comes back both when work returns and when
    // it throws.
    struct Restore {
        ~Restore() { LoadControlWord(kWorking); }
    } restore;
    LoadControlWord(control);
    // The returned object is initialized before restore is destroyed, so a ControlWord() call
    // inside work reads the foreign word, not kWorking.
    return work();
}

// Carries the text and the word read inside Under out of it, so the expectations run only after
// the working state is back.
struct Observed {
    std::string text;
    std::uint16_t controlAfter;
};

// Formats inside whatever Under is in force, so the text conversion is tested under the foreign
// word as well as the arithmetic.
std::string Line(const TComplex& z) {
    return z.Algebraic() + " = " + z.Trigonometric();
}

// For every foreign word and every row of the shared table, FloatToStr must give the row's text,
// and the word read afterwards must still be the foreign one.
TEST(X87State, TextsOfTheTableUnderEveryForeignState) {
    for (const ForeignState& state : kForeignStates) {
        for (const auto& row : kFloatTextCases) {
            const Observed seen = Under(state.control, [&] {
                std::string text = FloatToStr(row.value, DecimalSeparator("."));
                return Observed{std::move(text), ControlWord()};
            });
            EXPECT_EQ(seen.text, row.text) << row.name << " under " << state.name;
            EXPECT_EQ(seen.controlAfter, state.control) << row.name << " under " << state.name;
        }
    }
}

TEST(X87State, LinesAndNumbersUnderEveryForeignState) {
    struct Case {
        const char* name;
        // The captureless lambdas in the table below convert to this plain function pointer.
        TComplex (*compute)();
        double abs, arg;
        const char* line;
    };
    // TComplex takes a modulus and an argument, as the expected values show: 2 at 0.5 times 3 at
    // 0.25 is 6 at 0.75, 6 at 0.5 over 4 at 1.5 is 1.5 at -1, 1 at pi/2 plus 1 at 0 is 1+1i, and
    // the root of degree -2 of 4 at 1 is 0.5 at -0.5.
    const Case cases[] = {
        {"1+1", [] { return TComplex(1, 0) + TComplex(1, 0); }, 2, 0, "2+0i = 2*(cos(0) + sin(0))"},
        {"product", [] { return TComplex(2, 0.5) * TComplex(3, 0.25); }, 6, 0.75,
         "4.39013321324293+4.08983256014i = 6*(cos(0.75) + sin(0.75))"},
        {"quotient", [] { return TComplex(6, 0.5) / TComplex(4, 1.5); }, 1.5, -1,
         "0.81045345880221-1.26220647721184i = 1.5*(cos(-1) + sin(-1))"},
        {"sum on the axes", [] { return TComplex(1, 1.5707963267948966) + TComplex(1, 0); },
         1.4142135623730951, 0.7853981633974483,
         "1+1i = 1.4142135623731*(cos(0.785398163397448) + sin(0.785398163397448))"},
        {"square root of 2", [] { return TComplex(2, 0).Root(2, 0); }, 1.4142135623730951, 0,
         "1.4142135623731+0i = 1.4142135623731*(cos(0) + sin(0))"},
        {"cube root, second", [] { return TComplex(8, 0).Root(3, 1); }, 2, 2.0943951023931957,
         "-1+1.73205080756888i = 2*(cos(2.0943951023932) + sin(2.0943951023932))"},
        {"negative degree", [] { return TComplex(4, 1).Root(-2, 0); }, 0.5, -0.5,
         "0.438791280945186-0.239712769302102i = 0.5*(cos(-0.5) + sin(-0.5))"},
    };
    for (const ForeignState& state : kForeignStates) {
        for (const Case& c : cases) {
            struct Result {
                double abs, arg;
                std::string line;
                std::uint16_t controlAfter;
            };
            // Brace initialization evaluates left to right, so ControlWord() is read only after
            // Abs and Arg have also run under the foreign word.
            const Result r = Under(state.control, [&] {
                const TComplex z = c.compute();
                std::string line = Line(z);
                return Result{z.Abs(), z.Arg(), std::move(line), ControlWord()};
            });
            // EXPECT_EQ on doubles compares exactly, so a single rounding left at reduced
            // precision or in a directed mode makes a case fail.
            EXPECT_EQ(r.abs, c.abs) << c.name << " under " << state.name;
            EXPECT_EQ(r.arg, c.arg) << c.name << " under " << state.name;
            EXPECT_EQ(r.line, c.line) << c.name << " under " << state.name;
            EXPECT_EQ(r.controlAfter, state.control) << c.name << " under " << state.name;
        }
    }
}

TEST(X87State, RectangularConversionsUnderAForeignState) {
    // The point (-1, 1) must give sqrt 2 and 3pi/4 to the last bit under the first table entry's
    // word.
    const auto [abs, arg, control] = Under(0x0E7F, [] {
        const double a = TComplex::CalcAbs(-1, 1);
        const double b = TComplex::CalcArg(-1, 1);
        return std::tuple{a, b, ControlWord()};
    });
    EXPECT_EQ(abs, 1.4142135623730951);
    EXPECT_EQ(arg, 2.356194490192345);
    EXPECT_EQ(control, 0x0E7F);
}

// Over many values and operations the results under a foreign state are those of the
// working state, bit for bit.
TEST(X87State, ManyResultsAgreeWithTheWorkingState) {
    // The first 20000 samples; if DoubleSamples gives fewer, resize pads the vector with zeros.
    std::vector<double> values = DoubleSamples();
    values.resize(20000);
    std::vector<std::string> expected;
    for (const double v : values) expected.push_back(FloatToStr(v, DecimalSeparator(".")));

    // The seed is fixed, and both the expected and the foreign results come from the same drawn
    // vectors, so the distributions' output need not match across libraries. The arguments reach
    // just past pi, the degrees include 0, and op 4 means Root.
    std::mt19937_64 random(9);
    std::uniform_int_distribution<long> thousandths(0, 1000000000);
    std::uniform_real_distribution<double> angle(-3.15, 3.15);
    std::uniform_int_distribution<int> degree(-50, 50), op(0, 4);
    std::vector<TComplex> lefts, rights;
    std::vector<int> ops, degrees;
    for (int i = 0; i < 3000; ++i) {
        lefts.emplace_back(thousandths(random) / 1000.0, angle(random));
        rights.emplace_back(thousandths(random) / 1000.0, angle(random));
        ops.push_back(op(random));
        degrees.push_back(degree(random));
    }
    // One lambda run outside Under and then under each foreign word, so the same inputs go through
    // the same code and only the state differs.
    const auto lines = [&] {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < lefts.size(); ++i) {
            try {
                switch (ops[i]) {
                    case 0:
                        out.push_back(Line(lefts[i] + rights[i]));
                        break;
                    case 1:
                        out.push_back(Line(lefts[i] - rights[i]));
                        break;
                    case 2:
                        out.push_back(Line(lefts[i] * rights[i]));
                        break;
                    case 3:
                        out.push_back(Line(lefts[i] / rights[i]));
                        break;
                    default:
                        // Root always takes root number 7, whatever the degree drawn.
                        out.push_back(Line(lefts[i].Root(degrees[i], 7)));
                }
            } catch (const EMathError& e) {
                // The message takes the result's place, so out keeps one entry per operation and
                // index i means the same operation in both vectors.
                out.push_back(e.what());
            }
        }
        return out;
    };
    const std::vector<std::string> expectedLines = lines();

    for (const ForeignState& state : kForeignStates) {
        const auto texts = Under(state.control, [&] {
            std::vector<std::string> out;
            for (const double v : values) out.push_back(FloatToStr(v, DecimalSeparator(".")));
            return out;
        });
        // The counter is reset for each word and shared by both loops: at most 10 text failures,
        // then operation failures until 20 in all.
        int mismatches = 0;
        for (std::size_t i = 0; i < values.size() && mismatches < 10; ++i) {
            if (texts[i] != expected[i]) {
                ++mismatches;
                ADD_FAILURE() << state.name << ": " << values[i] << " gives " << texts[i]
                              << " instead of " << expected[i];
            }
        }
        const auto foreignLines = Under(state.control, lines);
        for (std::size_t i = 0; i < expectedLines.size() && mismatches < 20; ++i) {
            if (foreignLines[i] != expectedLines[i]) {
                ++mismatches;
                ADD_FAILURE() << state.name << ": operation " << i << " gives " << foreignLines[i]
                              << " instead of " << expectedLines[i];
            }
        }
    }
}

TEST(X87State, ErrorsGiveTheCallerStateBack) {
    for (const ForeignState& state : kForeignStates) {
        const auto [message, control] = Under(state.control, [] {
            std::string what = "no error";
            try {
                // The result is discarded; only the throw matters, and it leaves the core while
                // the foreign word is loaded.
                TComplex(1, 0) / TComplex(0, 0);
            } catch (const EMathError& e) {
                what = e.what();
            }
            return std::pair{what, ControlWord()};
        });
        EXPECT_EQ(message, "Division by zero") << state.name;
        EXPECT_EQ(control, state.control) << state.name;
    }
}

// Invalid operation, division by zero and overflow unmasked, as some runtimes leave the unit.
// Rounding the overflowing product raises the overflow flag inside the core; a caller that
// got it back with that exception unmasked would trap on its next x87 instruction.
TEST(X87State, FlagsRaisedInsideStayInside) {
    constexpr std::uint16_t kUnmasked = 0x1372;  // 0x1332, with bit 6 that always reads as 1
    constexpr std::uint16_t kInvalidZeroOverflow = 0x000D;
    const auto [message, text, control, status] = Under(kUnmasked, [] {
        std::string what = "no error";
        try {
            // 1e200 times 1e200 is 1e400, beyond the largest double of about 1.8e308.
            TComplex(1e200, 0) * TComplex(1e200, 0);
        } catch (const EMathError& e) {
            what = e.what();
        }
        // Runs after the caught error, still with the exceptions unmasked: a flag left set would
        // trap here instead of producing a text.
        std::string t = FloatToStr(0.1 + 0.2, DecimalSeparator("."));
        return std::tuple{what, t, ControlWord(), StatusWord()};
    });
    EXPECT_EQ(message, "Floating point overflow");
    EXPECT_EQ(text, "0.3");
    EXPECT_EQ(control, kUnmasked);
    // The status word is read last, after the overflow and the text conversion, so the flags
    // tested are those the core left behind.
    EXPECT_EQ(status & kInvalidZeroOverflow, 0) << std::hex << status;
    EXPECT_EQ(status & 0x0080, 0) << "exception summary bit set: " << std::hex << status;
}

}  // namespace
}  // namespace complexcalc::complex
