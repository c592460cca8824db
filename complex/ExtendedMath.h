#pragma once

// Sine, cosine and exponential in x87 extended precision, built from + - * / alone so that
// every platform gives the same bits: the C libraries differ here (one uses the x87 FSIN,
// whose built-in pi has only 66 bits, another reduces exactly). Sine and cosine are within two
// units in the last place of the 64-bit significand for every |x| below 2^1024, every double
// included; beyond, the argument is reduced by the extended 2*pi, reproducibly but without
// meaningful digits. A NaN or an infinity gives a NaN. They expect the x87 working state.
namespace complexcalc::complex::detail {

long double Sin(long double x) noexcept;
long double Cos(long double x) noexcept;
long double Exp(long double x) noexcept;

}  // namespace complexcalc::complex::detail
