#pragma once

#include <mpfr.h>

namespace complexcalc::reference {

// A number with a 64-bit significand held by MPFR: every operation rounds once to nearest,
// ties to even, which is what one x87 extended operation does. MPFR's exponent range is far
// wider than the extended one, which no value formed from doubles here comes near. The
// significand lives inside the object, so that no operation allocates.
class Extended {
  public:
    Extended() {
        mpfr_custom_init(limbs_, kBits);
        mpfr_custom_init_set(v_, MPFR_ZERO_KIND, 0, kBits, limbs_);
    }
    explicit Extended(double d) : Extended() { mpfr_set_d(v_, d, MPFR_RNDN); }
    Extended(const Extended& o) : Extended() { mpfr_set(v_, o.v_, MPFR_RNDN); }
    Extended& operator=(const Extended& o) {
        mpfr_set(v_, o.v_, MPFR_RNDN);
        return *this;
    }

    static constexpr mpfr_prec_t kBits = 64;

    static Extended Decimal(const char* text) {
        Extended e;
        mpfr_set_str(e.v_, text, 10, MPFR_RNDN);
        return e;
    }
    static Extended Pi() {
        Extended e;
        mpfr_const_pi(e.v_, MPFR_RNDN);
        return e;
    }
    static Extended FromInt(long i) {
        Extended e;
        mpfr_set_si(e.v_, i, MPFR_RNDN);
        return e;
    }

    friend Extended operator+(const Extended& a, const Extended& b) {
        return Apply(mpfr_add, a, b);
    }
    friend Extended operator-(const Extended& a, const Extended& b) {
        return Apply(mpfr_sub, a, b);
    }
    friend Extended operator*(const Extended& a, const Extended& b) {
        return Apply(mpfr_mul, a, b);
    }
    friend Extended operator/(const Extended& a, const Extended& b) {
        return Apply(mpfr_div, a, b);
    }
    Extended operator-() const { return Apply(mpfr_neg, *this); }

    friend bool operator>(const Extended& a, const Extended& b) {
        return mpfr_greater_p(a.v_, b.v_);
    }
    friend bool operator<(const Extended& a, const Extended& b) { return mpfr_less_p(a.v_, b.v_); }
    friend bool operator>=(const Extended& a, const Extended& b) {
        return mpfr_greaterequal_p(a.v_, b.v_);
    }
    friend bool operator==(const Extended& a, const Extended& b) {
        return mpfr_equal_p(a.v_, b.v_);
    }

    Extended Sqrt() const { return Apply(mpfr_sqrt, *this); }
    Extended Sin() const { return Apply(mpfr_sin, *this); }
    Extended Cos() const { return Apply(mpfr_cos, *this); }
    Extended Atan() const { return Apply(mpfr_atan, *this); }
    Extended Log() const { return Apply(mpfr_log, *this); }
    Extended Exp() const { return Apply(mpfr_exp, *this); }

    Extended Whole() const {
        Extended r;
        mpfr_trunc(r.v_, v_);
        return r;
    }
    Extended Frac() const { return *this - Whole(); }
    long Digit() const { return mpfr_get_si(v_, MPFR_RNDZ); }

    // The next representable value towards plus or minus infinity.
    Extended Up() const {
        Extended r(*this);
        mpfr_nextabove(r.v_);
        return r;
    }
    Extended Down() const {
        Extended r(*this);
        mpfr_nextbelow(r.v_);
        return r;
    }
    // The unit in the last place of a finite non-zero value.
    Extended Ulp() const {
        Extended r = FromInt(1);
        mpfr_mul_2si(r.v_, r.v_, mpfr_get_exp(v_) - kBits, MPFR_RNDN);
        return r;
    }
    Extended Abs() const { return Apply(mpfr_abs, *this); }

    bool IsZero() const { return mpfr_zero_p(v_); }
    bool IsNan() const { return mpfr_nan_p(v_); }
    bool IsInf() const { return mpfr_inf_p(v_); }
    bool IsNegative() const { return mpfr_signbit(v_); }
    // Rounded once to a double, subnormals and overflow to infinity included.
    double ToDouble() const { return mpfr_get_d(v_, MPFR_RNDN); }

  private:
    template <typename Op>
    static Extended Apply(Op op, const Extended& a, const Extended& b) {
        Extended r;
        op(r.v_, a.v_, b.v_, MPFR_RNDN);
        return r;
    }
    template <typename Op>
    static Extended Apply(Op op, const Extended& a) {
        Extended r;
        op(r.v_, a.v_, MPFR_RNDN);
        return r;
    }

    mp_limb_t limbs_[(kBits + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS];
    mpfr_t v_;
};

}  // namespace complexcalc::reference
