#!/usr/bin/env bash
# The monkey test of the window, under AddressSanitizer and UndefinedBehaviorSanitizer:
# 20,000 random events with a fixed seed in a full-stop locale, then 20,000 with a fresh
# seed in a comma locale; every result line is checked against the MPFR reading of the
# formulas, every Return or Enter in a field or the list against its panel's press, every step
# key and wheel turn against the steps it makes, and the wheel never moves the focus. A failure prints its seed and the command that replays it; a pass prints one line.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/stage-report.sh
source tools/lib/sanitizer-tree.sh
source tools/lib/fresh-seed.sh
ensure_packages cmake make g++ qt6-base-dev libfontconfig-dev libgtest-dev libmpfr-dev pkg-config

# The sanitizer stage's tree: built already when that stage ran first.
mkdir -p build-asan
quietly build-asan/monkey-configure.log configure_sanitizer_tree
quietly build-asan/monkey-build.log cmake --build build-asan -j"$(nproc)" --target window_monkey_test
monkey=build-asan/tests/monkey/window_monkey_test

export QT_QPA_PLATFORM=offscreen
source tools/lib/sanitizer-options.sh
fresh=$(fresh_seed)
status=0
summaries=()
for seed in 20261216 "$fresh"; do
  log="build-asan/monkey-seed-$seed.log"
  if ! timeout 900 "$monkey" --seed "$seed" >"$log" 2>&1; then
    # The offscreen platform's notes about what it cannot do are noise here.
    grep -v -e '^This plugin does not support' -e '^QStandardPaths:' "$log" | tail -n 40 >&2
    echo "monkey seed $seed failed; replay: QT_QPA_PLATFORM=offscreen $monkey --seed $seed" >&2
    status=1
    continue
  fi
  summaries+=("$(grep '^monkey seed' "$log")")
done
[ "$status" -eq 0 ] || fail "a monkey run failed: its seed and the command that replays it are above"
passed "every line and error as the MPFR reading allows, every Return, step and wheel turn as the window's rules say; ${summaries[0]}; ${summaries[1]}"
