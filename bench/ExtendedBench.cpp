// One press of each button (the computation and both texts of its line) and one FloatToChars,
// with the hardware long double and with the software extended type, in one run.
// Run: build/bench/extended_bench   (see README)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bench/Presses.h"

namespace {

using presses::Presses;

struct Operands {
    double abs1, arg1, abs2, arg2;
    int op;
    std::int32_t n, k;
};

// What the window's fields hold: moduli up to 10^6 and arguments in +-3.15 in thousandths,
// degrees 1 to 12.
const std::vector<Operands>& WindowOperands() {
    static const std::vector<Operands> operands = [] {
        std::mt19937_64 random(3);
        std::uniform_int_distribution<long> modulus(0, 1000000000), argument(-3150, 3150);
        std::uniform_int_distribution<int> degree(1, 12), op(0, 3);
        std::vector<Operands> v;
        for (int i = 0; i < 1024; ++i) {
            const int n = degree(random);
            v.push_back({modulus(random) / 1000.0, argument(random) / 1000.0,
                         1 + modulus(random) / 1000.0, argument(random) / 1000.0, op(random), n,
                         static_cast<std::int32_t>(random() % n)});
        }
        return v;
    }();
    return operands;
}

void PressOperation(benchmark::State& state, const Presses& presses) {
    const auto& operands = WindowOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        const Operands& o = operands[i++ % operands.size()];
        benchmark::DoNotOptimize(presses.operation(o.abs1, o.arg1, o.abs2, o.arg2, o.op));
    }
}

void PressRoot(benchmark::State& state, const Presses& presses) {
    const auto& operands = WindowOperands();
    std::size_t i = 0;
    for (auto _ : state) {
        const Operands& o = operands[i++ % operands.size()];
        benchmark::DoNotOptimize(presses.root(o.abs1, o.arg1, o.n, o.k));
    }
}

void FloatToChars(benchmark::State& state, const Presses& presses) {
    const auto& operands = WindowOperands();
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        const Operands& o = operands[i++ % operands.size()];
        benchmark::DoNotOptimize(presses.text(o.abs1 * o.arg2, buffer));
        benchmark::ClobberMemory();
    }
}

BENCHMARK_CAPTURE(PressOperation, Hardware, presses::HardwarePresses());
BENCHMARK_CAPTURE(PressOperation, Software, presses::SoftwarePresses());
BENCHMARK_CAPTURE(PressRoot, Hardware, presses::HardwarePresses());
BENCHMARK_CAPTURE(PressRoot, Software, presses::SoftwarePresses());
BENCHMARK_CAPTURE(FloatToChars, Hardware, presses::HardwarePresses());
BENCHMARK_CAPTURE(FloatToChars, Software, presses::SoftwarePresses());

}  // namespace

BENCHMARK_MAIN();
