#pragma once

#include <cstdint>
#include <string>

// What one build of the core computes, in plain values that the other build's can be compared
// with bit for bit: the extended differential test links the core twice, once with each
// extended type, and each copy answers through one of these.
namespace differential {

// A number that an operation created, or the message of the error it raised instead.
struct Outcome {
    std::string error;
    std::uint64_t abs = 0, arg = 0;  // the bits of the doubles
    std::string algebraic, trigonometric;

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

struct Side {
    bool softwareExtended;
    // op 0 to 3: + - * /.
    Outcome (*operate)(double abs1, double arg1, double abs2, double arg2, int op);
    Outcome (*root)(double abs, double arg, std::int32_t n, std::int32_t k);
    // CalcAbs and CalcArg of the rectangular parts x and y, in the outcome's abs.
    Outcome (*calcAbs)(double x, double y);
    Outcome (*calcArg)(double x, double y);
    std::string (*text)(double value, const char* separator);
};

// The core with the hardware long double, and with the software type.
const Side& HardwareSide();
const Side& SoftwareSide();

}  // namespace differential
