#!/usr/bin/env bash
# The monkey test of the window, under AddressSanitizer and UndefinedBehaviorSanitizer:
# 20,000 random events with a fixed seed in a full-stop locale, then 20,000 with a fresh
# seed in a comma locale. A failure prints its seed; replay it with
# build-monkey/window_monkey_test --seed N.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
ensure_packages cmake make g++ qt6-base-dev

cmake -S tests/monkey -B build-monkey -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-monkey -j"$(nproc)" --target window_monkey_test

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# An odd seed runs in the comma locale.
fresh=$(( ($(date +%s%N) / 1000 % 1000000000) * 2 + 1 ))
status=0
for seed in 20261216 "$fresh"; do
  echo "-- monkey seed $seed"
  if ! timeout 900 build-monkey/window_monkey_test --seed "$seed" >"build-monkey/seed-$seed.log" 2>&1; then
    status=1
  fi
  # The offscreen platform's notes about what it cannot do are noise here.
  grep -v -e '^This plugin does not support' -e '^QStandardPaths:' "build-monkey/seed-$seed.log" |
    tail -n 40
done
exit "$status"
