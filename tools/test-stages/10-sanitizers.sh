#!/usr/bin/env bash
# Builds the whole suite a second time with AddressSanitizer and UndefinedBehaviorSanitizer
# (no recovery) in build-asan and runs it; any report fails the stage, a leak too: no leak is
# suppressed, not even inside Qt or fontconfig, as none shows up.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/trees.sh
source tools/lib/stage-report.sh
source tools/lib/sanitizer-tree.sh
ensure_packages cmake make g++ libgtest-dev libmpfr-dev pkg-config qt6-base-dev libfontconfig-dev

mkdir -p build-asan
quietly build-asan/configure.log configure_sanitizer_tree
quietly build-asan/build.log cmake --build build-asan -j"$(build_jobs)"

export QT_QPA_PLATFORM=offscreen
source tools/lib/sanitizer-options.sh
log=build-asan/ctest.log
if ! ctest --test-dir build-asan --output-on-failure --no-tests=error -j"$(build_jobs)" \
    >"$log" 2>&1; then
  cat "$log"
  fail "a test failed or a sanitizer reported (the whole output is in $log)"
fi
count=$(grep -Po '^100% tests passed, 0 tests failed out of \K[0-9]+' "$log") ||
  fail "no CTest summary in $log"
passed "all $count tests pass built with AddressSanitizer, LeakSanitizer and" \
  "UndefinedBehaviorSanitizer"
