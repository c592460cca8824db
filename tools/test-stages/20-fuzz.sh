#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz. Each target first replays
# every committed input of fuzz/corpus/<target>/ once (the seeds and every input that ever
# failed), then explores for COMPLEXCALC_FUZZ_SECONDS (60) seconds with a fresh seed; the
# targets run side by side. A failure prints the input as base64 and the command that replays
# it; a pass prints one line with every target's runs and seed.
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

# fuzz_target NAME: replays NAME's committed inputs, then explores; its summary line goes to
# build-fuzz/NAME.summary, a failure's report to standard error.
fuzz_target() {
  local name="$1" fuzzer="build-fuzz/${1}_fuzzer" log="build-fuzz/$1.log" input replayed=0 seed
  local corpus="fuzz/corpus/$name/"
  # New inputs go to a scratch corpus; the committed ones stay as they are.
  local work="build-fuzz/corpus/$name" artifacts="build-fuzz/artifacts/$name"
  rm -rf "$artifacts" "build-fuzz/$name.summary"
  mkdir -p "$work" "$artifacts"

  for input in "$corpus"*; do
    if ! "$fuzzer" "${options[@]}" "$input" >"$log" 2>&1; then
      report "$name" "$input" "$log"
      return 1
    fi
    replayed=$((replayed + 1))
  done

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
    return 1
  fi
  local runs
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  echo "$name: $replayed committed inputs replayed, $runs runs in $seconds s (seed $seed)," \
    "${proved[$name]}" >"build-fuzz/$name.summary"
}

# The targets explore side by side: the stage takes one target's time, not the sum.
names=()
pids=()
for corpus in fuzz/corpus/*/; do
  name="$(basename "$corpus")"
  names+=("$name")
  fuzz_target "$name" 2>"build-fuzz/$name.report" &
  pids+=($!)
done
status=0
summaries=()
for i in "${!names[@]}"; do
  if wait "${pids[$i]}"; then
    summaries+=("$(cat "build-fuzz/${names[$i]}.summary")")
  else
    cat "build-fuzz/${names[$i]}.report" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] || fail "a fuzz target failed: its input and the command that replays it are above"
passed "$(IFS=';'; echo "${summaries[*]}" | sed 's/;/; /g')"
