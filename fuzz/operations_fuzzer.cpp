// Any moduli, arguments, operator, N and K: every operation and Root gives a number or
// exactly one of the four errors, and no NaN or infinity reaches a text from finite input.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>

#include "complex/MathError.h"
#include "complex/TComplex.h"

namespace {

using complexcalc::TComplex;

struct Input {
    double abs1, arg1, abs2, arg2;
    std::uint8_t op;
    std::int32_t n, k;
};

Input Decode(const std::uint8_t* data, std::size_t size) {
    std::uint8_t bytes[41] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    Input in;
    std::memcpy(&in.abs1, bytes, 8);
    std::memcpy(&in.arg1, bytes + 8, 8);
    std::memcpy(&in.abs2, bytes + 16, 8);
    std::memcpy(&in.arg2, bytes + 24, 8);
    in.op = bytes[32];
    std::memcpy(&in.n, bytes + 33, 4);
    std::memcpy(&in.k, bytes + 37, 4);
    return in;
}

const Input* current = nullptr;

[[noreturn]] void Fail(const char* step, const char* what) {
    std::fprintf(stderr, "a = %a /_ %a, b = %a /_ %a, op %u, N = %d, K = %d: %s: %s\n",
                 current->abs1, current->arg1, current->abs2, current->arg2,
                 static_cast<unsigned>(current->op), current->n, current->k, step, what);
    std::abort();
}

// The exact message of each error class; anything else escaping is a fault.
const char* CheckedMessage(const complexcalc::EMathError& error, const char* step) {
    const std::string message = error.what();
    const auto& type = typeid(error);
    if (type == typeid(complexcalc::EZeroDivide) && message == "Division by zero") {
        return "Division by zero";
    }
    if (type == typeid(complexcalc::EInvalidOp) && message == "Invalid floating point operation") {
        return "Invalid floating point operation";
    }
    if (type == typeid(complexcalc::EOverflow) && message == "Floating point overflow") {
        return "Floating point overflow";
    }
    if (type == typeid(complexcalc::EInvalidArgument) && message == "Invalid argument") {
        return "Invalid argument";
    }
    Fail(step, ("unexpected error " + message).c_str());
}

// Runs `compute`; the number it gives, or nullopt with `*error` set to the message.
std::optional<TComplex> Run(const char* step, const std::function<TComplex()>& compute,
                            const char** error) {
    *error = nullptr;
    try {
        return compute();
    } catch (const complexcalc::EMathError& e) {
        *error = CheckedMessage(e, step);
    } catch (...) {
        Fail(step, "an exception outside the four errors");
    }
    return std::nullopt;
}

void CheckTexts(const char* step, const TComplex& z, bool finiteOperands) {
    std::string algebraic, trigonometric;
    try {
        algebraic = z.Algebraic();
        trigonometric = z.Trigonometric();
    } catch (const complexcalc::EMathError& e) {
        CheckedMessage(e, step);
        return;
    } catch (...) {
        Fail(step, "a text raised an exception outside the four errors");
    }
    const std::string line = algebraic + " = " + trigonometric;
    if (finiteOperands &&
        (line.find("Nan") != std::string::npos || line.find("Inf") != std::string::npos)) {
        Fail(step, ("a non-finite value reached the line " + line).c_str());
    }
    if (z.Algebraic() + " = " + z.Trigonometric() != line) Fail(step, "the line is not repeatable");
}

bool Finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

bool Is(const char* error, const char* message) {
    return error != nullptr && std::strcmp(error, message) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = Decode(data, size);
    current = &in;
    const TComplex a(in.abs1, in.arg1);
    const TComplex b(in.abs2, in.arg2);
    const bool finite = Finite(in.abs1, in.arg1) && Finite(in.abs2, in.arg2);
    const char* error = nullptr;

    static const char* const kSteps[] = {"a + b", "a - b", "a * b", "a / b"};
    const char* step = kSteps[in.op % 4];
    const std::optional<TComplex> z = Run(
        step,
        [&] {
            switch (in.op % 4) {
                case 0:
                    return a + b;
                case 1:
                    return a - b;
                case 2:
                    return a * b;
                default:
                    return a / b;
            }
        },
        &error);
    if (z) CheckTexts(step, *z, finite);
    // A zero divisor: the dividend decides between the two errors.
    if (in.op % 4 == 3 && in.abs2 == 0 && finite) {
        const char* expected =
            in.abs1 == 0 ? "Invalid floating point operation" : "Division by zero";
        if (!Is(error, expected)) Fail(step, "wrong error for a zero divisor");
    }

    const std::optional<TComplex> root = Run(
        "Root", [&] { return a.Root(in.n, in.k); }, &error);
    if (root) CheckTexts("Root", *root, finite);
    if (in.n == 0 && !Is(error, "Division by zero")) {
        Fail("Root", "N = 0 is not a division by zero");
    }
    if (in.n >= 1 && in.abs1 >= 0 && finite && error) Fail("Root", error);
    if (root && in.n == 1 && finite) {
        const double abs = root->Abs();
        const double arg = root->Arg();
        // The modulus bit for bit; the argument as a value, since -0 + 0 gives +0.
        if (std::memcmp(&abs, &in.abs1, sizeof abs) != 0 || !(arg == in.arg1)) {
            Fail("Root", "N = 1 does not give the number itself");
        }
    }
    return 0;
}
