#!/usr/bin/env bash
# Cross-builds the Windows program with MinGW-w64 into build-windows/: complexcalc.exe, one
# statically linked executable that needs no DLL beyond those Windows ships, and its
# installer complexcalc-setup.exe, and any further target named (tools/build-windows.sh
# win32_tests). Installs what it needs from Debian's packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/packages.sh
source tools/lib/trees.sh
ensure_packages cmake make g++-mingw-w64-x86-64-posix nsis

# The tests and benchmarks on: the Win32 driver (win32_tests) and the start-up yardstick
# (startup_bare_win32) are targets of this tree. Only the targets named are built.
lock_tree build-windows
cmake -S . -B build-windows --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCOMPLEXCALC_TESTS=ON -DCOMPLEXCALC_BENCH=ON -DCOMPLEXCALC_WERROR=ON \
  >/dev/null
cmake --build build-windows -j"$(build_jobs)" --target complexcalc complexcalc_installer "$@"
echo "wrote build-windows/complexcalc.exe and build-windows/complexcalc-setup.exe"
