#!/usr/bin/env bash
# Builds the core, the platform layer, the form and their tests a second time with the
# software extended type (COMPLEXCALC_SOFT_EXTENDED=ON) in build-soft and runs them: every
# digit the tests expect comes out of the arithmetic that other processors get.
# The MPFR references are among the tests it runs again.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/trees.sh
source tools/lib/stage-report.sh
ensure_packages cmake make g++ libgtest-dev libmpfr-dev pkg-config

mkdir -p build-soft
# Line tables are all a failure's trace needs, at a fraction of the compile time of full
# debugging information.
quietly build-soft/configure.log cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCOMPLEXCALC_SOFT_EXTENDED=ON -DCOMPLEXCALC_WINDOW=OFF -DCOMPLEXCALC_BENCH=OFF \
  -DCOMPLEXCALC_WERROR=ON
quietly build-soft/build.log cmake --build build-soft -j"$(build_jobs)"

log=build-soft/ctest.log
if ! ctest --test-dir build-soft --output-on-failure --no-tests=error -j"$(build_jobs)" \
    >"$log" 2>&1; then
  cat "$log"
  fail "a test failed with the software extended type (the whole output is in $log)"
fi
count=$(grep -Po '^100% tests passed, 0 tests failed out of \K[0-9]+' "$log") ||
  fail "no CTest summary in $log"
passed "all $count core, platform, form and reference tests pass with the software extended type"
