// One build's presses for the extended benchmark: COMPLEXCALC_PRESSES names the function that
// hands them out.
#include "bench/Presses.h"

#include "complex/DecimalSeparator.h"
#include "complex/FloatToStr.h"
#include "form/Commands.h"

namespace {

std::string Operation(double abs1, double arg1, double abs2, double arg2, int op) {
    return complexcalc::form::btnRes1Click({abs1, arg1, abs2, arg2, op});
}

std::string Root(double abs, double arg, std::int32_t n, std::int32_t k) {
    return complexcalc::form::btnRes2Click({abs, arg, n, k});
}

std::size_t Text(double value, char* out) {
    return complexcalc::complex::FloatToChars(value, complexcalc::complex::DecimalSeparator(), out);
}

}  // namespace

namespace presses {

const Presses& COMPLEXCALC_PRESSES() {
    static const Presses presses{Operation, Root, Text};
    return presses;
}

}  // namespace presses
