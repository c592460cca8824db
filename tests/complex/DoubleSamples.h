/*
 * Builds a fixed list of finite doubles from one seed, so every run checks the same values. There
 * are five groups: random bit patterns, random powers of ten, short decimals, values halfway in
 * the sixteenth significant digit with their neighbours, and each power of ten from 1e-323 to
 * 1e308 with the doubles beside it.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace complexcalc::complex::testing_support {

// memcpy reinterprets the bits without the undefined behaviour of a pointer cast.
inline double FromBits(std::uint64_t bits) {
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Many doubles of the kinds where a digit procedure goes wrong, from a fixed seed.
inline std::vector<double> DoubleSamples() {
    std::mt19937_64 random(20261216);
    std::vector<double> values;
    for (int i = 0; i < 20000; ++i) {
        const double v = FromBits(random());
        // Bit patterns with an all-ones exponent are NaN or infinity and are skipped, so this
        // group holds fewer than 20000 values.
        if (std::isfinite(v)) values.push_back(v);
    }
    std::uniform_real_distribution<double> exponent(-323.0, 308.0);
    for (int i = 0; i < 20000; ++i) values.push_back(std::pow(10.0, exponent(random)));
    std::uniform_int_distribution<int> digits(0, 9999999), places(0, 8);
    for (int i = 0; i < 20000; ++i) {
        // For example, 1234567 with 3 places gives 1234.567.
        values.push_back(digits(random) / std::pow(10.0, places(random)));
    }
    // Halfway in the sixteenth significant digit, and the doubles beside it.
    std::uniform_int_distribution<std::int64_t> fifteen(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> scale(-30, 30);
    for (int i = 0; i < 5000; ++i) {
        // Fifteen digits followed by 5 make sixteen; with the exponent s - 15 the text reads
        // d.ddddddddddddd5 times 10^s.
        const std::string text =
            std::to_string(fifteen(random)) + "5e" + std::to_string(scale(random) - 15);
        const double half = std::strtod(text.c_str(), nullptr);
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, HUGE_VAL));
    }
    for (int e = -323; e <= 308; ++e) {
        // At e = -323 this is a subnormal; the nearest double and the two below it are pushed,
        // then the two above.
        double p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        for (int step = 0; step < 3; ++step) {
            values.push_back(p);
            p = std::nextafter(p, 0.0);
        }
        p = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
        values.push_back(std::nextafter(p, HUGE_VAL));
        values.push_back(std::nextafter(std::nextafter(p, HUGE_VAL), HUGE_VAL));
    }
    return values;
}

}  // namespace complexcalc::complex::testing_support
