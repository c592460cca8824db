#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz and runs each for a bounded
# time, starting from its committed seed corpus; a crash or sanitizer report fails the stage.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
ensure_packages cmake make clang-14 libfuzzer-14-dev qt6-base-dev

seconds="${COMPLEXCALC_FUZZ_SECONDS:-60}"
CXX=clang++-14 cmake -S fuzz -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzzers

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
status=0
for corpus in fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  # New inputs go to a scratch corpus; the committed seeds stay as they are.
  work="build-fuzz/corpus/$name"
  mkdir -p "$work" build-fuzz/artifacts
  echo "-- ${name}_fuzzer for ${seconds} s"
  if ! "build-fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/${name}-" \
      "$work" "$corpus" >"build-fuzz/$name.log" 2>&1; then
    tail -n 60 "build-fuzz/$name.log"
    echo "${name}_fuzzer failed; the input is in build-fuzz/artifacts/" >&2
    status=1
    continue
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "build-fuzz/$name.log" || true
done
exit "$status"
