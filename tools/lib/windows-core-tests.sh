# Sourced after tools/lib/windows-stage.sh by the stages that run the core, the platform layer,
# the form and their tests under Wine (30-windows, 31-win32-i686): the cross-built tree, the
# test programs in the locales, and the differential run against the native build.
source tools/lib/result-dumps.sh

# build_core_tests OUT TOOLCHAIN [TARGET...]: GoogleTest built once for TOOLCHAIN, then the same
# tree as on Linux for Windows in OUT/tree (the core, the platform layer, the form and their
# tests, the result dump and any TARGET named) and a native one in OUT/native for the dump's
# Linux side. Sets tests, the three test programs.
build_core_tests() {
  local out=$1 toolchain=$2
  shift 2
  mkdir -p "$out"
  if [ ! -f "$out/googletest-install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    quietly "$out/googletest.log" cmake -S /usr/src/googletest -B "$out/googletest" \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$out/googletest-install"
    quietly "$out/googletest.log" cmake --build "$out/googletest" -j"$(build_jobs)"
    quietly "$out/googletest.log" cmake --install "$out/googletest"
  fi
  # Line tables are all a failure's trace needs, at a fraction of the compile time of full
  # debugging information.
  local optimized_with_lines="-O2 -g1 -DNDEBUG"
  quietly "$out/configure.log" cmake -S . -B "$out/tree" --no-warn-unused-cli \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimized_with_lines" -DCOMPLEXCALC_BENCH=OFF -DCOMPLEXCALC_TESTS=ON -DCOMPLEXCALC_WERROR=ON \
    -DGTest_DIR="$out/googletest-install/lib/cmake/GTest"
  quietly "$out/build.log" cmake --build "$out/tree" -j"$(build_jobs)" \
    --target complex_tests platform_tests form_tests results_dump "$@"
  quietly "$out/configure-native.log" cmake -S . -B "$out/native" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimized_with_lines" -DCOMPLEXCALC_WINDOW=OFF -DCOMPLEXCALC_BENCH=OFF -DCOMPLEXCALC_TESTS=ON -DCOMPLEXCALC_WERROR=ON
  quietly "$out/build-native.log" cmake --build "$out/native" -j"$(build_jobs)" \
    --target results_dump "$@"
  tests=("$out/tree/tests/complex/complex_tests.exe" "$out/tree/tests/platform/platform_tests.exe"
    "$out/tree/tests/form/form_tests.exe")
}

# start_console_session: a Wine session without a display for the console test programs, or
# the stage fails, with Wine's log, as nothing could be checked.
start_console_session() {
  if ! start_wine_session --no-display ||
    ! wine_start --timeout 60 "${tests[1]}" --gtest_list_tests >/dev/null 2>&1; then
    cat "$work/wineboot.log"
    fail "Wine cannot start a console program here (see the log above), so nothing was" \
      "checked; COMPLEXCALC_SKIP_WINDOWS=1 skips this stage on such a machine"
  fi
}

# run_test_program OUT NAME [VAR=VALUE...] -- PROGRAM ARGS...: runs a GoogleTest program under
# Wine with its log in OUT/NAME.log and adds "NAME COUNT" to passes; a program that fails, or
# passes no test, shows its failed tests and returns 1.
run_test_program() {
  local out=$1 name=$2 vars=()
  shift 2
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

# run_core_tests OUT: the three test programs in the default locale and the platform tests in
# two comma locales; the locales must exist on Linux, as Wine takes the user locale from LC_ALL.
run_core_tests() {
  local out=$1 exe status=0
  for exe in "${tests[@]}"; do
    run_test_program "$out" "$(basename "$exe" .exe)" LC_ALL=C.UTF-8 -- "$exe" || status=1
  done
  # The thousands separator of ru_RU is U+00A0, a non-ASCII byte in the ANSI code page.
  run_test_program "$out" platform_tests-de_DE LC_ALL=de_DE.UTF-8 COMPLEXCALC_EXPECT_DECIMAL=, \
    COMPLEXCALC_EXPECT_THOUSANDS=. -- "${tests[1]}" || status=1
  run_test_program "$out" platform_tests-ru_RU LC_ALL=ru_RU.UTF-8 COMPLEXCALC_EXPECT_DECIMAL=, \
    COMPLEXCALC_EXPECT_THOUSANDS=$'\xc2\xa0' -- "${tests[1]}" || status=1
  return "$status"
}

# compare_outputs OUT NAME WHAT: OUT/NAME-linux.txt against OUT/NAME-windows.txt, the first
# lines that differ shown, and "WHAT differs" said when any does.
compare_outputs() {
  local out=$1 name=$2
  cmp -s "$out/$name-linux.txt" "$out/$name-windows.txt" && return 0
  echo "$name lines that differ (Linux <, Windows >):"
  { diff "$out/$name-linux.txt" "$out/$name-windows.txt" || true; } | head -n 20
  local differing
  differing=$({ diff "$out/$name-linux.txt" "$out/$name-windows.txt" || true; } | grep -c '^<' || true)
  echo "$3 differs between Linux and Windows: $differing of $(wc -l <"$out/$name-linux.txt") lines" >&2
  return 1
}

# compare_result_dumps OUT: the differential run, the same inputs natively and under Wine:
# every text, arctangent and logarithm and result the same. Sets texts, maths and results, the
# counts of each.
compare_result_dumps() {
  local out=$1 status=0
  "$out/native/tests/differential/results_dump" >"$out/dump-linux.txt" ||
    fail "the native result dump failed"
  if ! LC_ALL=C.UTF-8 wine_start --timeout 600 "$out/tree/tests/differential/results_dump.exe" \
      >"$out/dump-windows-raw.txt" 2>"$out/dump-windows.log"; then
    cat "$out/dump-windows.log"
    fail "the result dump failed under Wine"
  fi
  tr -d '\r' <"$out/dump-windows-raw.txt" >"$out/dump-windows.txt"
  compare_dumps "$out/dump-linux.txt" Linux "$out/dump-windows.txt" Windows || status=1
  texts=$dump_texts maths=$dump_maths results=$dump_results
  return "$status"
}
