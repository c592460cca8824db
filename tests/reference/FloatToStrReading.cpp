/*
 * Builds the text of a double digit by digit in 64-bit arithmetic. Up to 15 significant digits go
 * into a string behind a guard digit: integer digits first, by repeated division by ten, then
 * fraction digits after a half-unit rounding. The decimal exponent x of the leading digit then
 * picks plain or E notation.
 */
#include "tests/reference/FloatToStrReading.h"

#include <cmath>
#include <string>
#include <vector>

#include "tests/reference/Extended.h"

namespace complexcalc::reference {

namespace {

// Digits as characters '0'..'9' with the guard digit in front; carries run leftwards.
void Increment(std::string& s, std::size_t at) {
    // A digit pushed past '9' becomes '0' and carries one into the digit on its left: "0199"
    // incremented at 3 gives "0200".
    while (++s[at] > '9') {
        s[at] = '0';
        --at;
    }
}
void AppendDigit(std::string& s, long value) {
    s += static_cast<char>('0' + value % 10);
    // A value of 10, which the rounded q[k] - p can give, writes '0' and carries one into the
    // digit before it.
    if (value >= 10) Increment(s, s.size() - 2);
}

}  // namespace

std::string FloatToStrReading(double v, const std::string& sep) {
    if (std::isnan(v)) return "Nan";
    if (std::isinf(v)) return v > 0 ? "+Inf" : "-Inf";
    const Extended one(1.0), ten(10.0), halfUnit(0.5);
    const Extended delta = Extended::Decimal("2.2204460493e-16");
    const Extended limitU = one - delta;
    const Extended limitV = Extended::Decimal("0.1") - delta;

    Extended d(std::fabs(v));
    std::string s = "0";
    int x = 0, r = 15;
    if (d > limitU) {
        std::vector<Extended> q{d};
        while (q.back() > limitU) q.push_back(q.back() / ten);
        // m counts the divisions that brought d to at most limitU, so it is the number of integer
        // digits: for 123, q is 123, 12.3, 1.23, 0.123, so m = 3 and x = 2.
        const int m = static_cast<int>(q.size()) - 1;
        x = m - 1;
        Extended p;
        int k = m - 1;
        for (; k >= 0 && r > 0; --k, --r) {
            // q[k] less ten times the whole part of q[k+1] is the next digit: 1.23 - 0, 12.3 - 10
            // and 123 - 120 give 1, 2, 3.
            AppendDigit(s, (q[k] - p).Digit());
            p = q[k].Whole() * ten;
        }
        // With more than 15 integer digits, the first digit left out rounds the last one kept, and
        // r = -1 skips the fraction.
        if (r == 0 && k >= 0) {
            if ((q[k] - p).Whole() >= Extended(5.0)) Increment(s, s.size() - 1);
            r = -1;
        }
        d = d.Frac();
    }
    if (s.size() == 1 && !d.IsZero()) {
        // Only reached with no integer digit: for 0.05, one scaling gives 0.5 and x = -1, and the
        // last step makes x = -2.
        for (; d < limitV; --x) d = d * ten;
        --x;
    }
    if (r >= 0) {
        Extended power = one;
        for (int i = 0; i < r; ++i) power = power * ten;
        const Extended h = halfUnit / power;
        // The value is raised by delta relative to itself, then rounded at the r-th place by half
        // a unit; a carry into the units goes to the integer digits.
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
    // A carry that reached the guard digit makes one more leading digit.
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
    // Plain notation runs from x = -5 up to the place of the last digit. Otherwise one digit goes
    // before the separator and x follows E: 1e20 gives "1E20".
    if (x >= -5 && x <= f) {
        text = x >= 0 ? s.substr(0, x + 1) + sep + s.substr(x + 1)
                      : "0" + sep + std::string(-x - 1, '0') + s;
        text = trim(text);
    } else {
        text = trim(s.substr(0, 1) + sep + s.substr(1)) + "E" + std::to_string(x);
    }
    // A negative zero prints as "0", without a sign.
    if (std::signbit(v) && text != "0") text = "-" + text;
    return text;
}

}  // namespace complexcalc::reference
