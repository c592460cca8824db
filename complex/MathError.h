#pragma once

#include <exception>

namespace complexcalc::complex {

// The errors a computation raises. what() is the exact message the user is shown.
class EMathError : public std::exception {
  public:
    const char* what() const noexcept override { return message_; }

  protected:
    explicit EMathError(const char* message) noexcept : message_(message) {}

  private:
    const char* message_;
};

// A non-zero number divided by zero (so also the root of degree -1 of zero, its reciprocal),
// or a root of degree 0.
class EZeroDivide final : public EMathError {
  public:
    EZeroDivide() noexcept : EMathError("Division by zero") {}
};

// 0/0, inf/inf, inf - inf, 0 * inf, the sine or cosine of an infinity, the square root of a
// negative number, or a NaN where a sign or an order is tested.
class EInvalidOp final : public EMathError {
  public:
    EInvalidOp() noexcept : EMathError("Invalid floating point operation") {}
};

// A result too large for a double when it is rounded to one.
class EOverflow final : public EMathError {
  public:
    EOverflow() noexcept : EMathError("Floating point overflow") {}
};

// A root whose power cannot be formed: one of degree 2 or more, or -2 or less, of a negative
// modulus, and one of degree -2 or less of zero.
class EInvalidArgument final : public EMathError {
  public:
    EInvalidArgument() noexcept : EMathError("Invalid argument") {}
};

}  // namespace complexcalc::complex
