#pragma once

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace complexcalc::reference {

// A number as an operation stores it.
struct Polar {
    double rho;
    double phi;
};

// Equal bits, or both NaN: the payload of a NaN is no part of what the calculator promises.
inline bool Same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}
inline bool Same(const Polar& a, const Polar& b) {
    return Same(a.rho, b.rho) && Same(a.phi, b.phi);
}
inline bool Same(const std::string& a, const std::string& b) {
    return a == b;
}

inline std::string Show(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%a", v);
    return text;
}
inline std::string Show(const Polar& z) {
    return Show(z.rho) + " /_ " + Show(z.phi);
}
inline std::string Show(const std::string& text) {
    return "\"" + text + "\"";
}

// Every way a step may end within the precision the calculator promises: the values (reals,
// numbers or texts) it may give and the messages of the errors it may raise.
template <typename Value>
class Outcomes {
  public:
    void Add(const Value& value) {
        if (!Has(value)) values_.push_back(value);
    }
    void AddError(const std::string& message) { errors_.insert(message); }

    bool Has(const Value& value) const {
        for (const Value& v : values_) {
            if (Same(v, value)) return true;
        }
        return false;
    }
    bool HasError(const std::string& message) const { return errors_.count(message) != 0; }

    const std::vector<Value>& Values() const { return values_; }
    const std::set<std::string>& Errors() const { return errors_; }

    // For a failure message: every value and every error.
    std::string Describe() const {
        std::string out;
        for (const Value& v : values_) out += Show(v) + "; ";
        for (const std::string& e : errors_) out += "error \"" + e + "\"; ";
        return out.empty() ? "nothing" : out;
    }

  private:
    std::vector<Value> values_;
    std::set<std::string> errors_;
};

}  // namespace complexcalc::reference
