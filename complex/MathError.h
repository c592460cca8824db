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

// A non-zero number divided by zero, or an integer division by zero.
class EZeroDivide final : public EMathError {
  public:
    EZeroDivide() noexcept : EMathError("Division by zero") {}
};

// 0/0, inf - inf, 0 * inf, a function outside its domain, or a comparison with a NaN.
class EInvalidOp final : public EMathError {
  public:
    EInvalidOp() noexcept : EMathError("Invalid floating point operation") {}
};

// A result too large for a double when it is rounded to one.
class EOverflow final : public EMathError {
  public:
    EOverflow() noexcept : EMathError("Floating point overflow") {}
};

// A power that the root cannot form (a negative base, or zero to a negative power).
class EInvalidArgument final : public EMathError {
  public:
    EInvalidArgument() noexcept : EMathError("Invalid argument") {}
};

}  // namespace complexcalc::complex
