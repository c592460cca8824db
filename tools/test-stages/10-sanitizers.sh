#!/usr/bin/env bash
# Builds the whole suite a second time with AddressSanitizer and UndefinedBehaviorSanitizer
# (no recovery) in build-asan and runs it; any report fails the stage.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
ensure_packages cmake make g++ libgtest-dev

window=OFF
[ -f window/CMakeLists.txt ] && window=ON

# float-cast-overflow is not part of GCC's "undefined" group, and x87-to-integer casts are
# exactly where the digit generation and the root could go wrong.
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
flags+=" -fno-omit-frame-pointer"
# GCC 12 gives false maybe-uninitialized reports on ASan-instrumented libstdc++ <regex> code.
flags+=" -Wno-maybe-uninitialized"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCOMPLEXCALC_WINDOW="$window" -DCOMPLEXCALC_BENCH=OFF >/dev/null
cmake --build build-asan -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leaks inside Qt's own libraries that no test can free are listed, narrowly, in tools/.
if [ -f tools/lsan-qt.supp ]; then
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-qt.supp:print_suppressions=0"
fi
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
