#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz. Each target first replays
# every committed input of fuzz/corpus/<target>/ once (the seeds and every input that ever
# failed), then explores for COMPLEXCALC_FUZZ_SECONDS (60) seconds with a fresh seed. A
# failure prints the input as base64 and the command that replays it; a pass prints one line
# with every target's runs and seed.
# The targets take the field text, FloatToStr and the operations: every text is compared digit
# for digit with an MPFR reading of the digit procedure, every result with an MPFR reading of
# the formulas.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/trees.sh
source tools/lib/stage-report.sh
ensure_packages cmake make clang-14 libfuzzer-14-dev libmpfr-dev pkg-config

seconds="${COMPLEXCALC_FUZZ_SECONDS:-60}"
mkdir -p build-fuzz
# The whole core instrumented for coverage and the sanitizers, with the fuzz targets.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
quietly build-fuzz/configure.log env CXX=clang++-14 cmake -S . -B build-fuzz \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOMPLEXCALC_FUZZ=ON -DCOMPLEXCALC_TESTS=OFF \
  -DCOMPLEXCALC_BENCH=OFF -DCOMPLEXCALC_WINDOW=OFF -DCOMPLEXCALC_WERROR=ON -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
quietly build-fuzz/build.log cmake --build build-fuzz -j"$(build_jobs)" --target fuzzers

source tools/lib/sanitizer-options.sh
options=(-timeout=10 -rss_limit_mb=2048)

declare -A proved=(
  [float_to_str]="every text is the MPFR reading of the digit procedure, digit for digit"
  [operations]="every number, error and text is one the MPFR reading of the formulas allows"
  [field_text]="every text is a number exactly as the grammar says, correctly rounded and in range"
)

# The input that failed, in a form that can be pasted back, and the command that replays it.
report() {
  local name="$1" input="$2" log="$3" encoded
  encoded="$(base64 -w0 "$input")"
  # The target's own message and the sanitizer's summary, without stack frames.
  grep -v -e '^INFO:' -e '^ *#' -e '^$' -e '^NOTE:' -e '^      Combine' -e '^stat::' "$log" | tail -n 20 >&2
  echo "${name}_fuzzer failed on the input (base64) $encoded" >&2
  echo "replay: base64 -d <<<'$encoded' >/tmp/$name-input && build-fuzz/${name}_fuzzer /tmp/$name-input" >&2
}

status=0
summaries=()
for corpus in fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  fuzzer="build-fuzz/${name}_fuzzer"
  log="build-fuzz/$name.log"
  # New inputs go to a scratch corpus; the committed ones stay as they are.
  work="build-fuzz/corpus/$name"
  artifacts="build-fuzz/artifacts/$name"
  rm -rf "$artifacts"
  mkdir -p "$work" "$artifacts"

  replayed=0 failed=0
  for input in "$corpus"*; do
    if ! "$fuzzer" "${options[@]}" "$input" >"$log" 2>&1; then
      report "$name" "$input" "$log"
      failed=1
      break
    fi
    replayed=$((replayed + 1))
  done
  if [ "$failed" = 1 ]; then
    status=1
    continue
  fi

  seed=$(( $(date +%s%N) / 1000 % 4000000000 + 1 ))
  if ! "$fuzzer" "${options[@]}" -seed="$seed" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$artifacts/" "$work" "$corpus" >"$log" 2>&1; then
    input="$(find "$artifacts" -type f | head -n 1)"
    if [ -n "$input" ]; then
      report "$name" "$input" "$log"
    else
      tail -n 40 "$log" >&2
      echo "${name}_fuzzer failed with seed $seed and left no input ($log)" >&2
    fi
    status=1
    continue
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  summaries+=("$name: $replayed committed inputs replayed, $runs runs in $seconds s (seed $seed), ${proved[$name]}")
done
[ "$status" -eq 0 ] || fail "a fuzz target failed: its input and the command that replays it are above"
passed "$(IFS=';'; echo "${summaries[*]}" | sed 's/;/; /g')"
