#!/usr/bin/env bash
# The 32-bit Windows build under Wine's 32-bit side, in prefixes of 32-bit Windows: the core,
# the platform layer, the form and their tests in the locales of 30-windows, its differential
# run against the native build, every committed fuzz input with the same results as on x86-64,
# and the program, its imports checked as 35-win32 checks them, driven by its test driver in
# one locale. Only what proves the port: the rest runs in the 64-bit stages.
# COMPLEXCALC_SKIP_WINDOWS=1 skips it, as it skips the other Windows stages.
# On fewer than four cores, where the stages run one after the other, its seven to nine minutes
# would take the test command past half an hour, so there it runs only with COMPLEXCALC_I686=1.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/windows-stage.sh
if [ "${COMPLEXCALC_I686:-}" != 1 ] && [ "$(nproc)" -lt 4 ]; then
  echo "$stage_name: SKIPPED on $(nproc) cores (COMPLEXCALC_I686=1 runs it): nothing was checked"
  exit 77
fi
source tools/lib/windows-core-tests.sh
source tools/lib/windows-driver.sh
ensure_architecture i386
ensure_packages cmake make g++ g++-mingw-w64-i686-posix googletest libgtest-dev libmpfr-dev \
  pkg-config nsis wine32:i386 xvfb xauth locales
use_32bit_wine

core="$PWD/build-mingw-i686"
build_core_tests "$core" "$PWD/cmake/mingw-w64-i686.cmake" corpus_dump
out="$PWD/build-windows-i686"
mkdir -p "$out"
quietly "$out/stage-build.log" env COMPLEXCALC_WINDOWS_ARCH=i686 bash tools/build-windows.sh win32_tests
for program in "${tests[@]}" "$out/complexcalc.exe" "$out/tests/win32/win32_driver.exe"; do
  x86_64-w64-mingw32-objdump -f "$program" | grep -q 'file format pei-i386' ||
    fail "$program is not a 32-bit x86 program"
done
check_imports "$out/complexcalc.exe"
ensure_locales de_DE ru_RU || fail "no comma locales to run the tests in"

# The driver, the longest part, runs in a session of its own beside the console tests; both add
# to one count. A stage that fails early still waits for it, whose Wine and X server end with it.
wine_tally=$(mktemp)
export wine_tally
start_console_session
trap 'stop_wine_session; wait "$driver_run" || true; rm -f "$wine_tally" "$out"/summary-i686 "$out"/evidence-i686' EXIT
drive_in_session C.UTF-8 . >"$out/summary-i686" 2>"$out/evidence-i686" &
driver_run=$!
status=0
passes=()
run_core_tests "$core" || status=1
compare_result_dumps "$core" || status=1

# The committed fuzz inputs, read as the fuzz targets read them, against the x86-64 build's
# reading of them: signalling-nan-modulus among them, whose NaN an x87 load would quiet.
"$core/native/tests/differential/corpus_dump" fuzz/corpus >"$core/corpus-linux.txt" ||
  fail "the native corpus dump failed"
if LC_ALL=C.UTF-8 wine_start --timeout 600 "$core/tree/tests/differential/corpus_dump.exe" \
    "$(windows_path "$PWD/fuzz/corpus")" >"$core/corpus-windows-raw.txt" 2>"$core/corpus-windows.log"; then
  tr -d '\r' <"$core/corpus-windows-raw.txt" >"$core/corpus-windows.txt"
  closing=$(tail -n 1 "$core/corpus-linux.txt")
  [[ $closing =~ ^end\ [1-9][0-9]*\ inputs$ ]] || fail "the native corpus dump ended early"
  inputs=${closing//[!0-9]/}
  corpus_lines=$(wc -l <"$core/corpus-linux.txt")
  compare_outputs "$core" corpus "the reading of the fuzz corpus" || status=1
else
  cat "$core/corpus-windows.log"
  echo "the corpus dump failed under Wine" >&2
  status=1
fi

wait "$driver_run" || status=1
cat "$out/evidence-i686" >&2
[ "$status" -eq 0 ] || fail "the 32-bit build failed under 32-bit Wine (above)"
wine_tally_within_bound || fail "$(wine_tally_line): more than 1 % of the starts"
passed "under 32-bit Wine: tests pass ($(IFS=,; sed 's/,/, /g' <<<"${passes[*]}"));" \
  "$texts texts, $maths arctangent and logarithm lines and $results results the same as on" \
  "Linux; the $inputs committed fuzz inputs give the same $corpus_lines lines as on x86-64;" \
  "the program's $imported_count imported functions all on Windows 7 SP1;" \
  "$(cat "$out/summary-i686") driver checks in a full-stop locale; $(wine_tally_line)"
