#!/usr/bin/env bash
# The seeded monkey of the Windows program under Wine, on a virtual X server with a Wine prefix
# of its own: random keyboard and mouse input through SendInput, pastes, the wheel, Return and
# the keypad's Enter pressed and held, the list, both buttons, the error dialog answered OK,
# settings broadcasts and separator changes, with the program's liveness checked after every
# event; its record is then checked on Linux against the field rules, the keys' and the wheel's,
# and the MPFR reading of every press. A fixed seed runs in a full-stop locale, a fresh one
# in a comma locale; "--seed N" runs that seed alone (an odd one in the comma locale).
# COMPLEXCALC_SKIP_WINDOWS=1 skips it, as it skips 30-windows and 35-win32.
# Its input takes in surrogate pairs and control characters, pastes at the length limit and past
# it, the page keys, and the list by keyboard, mouse and wheel; after every event the program
# must have taken its input and answer within ten seconds. The record is of 25-monkey's format
# and checked by the same monkey_record_check: every typed character and paste as the field
# rules say, every field canonical after losing the focus, every step as the MPFR reading of the
# step, every line or error dialog as the MPFR reading allows. A failure prints its seed and
# events.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/windows-stage.sh
source tools/lib/fresh-seed.sh
ensure_packages cmake make g++ g++-mingw-w64-x86-64-posix nsis wine64 xvfb xauth locales \
  libmpfr-dev pkg-config qt6-base-dev libfontconfig-dev libgtest-dev

events=${COMPLEXCALC_WIN32_MONKEY_EVENTS:-6000}
seeds=(20261216 "$(fresh_seed)")
if [ "${1:-}" = --seed ] && [ -n "${2:-}" ]; then seeds=("$2"); fi

out="$PWD/build-windows"
mkdir -p "$out" build
quietly "$out/monkey-build.log" bash tools/build-windows.sh win32_monkey_tests
# Configured again: a tree configured before the check existed has no rule for it.
lock_tree build
quietly build/monkey-configure.log cmake -S . -B build
quietly build/monkey-record-check-build.log cmake --build build -j"$(build_jobs)" --target monkey_record_check
unlock_tree
check=build/tests/monkey/monkey_record_check

ensure_locales de_DE || fail "no comma locale to run the program in"

# run_seed SEED: one run in a Wine session and on an X server of its own, then the check of its
# record; its closing line goes to SEED's summary file. The runs of both seeds go side by side:
# each waits mostly on the program, so two together press twice as often in the same minutes.
run_seed() {
  local seed=$1 locale=C.UTF-8 decimal=.
  if (( seed % 2 )); then locale=de_DE.UTF-8 decimal=,; fi
  local record="$out/monkey-seed-$seed.record" log="$out/monkey-seed-$seed.log"
  local replay="bash tools/test-stages/36-win32-monkey.sh --seed $seed"
  if ! start_wine_session; then
    cat "$work/wineboot.log" 2>/dev/null >&2 || true
    echo "Wine could not make its prefix, or its X server did not start" >&2
    return 1
  fi
  if ! LC_ALL=$locale wine_start --timeout 900 "$out/tests/win32/win32_monkey.exe" \
      "$(windows_path "$out/complexcalc.exe")" "$decimal" "$(windows_path "$record")" --seed "$seed" \
      --events "$events" >"$log" 2>&1; then
    show_test_log "$log" "$out/tests/win32/win32_monkey.exe" | tail -n 40 >&2
    echo "the monkey failed in $locale; replay: $replay" >&2
    return 1
  fi
  if ! "$check" "$record" >"$log.check" 2>&1; then
    tail -n 40 "$log.check" >&2
    echo "the record of seed $seed in $locale failed its check; replay: $replay" >&2
    return 1
  fi
  echo "$(tail -n 1 "$log.check") in $locale" >"$out/monkey-seed-$seed.summary"
}

started=$SECONDS
# Both sessions add their starts to one count.
wine_tally=$(mktemp)
trap 'rm -f "$wine_tally"' EXIT
export wine_tally
pids=()
for seed in "${seeds[@]}"; do
  rm -f "$out/monkey-seed-$seed.summary"
  (run_seed "$seed") &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ "$status" -eq 0 ] || fail "a monkey run failed: its seed, its events and the command that replays it are above"
wine_tally_within_bound || fail "$(wine_tally_line): more than 1 % of the starts"
summaries=""
for seed in "${seeds[@]}"; do summaries+="$(cat "$out/monkey-seed-$seed.summary"); "; done
passed "the Windows program under Wine took seeded random input and every press showed what the MPFR reading allows: $summaries$((SECONDS - started)) seconds; $(wine_tally_line)"
