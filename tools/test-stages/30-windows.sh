#!/usr/bin/env bash
# Cross-compiles the core, the platform layer, the form and their tests with MinGW-w64 and runs them
# under Wine: in the default locale, in two comma locales (one with a non-ASCII thousands
# separator), and a differential run against the native build of the same result dump: every
# real-number text, every arctangent and logarithm of the core and every result line must be the
# same on both systems.
# A machine where Wine cannot run fails this stage; COMPLEXCALC_SKIP_WINDOWS=1 skips it instead
# (exit code 77, which tools/test.sh shows as "skipped").
# COMPLEXCALC_SKIP_WINDOWS=1 skips 31-win32-i686, 35-win32, 36-win32-monkey and
# 39-win32-installer as well.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/windows-stage.sh
source tools/lib/windows-core-tests.sh
ensure_packages cmake make g++ g++-mingw-w64-x86-64-posix googletest libgtest-dev libmpfr-dev pkg-config wine64 locales

out="$PWD/build-mingw"
build_core_tests "$out" "$PWD/cmake/mingw-w64-x86_64.cmake"
ensure_locales de_DE ru_RU || fail "no comma locales to run the tests in"
# A prefix of our own, no display: the tests are console programs.
start_console_session

status=0
passes=()
run_core_tests "$out" || status=1
compare_result_dumps "$out" || status=1
[ "$status" -eq 0 ] || fail "the tests or the differential run failed under Wine (above)"
wine_tally_within_bound || fail "$(wine_tally_line): more than 1 % of the starts"
passed "tests pass under Wine ($(IFS=,; sed 's/,/, /g' <<<"${passes[*]}"));" \
  "$texts texts, $maths arctangent and logarithm lines and $results results the same as on Linux;" \
  "$(wine_tally_line)"
