#!/usr/bin/env bash
# Cross-builds the Windows program with MinGW-w64 into build-windows/: complexcalc.exe, one
# statically linked executable that needs no DLL beyond those Windows ships, and its
# installer complexcalc-setup.exe. Installs what it needs from Debian's packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
ensure_packages cmake make g++-mingw-w64-x86-64-posix nsis

cmake -S . -B build-windows --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCOMPLEXCALC_WINDOW=OFF -DCOMPLEXCALC_TESTS=OFF \
  -DCOMPLEXCALC_BENCH=OFF >/dev/null
cmake --build build-windows -j"$(nproc)" --target complexcalc complexcalc_installer "$@"
echo "wrote build-windows/complexcalc.exe and build-windows/complexcalc-setup.exe"
