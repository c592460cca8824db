#!/usr/bin/env bash
# Cross-compiles the core, the platform layer, the form and their tests with MinGW-w64 and runs them
# under Wine: in the default locale, in two comma locales (one with a non-ASCII thousands
# separator), and a differential run against the native build of the same result dump: every
# real-number text, every arctangent and logarithm of the core and every result line must be the
# same on both systems.
# A machine where Wine cannot run fails this stage; COMPLEXCALC_SKIP_WINDOWS=1 skips it instead
# (exit code 77, which tools/test.sh shows as "skipped").
# COMPLEXCALC_SKIP_WINDOWS=1 skips 35-win32, 36-win32-monkey and 39-win32-installer as well.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/windows-stage.sh
source tools/lib/result-dumps.sh
ensure_packages cmake make g++ g++-mingw-w64-x86-64-posix googletest libgtest-dev libmpfr-dev pkg-config wine64 locales

root="$PWD"
out="$root/build-mingw"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
mkdir -p "$out"

# GoogleTest from Debian's sources, built once for the cross toolchain.
if [ ! -f "$out/googletest-install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  quietly "$out/googletest.log" cmake -S /usr/src/googletest -B "$out/googletest" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$out/googletest-install"
  quietly "$out/googletest.log" cmake --build "$out/googletest" -j"$(build_jobs)"
  quietly "$out/googletest.log" cmake --install "$out/googletest"
fi

# Line tables are all a failure's trace needs, at a fraction of the compile time of full
# debugging information.
optimized_with_lines="-O2 -g1 -DNDEBUG"
# The same tree as on Linux, for Windows: the core, the platform layer, the form and their
# tests, and the result dump; the native dump comes from a tree of its own.
quietly "$out/configure.log" cmake -S . -B "$out/tree" --no-warn-unused-cli \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimized_with_lines" -DCOMPLEXCALC_BENCH=OFF -DCOMPLEXCALC_TESTS=ON -DCOMPLEXCALC_WERROR=ON \
  -DGTest_DIR="$out/googletest-install/lib/cmake/GTest"
quietly "$out/build.log" cmake --build "$out/tree" -j"$(build_jobs)" \
  --target complex_tests platform_tests form_tests results_dump
quietly "$out/configure-native.log" cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimized_with_lines" -DCOMPLEXCALC_WINDOW=OFF -DCOMPLEXCALC_BENCH=OFF -DCOMPLEXCALC_TESTS=ON -DCOMPLEXCALC_WERROR=ON
quietly "$out/build-native.log" cmake --build "$out/native" -j"$(build_jobs)" --target results_dump
tests=("$out/tree/tests/complex/complex_tests.exe" "$out/tree/tests/platform/platform_tests.exe"
  "$out/tree/tests/form/form_tests.exe")

# Comma locales: Wine takes the user locale from LC_ALL, which must exist on Linux.
ensure_locales de_DE ru_RU || fail "no comma locales to run the tests in"

# A prefix of our own, no display: the tests are console programs.
if ! start_wine_session --no-display ||
  ! wine_start --timeout 60 "${tests[1]}" --gtest_list_tests >/dev/null 2>&1; then
  cat "$work/wineboot.log"
  fail "Wine cannot start a console program here (see the log above), so nothing was" \
    "checked; COMPLEXCALC_SKIP_WINDOWS=1 skips this stage on such a machine"
fi

run() {  # run NAME [VAR=VALUE...] -- PROGRAM ARGS...
  local name="$1" vars=()
  shift
  while [ "$1" != "--" ]; do vars+=("$1"); shift; done
  shift
  if ! (for v in "${vars[@]}"; do export "$v"; done; wine_start --timeout 600 "$@") >"$out/$name.log" 2>&1; then
    # The output of each failed test, then the summary.
    tr -d '\r' <"$out/$name.log" | awk '/^\[ RUN/ { block = "" } { block = block $0 "\n" }
      /^\[  FAILED  \].*\(/ { printf "%s", block } /^\[  FAILED  \] [0-9]+ test/ { tail = 1 }
      tail' | tail -n 100
    echo "$name failed under Wine; the whole output is in $out/$name.log" >&2
    return 1
  fi
  local count
  count=$(tr -d '\r' <"$out/$name.log" | grep -Po '^\[  PASSED  \] \K[0-9]+' || true)
  if [ -z "$count" ] || [ "$count" -eq 0 ]; then
    echo "$name ran no test under Wine; its output is in $out/$name.log" >&2
    return 1
  fi
  passes+=("$name $count")
}

status=0
passes=()
for exe in "${tests[@]}"; do
  run "$(basename "$exe" .exe)" LC_ALL=C.UTF-8 -- "$exe" || status=1
done
# The thousands separator of ru_RU is U+00A0, a non-ASCII byte in the ANSI code page.
run platform_tests-de_DE LC_ALL=de_DE.UTF-8 COMPLEXCALC_EXPECT_DECIMAL=, \
  COMPLEXCALC_EXPECT_THOUSANDS=. -- "${tests[1]}" || status=1
run platform_tests-ru_RU LC_ALL=ru_RU.UTF-8 COMPLEXCALC_EXPECT_DECIMAL=, \
  COMPLEXCALC_EXPECT_THOUSANDS=$'\xc2\xa0' -- "${tests[1]}" || status=1

# The differential run: the same inputs natively and under Wine.
"$out/native/tests/differential/results_dump" >"$out/dump-linux.txt" ||
  fail "the native result dump failed"
if ! LC_ALL=C.UTF-8 wine_start --timeout 600 "$out/tree/tests/differential/results_dump.exe" \
    >"$out/dump-windows-raw.txt" 2>"$out/dump-windows.log"; then
  cat "$out/dump-windows.log"
  fail "the result dump failed under Wine"
fi
tr -d '\r' <"$out/dump-windows-raw.txt" >"$out/dump-windows.txt"
compare_result_dumps "$out/dump-linux.txt" Linux "$out/dump-windows.txt" Windows || status=1
[ "$status" -eq 0 ] || fail "the tests or the differential run failed under Wine (above)"
wine_tally_within_bound || fail "$(wine_tally_line): more than 1 % of the starts"
passed "tests pass under Wine ($(IFS=,; sed 's/,/, /g' <<<"${passes[*]}"));" \
  "$dump_texts texts, $dump_maths arctangent and logarithm lines and $dump_results results the same" \
  "as on Linux;" \
  "$(wine_tally_line)"
