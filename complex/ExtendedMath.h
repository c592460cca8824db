#pragma once

// Sine, cosine and exponential in x87 extended precision, built from + - * / alone so that
// every platform gives the same bits: the C libraries differ here (one uses the x87 FSIN,
// whose built-in pi has only 66 bits, another reduces exactly). Within two units in the last
// place of the 64-bit significand for |x| up to 2^28; beyond it the argument is reduced by the
// extended 2*pi, reproducibly but without meaningful digits. A NaN or an infinity gives a NaN.
namespace complexcalc::detail {

long double Sin(long double x) noexcept;
long double Cos(long double x) noexcept;
long double Exp(long double x) noexcept;

}  // namespace complexcalc::detail
