#include "form/Commands.h"

#include "complex/TComplex.h"

namespace complexcalc::form {

namespace {

std::string LineOf(const complex::TComplex& Z) {
    // The algebraic text first: both read the separator, and the order is part of the line.
    std::string line = Z.Algebraic();
    line += " = ";
    line += Z.Trigonometric();
    return line;
}

complex::TComplex Operate(const OperationFields& fields) {
    const complex::TComplex A(fields.numAbs1, fields.numArg1);
    const complex::TComplex B(fields.numAbs2, fields.numArg2);
    switch (fields.cmbOp) {
        case 1:
            return A - B;
        case 2:
            return A * B;
        case 3:
            return A / B;
        default:  // 0: the list always has one of its four items selected
            return A + B;
    }
}

}  // namespace

std::string btnRes1Click(const OperationFields& fields) {
    return LineOf(Operate(fields));
}

std::string btnRes2Click(const RootFields& fields) {
    const complex::TComplex Z(fields.numAbs3, fields.numArg3);
    return LineOf(Z.Root(fields.numN, fields.numK));
}

}  // namespace complexcalc::form
