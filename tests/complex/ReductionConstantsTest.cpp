// The constants of the exact argument reduction against MPFR's digits of 2/pi and pi/4:
// a single wrong digit in a table makes every reduction that reads it wrong.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstddef>
#include <cstdint>

#include "complex/ReductionConstants.h"

namespace complexcalc::complex::detail {
namespace {

// The first N words of 32 binary digits after the point of `value` (0 < value < 1).
template <std::size_t N>
void ExpectWordsOf(mpfr_srcptr value, const std::uint32_t (&words)[N], const char* name) {
    mpfr_t rest, word;
    mpfr_inits2(32 * N + 64, rest, word, static_cast<mpfr_ptr>(nullptr));
    mpfr_set(rest, value, MPFR_RNDN);
    for (std::size_t i = 0; i < N; ++i) {
        mpfr_mul_2ui(rest, rest, 32, MPFR_RNDN);
        mpfr_trunc(word, rest);
        mpfr_sub(rest, rest, word, MPFR_RNDN);
        EXPECT_EQ(mpfr_get_ui(word, MPFR_RNDN), words[i]) << name << " word " << i;
    }
    mpfr_clears(rest, word, static_cast<mpfr_ptr>(nullptr));
}

TEST(ReductionConstants, TwoOverPiAndQuarterPiDigitForDigit) {
    mpfr_t twoOverPi, quarterPi;
    mpfr_inits2(32 * 64, twoOverPi, quarterPi, static_cast<mpfr_ptr>(nullptr));
    mpfr_const_pi(quarterPi, MPFR_RNDN);
    mpfr_ui_div(twoOverPi, 2, quarterPi, MPFR_RNDN);
    mpfr_div_2ui(quarterPi, quarterPi, 2, MPFR_RNDN);
    ExpectWordsOf(twoOverPi, kTwoOverPiBits, "2/pi");
    ExpectWordsOf(quarterPi, kQuarterPiBits, "pi/4");
    mpfr_clears(twoOverPi, quarterPi, static_cast<mpfr_ptr>(nullptr));
}

}  // namespace
}  // namespace complexcalc::complex::detail
