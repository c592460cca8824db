#pragma once

#include "complex/Extended.h"

namespace complexcalc::complex::detail {

// An argument x written as quadrant * pi/2 + rest, with the quadrant taken modulo 4.
struct QuarterTurns {
    Extended rest;  // in about [-pi/4, pi/4]
    int quadrant;   // 0 to 3
};

}  // namespace complexcalc::complex::detail
