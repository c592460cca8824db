// FloatToStr against the C library and std::to_chars on the same inputs, and FloatToChars
// against its procedure without the guard of the x87 state (the "_Unguarded" cases).
// Run: build/bench/float_text_bench   (see README)
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "complex/FloatToCharsInWorkingState.h"
#include "complex/FloatToStr.h"

namespace {

using complexcalc::complex::DecimalSeparator;

// What the calculator shows: moduli with three decimals, arguments in +-6.3, and the
// rectangular parts r cos(phi) and r sin(phi) of such numbers.
const std::vector<double>& CalculatorValues() {
    // Built once, on the first call, from a fixed seed, so every run converts the same 16384
    // values, in groups of four: modulus, argument, real part, imaginary part.
    static const std::vector<double> values = [] {
        std::mt19937_64 random(1);
        std::uniform_int_distribution<long> thousandths(0, 1000000000);
        std::uniform_real_distribution<double> angle(-6.3, 6.3);
        std::vector<double> v;
        for (int i = 0; i < 4096; ++i) {
            const double r = thousandths(random) / 1000.0;
            const double phi = angle(random);
            v.push_back(r);
            v.push_back(phi);
            // The cosine and sine are taken in long double and the product is rounded to double
            // only once, at the end.
            v.push_back(static_cast<double>(r * std::cos(static_cast<long double>(phi))));
            v.push_back(static_cast<double>(r * std::sin(static_cast<long double>(phi))));
        }
        return v;
    }();
    return values;
}

// Powers of ten with exponents drawn uniformly from -307 to 308, half of them negated, so the
// decades across the normal double range are sampled about equally; a fixed seed again gives the
// same 16384 values each run.
const std::vector<double>& LogUniformValues() {
    static const std::vector<double> values = [] {
        std::mt19937_64 random(2);
        std::uniform_real_distribution<double> exponent(-307.0, 308.0);
        std::bernoulli_distribution negative(0.5);
        std::vector<double> v;
        for (int i = 0; i < 16384; ++i) {
            const double x = std::pow(10.0, exponent(random));
            v.push_back(negative(random) ? -x : x);
        }
        return v;
    }();
    return values;
}

template <typename Convert>
void Run(benchmark::State& state, const std::vector<double>& values, Convert convert) {
    // 64 bytes holds any 15-digit text, with sign, point and exponent.
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        // Values are converted in order, one per iteration.
        const std::size_t n = convert(values[i], buffer);
        // DoNotOptimize on the buffer and the length keeps the conversion from being dropped as
        // unused.
        benchmark::DoNotOptimize(buffer);
        benchmark::DoNotOptimize(n);
        // Wraps to the first value after the last instead of taking a modulo on every iteration.
        if (++i == values.size()) i = 0;
    }
    // One item per iteration, so the report shows conversions per second.
    state.SetItemsProcessed(state.iterations());
}

std::size_t WithFloatToChars(double v, char* out) {
    return complexcalc::complex::FloatToChars(v, DecimalSeparator("."), out);
}
std::size_t WithUnguardedFloatToChars(double v, char* out) {
    // Calls the procedure without the guard of the x87 state, so the gap to WithFloatToChars on
    // the same values is what the guard costs.
    return complexcalc::complex::detail::FloatToCharsInWorkingState(v, DecimalSeparator("."), out);
}
std::size_t WithFloatToStr(double v, char* out) {
    // The string is built in full but only its first byte is copied out, so the case counts the
    // allocation and not a copy into the buffer.
    const std::string s = complexcalc::complex::FloatToStr(v, DecimalSeparator("."));
    out[0] = s[0];
    return s.size();
}
std::size_t WithSnprintf(double v, char* out) {
    // snprintf returns the length it would have written; with a 64-byte buffer that is the length
    // written.
    return static_cast<std::size_t>(std::snprintf(out, 64, "%.15g", v));
}
std::size_t WithToChars(double v, char* out) {
    // General format with precision 15 matches %.15g; the length is the end pointer minus the
    // start, and the error code is not checked.
    return std::to_chars(out, out + 64, v, std::chars_format::general, 15).ptr - out;
}

void Calculator_FloatToChars(benchmark::State& s) {
    Run(s, CalculatorValues(), WithFloatToChars);
}
void Calculator_FloatToChars_Unguarded(benchmark::State& s) {
    Run(s, CalculatorValues(), WithUnguardedFloatToChars);
}
void Calculator_FloatToStr(benchmark::State& s) {
    Run(s, CalculatorValues(), WithFloatToStr);
}
void Calculator_snprintf_15g(benchmark::State& s) {
    Run(s, CalculatorValues(), WithSnprintf);
}
void Calculator_to_chars_15(benchmark::State& s) {
    Run(s, CalculatorValues(), WithToChars);
}
void LogUniform_FloatToChars(benchmark::State& s) {
    Run(s, LogUniformValues(), WithFloatToChars);
}
void LogUniform_FloatToChars_Unguarded(benchmark::State& s) {
    Run(s, LogUniformValues(), WithUnguardedFloatToChars);
}
void LogUniform_FloatToStr(benchmark::State& s) {
    Run(s, LogUniformValues(), WithFloatToStr);
}
void LogUniform_snprintf_15g(benchmark::State& s) {
    Run(s, LogUniformValues(), WithSnprintf);
}
void LogUniform_to_chars_15(benchmark::State& s) {
    Run(s, LogUniformValues(), WithToChars);
}

BENCHMARK(Calculator_FloatToChars);
BENCHMARK(Calculator_FloatToChars_Unguarded);
BENCHMARK(Calculator_FloatToStr);
BENCHMARK(Calculator_snprintf_15g);
BENCHMARK(Calculator_to_chars_15);
BENCHMARK(LogUniform_FloatToChars);
BENCHMARK(LogUniform_FloatToChars_Unguarded);
BENCHMARK(LogUniform_FloatToStr);
BENCHMARK(LogUniform_snprintf_15g);
BENCHMARK(LogUniform_to_chars_15);

}  // namespace

BENCHMARK_MAIN();
