#pragma once

#include <cstdint>
#include <string>

namespace complexcalc::form {

// The values that btnRes1Click reads, named after their controls; `cmbOp` is the index of
// the selected operation: 0 "+", 1 "-", 2 "*", 3 "/".
struct OperationFields {
    double numAbs1 = 0;
    double numArg1 = 0;
    double numAbs2 = 0;
    double numArg2 = 0;
    int cmbOp = 0;
};

// The values that btnRes2Click reads.
struct RootFields {
    double numAbs3 = 0;
    double numArg3 = 0;
    std::int32_t numN = 2;
    std::int32_t numK = 0;
};

// a op b as one line: the algebraic text, " = ", the trigonometric text, with the current
// decimal separator. An arithmetic error ends the command: it propagates, as
// complex::EMathError, to the guard around the event that ran it.
std::string btnRes1Click(const OperationFields& fields);

// The root numK of degree numN of the number, as one line; errors as btnRes1Click.
std::string btnRes2Click(const RootFields& fields);

}  // namespace complexcalc::form
