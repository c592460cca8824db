// Any moduli, arguments, operator, N and K: every operation, Root, CalcAbs and CalcArg ends
// as the independent MPFR reading of the formulas says, in the bits of the number it creates
// or in the error it raises, and the texts of every number it creates are the reading's.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <typeinfo>

#include "complex/MathError.h"
#include "complex/TComplex.h"
#include "fuzz/CorpusBytes.h"
#include "tests/reference/ComplexReading.h"

namespace {

using complexcalc::complex::TComplex;
namespace reference = complexcalc::reference;
using reference::Outcomes;
using reference::Polar;

struct Input {
    double abs1, arg1, abs2, arg2;
    std::uint8_t op;
    std::int32_t n, k;
};

Input Decode(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[41] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    using complexcalc::fuzz::DoubleAt;
    using complexcalc::fuzz::Int32At;
    return {DoubleAt(bytes), DoubleAt(bytes + 8), DoubleAt(bytes + 16), DoubleAt(bytes + 24),
            bytes[32],       Int32At(bytes + 33), Int32At(bytes + 37)};
}

const Input* current = nullptr;

[[noreturn]] void Fail(const std::string& step, const std::string& what) {
    std::fprintf(stderr, "a = %a /_ %a, b = %a /_ %a, op %u, N = %d, K = %d: %s: %s\n",
                 current->abs1, current->arg1, current->abs2, current->arg2,
                 static_cast<unsigned>(current->op), current->n, current->k, step.c_str(),
                 what.c_str());
    std::abort();
}

// The message of an error whose class carries exactly that message; anything else is a fault.
std::string CheckedMessage(const complexcalc::complex::EMathError& error, const std::string& step) {
    const std::string message = error.what();
    const auto& type = typeid(error);
    const bool matches =
        (type == typeid(complexcalc::complex::EZeroDivide) && message == "Division by zero") ||
        (type == typeid(complexcalc::complex::EInvalidOp) &&
         message == "Invalid floating point operation") ||
        (type == typeid(complexcalc::complex::EOverflow) && message == "Floating point overflow") ||
        (type == typeid(complexcalc::complex::EInvalidArgument) && message == "Invalid argument");
    if (!matches) Fail(step, "unexpected error " + message);
    return message;
}

// What the calculator did: a value, or the message of its error.
template <typename Value>
struct Result {
    std::optional<Value> value;
    std::string error;
};

template <typename Value, typename Compute>
Result<Value> Run(const std::string& step, Compute compute) {
    try {
        return {compute(), {}};
    } catch (const complexcalc::complex::EMathError& e) {
        return {std::nullopt, CheckedMessage(e, step)};
    } catch (...) {
        Fail(step, "an exception outside the four errors");
    }
}

template <typename Value>
void Compare(const std::string& step, const Result<Value>& actual,
             const Outcomes<Value>& expected) {
    const bool found = actual.value ? expected.Has(*actual.value) : expected.HasError(actual.error);
    if (!found) {
        const std::string shown =
            actual.value ? reference::Show(*actual.value) : "error \"" + actual.error + "\"";
        Fail(step, "gives " + shown + ", the reading " + expected.Describe());
    }
}

Polar Stored(const TComplex& z) {
    return {z.Abs(), z.Arg()};
}

// The texts of a number the calculator created, against the reading of the same number.
void CheckTexts(const std::string& step, const TComplex& z) {
    const Polar stored = Stored(z);
    Compare(step + ", Algebraic", Run<std::string>(step, [&] { return z.Algebraic(); }),
            reference::AlgebraicReading(stored, "."));
    const std::string trigonometric = z.Trigonometric();
    if (trigonometric != reference::TrigonometricReading(stored, ".")) {
        Fail(step + ", Trigonometric", "\"" + trigonometric + "\", the reading \"" +
                                           reference::TrigonometricReading(stored, ".") + "\"");
    }
    if (z.Trigonometric() != trigonometric) Fail(step, "the text is not repeatable");
}

void CheckNumber(const std::string& step, const Result<TComplex>& actual,
                 const Outcomes<Polar>& expected) {
    Result<Polar> stored{std::nullopt, actual.error};
    if (actual.value) stored.value = Stored(*actual.value);
    Compare(step, stored, expected);
    if (actual.value) CheckTexts(step, *actual.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = Decode(data, size);
    current = &in;
    const TComplex a(in.abs1, in.arg1);
    const TComplex b(in.abs2, in.arg2);
    const Polar A{in.abs1, in.arg1};
    const Polar B{in.abs2, in.arg2};

    // Every result here is compared with the MPFR reading. Multiply, Divide, Root's argument
    // and CalcAbs are made of + - * / sqrt and roundings alone and must match bit for bit.
    // Values that pass through sine, cosine or the exponential (within 2 ulp of the 64-bit
    // result) or through the arctangent or logarithm (x87 FPATAN and FYL2X, within 1 ulp)
    // must be one of the values that the reading's neighbours within that tolerance lead to;
    // that also covers the last bit of a root's modulus from the exponential row, which is
    // ours to choose. Any NaN matches any NaN; zeros match in sign. The sine and cosine
    // are within 2 ulp for every finite double, so every input is compared.
    switch (in.op % 4) {
        case 0:
            CheckNumber("a + b", Run<TComplex>("a + b", [&] { return a + b; }),
                        reference::AddReading(A, B));
            break;
        case 1:
            CheckNumber("a - b", Run<TComplex>("a - b", [&] { return a - b; }),
                        reference::SubtractReading(A, B));
            break;
        case 2:
            CheckNumber("a * b", Run<TComplex>("a * b", [&] { return a * b; }),
                        reference::MultiplyReading(A, B));
            break;
        default:
            CheckNumber("a / b", Run<TComplex>("a / b", [&] { return a / b; }),
                        reference::DivideReading(A, B));
            break;
    }
    CheckNumber("Root", Run<TComplex>("Root", [&] { return a.Root(in.n, in.k); }),
                reference::RootReading(A, in.n, in.k));
    // The parts of b taken as rectangular parts X and Y.
    Compare("CalcAbs", Run<double>("CalcAbs", [&] { return TComplex::CalcAbs(in.abs2, in.arg2); }),
            reference::CalcAbsReading(in.abs2, in.arg2));
    Compare("CalcArg", Run<double>("CalcArg", [&] { return TComplex::CalcArg(in.abs2, in.arg2); }),
            reference::CalcArgReading(in.abs2, in.arg2));
    return 0;
}
