// The two ways Atan and Log compute, against each other, on every platform (the checks
// against MPFR are in ExtendedMathTest.cpp, which the Windows build leaves out): the sum of
// two Extendeds rounded, and the slow path in fixed point, which shares no code with it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#include "complex/ExactArctanLog.h"
#include "complex/ExtendedMath.h"
#include "complex/X87WorkingState.h"

namespace complexcalc::complex::detail {
namespace {

Extended RandomInBinade(std::mt19937_64& random, int exponent) {
    const std::uint64_t significand = random() | std::uint64_t{1} << 63;
    return ldexp(static_cast<Extended>(significand), exponent - 63);
}

TEST(ArctanLogPaths, TheSlowPathAgreesWithTheSums) {
    const X87WorkingState workingState;
    std::mt19937_64 random(27);
    int failures = 0;
    for (int i = 0; i < 2000; ++i) {
        const Extended a = RandomInBinade(random, static_cast<int>(random() % 104) - 33);
        Extended slow;
        const bool certain = ExactArctan(a, kFirstExactWords, slow);
        if ((!certain || slow != Atan(a)) && ++failures <= 5) {
            ADD_FAILURE() << "atan of " << static_cast<double>(a);
        }
        const Extended x =
            i % 2 == 0 ? RandomInBinade(random, static_cast<int>(random() % 2150) - 1075)
                       : 1 + ldexp(RandomInBinade(random, -1), -static_cast<int>(random() % 48));
        const bool logCertain = ExactLog(x, kFirstExactWords, slow);
        if ((!logCertain || slow != Log(x)) && ++failures <= 10) {
            ADD_FAILURE() << "log of " << static_cast<double>(x);
        }
    }
}

}  // namespace
}  // namespace complexcalc::complex::detail
