#!/usr/bin/env bash
# Cross-compiles the core, the platform layer and their tests with MinGW-w64 and runs them
# under Wine: in the default locale, in two comma locales (one with a non-ASCII thousands
# separator), and a differential run against the native build of the same result dump.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
ensure_packages cmake make g++ g++-mingw-w64-x86-64-posix googletest wine64 locales

root="$PWD"
out="$root/build-mingw"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"
wine=/usr/lib/wine/wine64
mkdir -p "$out"

# GoogleTest from Debian's sources, built once for the cross toolchain.
if [ ! -f "$out/googletest-install/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$out/googletest" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out/googletest-install" >/dev/null
  cmake --build "$out/googletest" -j"$(nproc)" >/dev/null
  cmake --install "$out/googletest" >/dev/null
fi

cmake -S cmake/windows -B "$out/tests" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGTest_DIR="$out/googletest-install/lib/cmake/GTest" | grep -F "Left out" || true
cmake --build "$out/tests" -j"$(nproc)"
cmake -S tools/differential -B "$out/differential" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out/differential" -j"$(nproc)"
cmake -S tools/differential -B "$out/differential-native" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  >/dev/null
cmake --build "$out/differential-native" -j"$(nproc)"

# Comma locales: Wine takes the user locale from LC_ALL, which must exist on Linux.
for l in de_DE ru_RU; do
  if ! locale -a 2>/dev/null | grep -qi "^${l}\.utf-\?8$"; then
    localedef -i "$l" -f UTF-8 "$l.UTF-8"
  fi
done

# A prefix of our own, no display: the tests are console programs.
WINEPREFIX="$(mktemp -d)"
export WINEPREFIX WINEDEBUG=-all DISPLAY=
unset WAYLAND_DISPLAY
trap '"${wine%/wine64}/wineserver" -k >/dev/null 2>&1 || true; rm -rf "$WINEPREFIX"' EXIT
if ! timeout 300 "$wine" wineboot -i >"$out/wineboot.log" 2>&1 ||
  ! timeout 60 "$wine" "$out/tests/platform_tests.exe" --gtest_list_tests >/dev/null 2>&1; then
  cat "$out/wineboot.log"
  echo "SKIPPED: Wine cannot start a console program here (see the log above)." >&2
  exit 0
fi

run() {  # run NAME [VAR=VALUE...] -- PROGRAM ARGS...
  local name="$1" vars=()
  shift
  while [ "$1" != "--" ]; do vars+=("$1"); shift; done
  shift
  echo "-- $name"
  if ! env "${vars[@]}" timeout 600 "$wine" "$@" >"$out/$name.log" 2>&1; then
    # The output of each failed test, then the summary.
    tr -d '\r' <"$out/$name.log" | awk '/^\[ RUN/ { block = "" } { block = block $0 "\n" }
      /^\[  FAILED  \].*\(/ { printf "%s", block } /^\[  FAILED  \] [0-9]+ test/ { tail = 1 }
      tail' | tail -n 100
    echo "$name failed under Wine; the whole output is in $out/$name.log" >&2
    return 1
  fi
  tr -d '\r' <"$out/$name.log" | grep -E '^\[  (PASSED|SKIPPED) ' || true
}

status=0
for exe in "$out"/tests/*_tests.exe; do
  run "$(basename "$exe" .exe)" LC_ALL=C.UTF-8 -- "$exe" || status=1
done
# The thousands separator of ru_RU is U+00A0, a non-ASCII byte in the ANSI code page.
run platform_tests-de_DE LC_ALL=de_DE.UTF-8 COMPLEXCALC_EXPECT_DECIMAL=, \
  COMPLEXCALC_EXPECT_THOUSANDS=. -- "$out/tests/platform_tests.exe" || status=1
run platform_tests-ru_RU LC_ALL=ru_RU.UTF-8 COMPLEXCALC_EXPECT_DECIMAL=, \
  COMPLEXCALC_EXPECT_THOUSANDS=$'\xc2\xa0' -- "$out/tests/platform_tests.exe" || status=1

echo "-- differential: the same inputs natively and under Wine"
"$out/differential-native/results_dump" >"$out/dump-linux.txt"
LC_ALL=C.UTF-8 timeout 600 "$wine" "$out/differential/results_dump.exe" | tr -d '\r' \
  >"$out/dump-windows.txt"
for kind in text complex libm; do
  grep "^$kind " "$out/dump-linux.txt" >"$out/dump-linux-$kind.txt"
  grep "^$kind " "$out/dump-windows.txt" >"$out/dump-windows-$kind.txt"
  total=$(wc -l <"$out/dump-linux-$kind.txt")
  differing=$(diff "$out/dump-linux-$kind.txt" "$out/dump-windows-$kind.txt" | grep -c '^<' || true)
  echo "$kind: $differing of $total lines differ"
done
# The C libraries' sine, cosine and exponential may differ in their last bits, which a
# result can show; the real-number text uses only + - * / and truncation and must agree.
if ! cmp -s "$out/dump-linux-text.txt" "$out/dump-windows-text.txt"; then
  { diff "$out/dump-linux-text.txt" "$out/dump-windows-text.txt" || true; } | head -n 20
  echo "FloatToStr differs between Linux and Windows" >&2
  status=1
fi
if ! cmp -s "$out/dump-linux-complex.txt" "$out/dump-windows-complex.txt"; then
  echo "results that differ (Linux <, Windows >):"
  { diff "$out/dump-linux-complex.txt" "$out/dump-windows-complex.txt" || true; } | head -n 20
  awk 'NR == FNR { linux[FNR] = $0; next }
       { split(linux[FNR], a, " "); for (i = 3; i < NF; i += 2) { seen[$i] = 1; if (a[i + 1] != $(i + 1)) count[$i]++ } }
       END { printf "libm results that differ, by function:"; for (f in seen) printf " %s %d", f, count[f]; print "" }' \
    "$out/dump-linux-libm.txt" "$out/dump-windows-libm.txt"
fi
exit "$status"
