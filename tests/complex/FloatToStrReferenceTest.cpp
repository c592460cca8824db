// An independent second reading of the digit procedure: every operation carried out by
// MPFR at 64 bits with round-to-nearest-even, which is what one x87 extended operation
// does, and the text assembled with plain string handling. It catches a compiler that
// keeps excess precision, contracts into a fused multiply-add, or folds a constant
// differently, and any slip in the optimised conversion.
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <string>

#include "tests/complex/DoubleSamples.h"
#include "complex/FloatToStr.h"

namespace complexcalc {
namespace {

using testing_support::DoubleSamples;

class Ext {
  public:
    Ext() {
        mpfr_init2(v_, 64);
        mpfr_set_ui(v_, 0, MPFR_RNDN);
    }
    explicit Ext(double d) : Ext() { mpfr_set_d(v_, d, MPFR_RNDN); }
    Ext(const Ext& o) : Ext() { mpfr_set(v_, o.v_, MPFR_RNDN); }
    Ext& operator=(const Ext& o) {
        mpfr_set(v_, o.v_, MPFR_RNDN);
        return *this;
    }
    ~Ext() { mpfr_clear(v_); }

    static Ext Decimal(const char* text) {
        Ext e;
        mpfr_set_str(e.v_, text, 10, MPFR_RNDN);
        return e;
    }
    friend Ext operator+(const Ext& a, const Ext& b) {
        Ext r;
        mpfr_add(r.v_, a.v_, b.v_, MPFR_RNDN);
        return r;
    }
    friend Ext operator-(const Ext& a, const Ext& b) {
        Ext r;
        mpfr_sub(r.v_, a.v_, b.v_, MPFR_RNDN);
        return r;
    }
    friend Ext operator*(const Ext& a, const Ext& b) {
        Ext r;
        mpfr_mul(r.v_, a.v_, b.v_, MPFR_RNDN);
        return r;
    }
    friend Ext operator/(const Ext& a, const Ext& b) {
        Ext r;
        mpfr_div(r.v_, a.v_, b.v_, MPFR_RNDN);
        return r;
    }
    friend bool operator>(const Ext& a, const Ext& b) { return mpfr_greater_p(a.v_, b.v_); }
    friend bool operator<(const Ext& a, const Ext& b) { return mpfr_less_p(a.v_, b.v_); }
    friend bool operator>=(const Ext& a, const Ext& b) { return mpfr_greaterequal_p(a.v_, b.v_); }
    Ext Whole() const {
        Ext r;
        mpfr_trunc(r.v_, v_);
        return r;
    }
    Ext Frac() const { return *this - Whole(); }
    long Digit() const { return mpfr_get_si(v_, MPFR_RNDZ); }
    bool IsZero() const { return mpfr_zero_p(v_); }

  private:
    mpfr_t v_;
};

// Digits as characters '0'..'9' with the guard digit in front; carries run leftwards.
void Increment(std::string& s, std::size_t at) {
    while (++s[at] > '9') {
        s[at] = '0';
        --at;
    }
}
void AppendDigit(std::string& s, long value) {
    s += static_cast<char>('0' + value % 10);
    if (value >= 10) Increment(s, s.size() - 2);
}

std::string Reference(double v, const std::string& sep) {
    if (std::isnan(v)) return "Nan";
    if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
    const Ext one(1.0), ten(10.0), halfUnit(0.5);
    const Ext delta = Ext::Decimal("2.2204460493e-16");
    const Ext limitU = one - delta;
    const Ext limitV = Ext::Decimal("0.1") - delta;

    Ext d(std::fabs(v));
    std::string s = "0";
    int x = 0, r = 15;
    if (d > limitU) {
        std::vector<Ext> q{d};
        while (q.back() > limitU) q.push_back(q.back() / ten);
        const int m = static_cast<int>(q.size()) - 1;
        x = m - 1;
        Ext p;
        int k = m - 1;
        for (; k >= 0 && r > 0; --k, --r) {
            AppendDigit(s, (q[k] - p).Digit());
            p = q[k].Whole() * ten;
        }
        if (r == 0 && k >= 0) {
            if ((q[k] - p).Whole() >= Ext(5.0)) Increment(s, s.size() - 1);
            r = -1;
        }
        d = d.Frac();
    }
    if (s.size() == 1 && !d.IsZero()) {
        for (; d < limitV; --x) d = d * ten;
        --x;
    }
    if (r >= 0) {
        Ext power = one;
        for (int i = 0; i < r; ++i) power = power * ten;
        const Ext h = halfUnit / power;
        d = d + delta * d;
        if (d >= h) d = d + h;
        if (d.Whole().Digit() == 1) {
            Increment(s, s.size() - 1);
            d = d.Frac();
        }
        for (int i = 0; i < r; ++i) {
            if (d > one) d = d.Frac();
            d = d * ten;
            AppendDigit(s, d.Digit());
        }
    }
    if (s[0] == '0') {
        s.erase(0, 1);
    } else {
        ++x;
    }
    const int f = static_cast<int>(s.size()) - 1;
    auto trim = [&](std::string t) {
        t.erase(t.find_last_not_of('0') + 1);
        if (t.size() >= sep.size() && t.compare(t.size() - sep.size(), sep.size(), sep) == 0) {
            t.erase(t.size() - sep.size());
        }
        return t;
    };
    std::string text;
    if (x >= -5 && x <= f) {
        text = x >= 0 ? s.substr(0, x + 1) + sep + s.substr(x + 1)
                      : "0" + sep + std::string(-x - 1, '0') + s;
        text = trim(text);
    } else {
        text = trim(s.substr(0, 1) + sep + s.substr(1)) + "E" + std::to_string(x);
    }
    if (std::signbit(v) && text != "0") text = "-" + text;
    return text;
}

TEST(FloatToStrReference, AgreesDigitForDigitOverManyDoubles) {
    int mismatches = 0;
    for (const double v : DoubleSamples()) {
        const std::string expected = Reference(v, ",");
        const std::string actual = FloatToStr(v, DecimalSeparator(","));
        if (actual != expected) {
            ADD_FAILURE() << "for " << v << ": " << actual << " instead of " << expected;
            if (++mismatches == 20) return;
        }
    }
}

TEST(FloatToStrReference, ReferenceReproducesKnownTexts) {
    // The second reading is only worth something if it gets the famous rows right itself.
    EXPECT_EQ(Reference(0.5907184864331784, "."), "0.590718486433179");
    EXPECT_EQ(Reference(999999999999999.5, "."), "1000000000000000");
    EXPECT_EQ(Reference(1234567890123445.0, "."), "1.23456789012345E15");
    EXPECT_EQ(Reference(0.000999999999999999, "."), "0.001");
    EXPECT_EQ(Reference(-0.0, "."), "0");
}

}  // namespace
}  // namespace complexcalc
