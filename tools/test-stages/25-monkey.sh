#!/usr/bin/env bash
# The monkey test of the window, under AddressSanitizer and UndefinedBehaviorSanitizer:
# 20,000 random events with a fixed seed in a full-stop locale, then 20,000 with a fresh seed in
# a comma locale, separator changes (a blank and a two-byte one among them) in both. The monkey
# checks its invariants after every event and writes each event to a record, which the check of
# the Windows monkey's record (monkey_record_check) then holds to the field rules: every typed
# character and paste, every field canonical after losing the focus, every step key, arrow and
# wheel notch, Return's press, and every line or error dialog as the MPFR reading allows. A
# failure prints its seed and the command that replays it; "--seed N" runs that seed alone (an
# odd one in the comma locale). A pass prints one line.
# The events: typing, pastes, keys, Return held, the wheel, the arrows, clicks anywhere, both
# buttons with the error dialog answered, settings and separator changes. The record is of the
# one format that 36-win32-monkey writes too (tests/monkey/MonkeyRecord.h).
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/trees.sh
source tools/lib/stage-report.sh
source tools/lib/sanitizer-tree.sh
source tools/lib/fresh-seed.sh
ensure_packages cmake make g++ qt6-base-dev libfontconfig-dev libgtest-dev libmpfr-dev pkg-config

# The sanitizer stage's tree: built already when that stage ran first.
mkdir -p build-asan
quietly build-asan/monkey-configure.log configure_sanitizer_tree
quietly build-asan/monkey-build.log cmake --build build-asan -j"$(build_jobs)" \
  --target window_monkey_test monkey_record_check
monkey=build-asan/tests/monkey/window_monkey_test
check=build-asan/tests/monkey/monkey_record_check

export QT_QPA_PLATFORM=offscreen
source tools/lib/sanitizer-options.sh
seeds=(20261216 "$(fresh_seed)")
if [ "${1:-}" = --seed ] && [ -n "${2:-}" ]; then seeds=("$2"); fi
status=0
summaries=""
for seed in "${seeds[@]}"; do
  log="build-asan/monkey-seed-$seed.log"
  record="build-asan/monkey-seed-$seed.record"
  replay="bash tools/test-stages/25-monkey.sh --seed $seed"
  if ! timeout 900 "$monkey" "$record" --seed "$seed" >"$log" 2>&1; then
    # The offscreen platform's notes about what it cannot do are noise here.
    grep -v -e '^This plugin does not support' -e '^QStandardPaths:' "$log" | tail -n 40 >&2
    echo "monkey seed $seed failed; replay: $replay" \
      "(or QT_QPA_PLATFORM=offscreen $monkey $record --seed $seed)" >&2
    status=1
    continue
  fi
  if ! "$check" "$record" >"$log.check" 2>&1; then
    tail -n 40 "$log.check" >&2
    echo "the record of monkey seed $seed failed its check; replay: $replay (or $check $record)" >&2
    status=1
    continue
  fi
  summaries+="$(tail -n 1 "$log.check"); "
done
[ "$status" -eq 0 ] || fail "a monkey run failed: its seed and the command that replays it are above"
passed "the monkey's invariants after every event, and its record as the field rules and the MPFR reading allow: ${summaries%; }"
