#!/usr/bin/env bash
# Cross-builds the Windows program with MinGW-w64 into build-windows/: complexcalc.exe, one
# statically linked executable that needs no DLL beyond those Windows ships, and its
# installer complexcalc-setup.exe, and any further target named (tools/build-windows.sh
# win32_tests). COMPLEXCALC_WINDOWS_ARCH=i686 builds the 32-bit program into
# build-windows-i686/ instead. Installs what it needs from Debian's packages.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/packages.sh
source tools/lib/trees.sh
case "${COMPLEXCALC_WINDOWS_ARCH:-x86_64}" in
  x86_64) tree=build-windows toolchain=cmake/mingw-w64-x86_64.cmake compiler=g++-mingw-w64-x86-64-posix ;;
  i686) tree=build-windows-i686 toolchain=cmake/mingw-w64-i686.cmake compiler=g++-mingw-w64-i686-posix ;;
  *)
    echo "COMPLEXCALC_WINDOWS_ARCH is x86_64 or i686, not $COMPLEXCALC_WINDOWS_ARCH" >&2
    exit 2
    ;;
esac
ensure_packages cmake make "$compiler" nsis

# The tests and benchmarks on: the Win32 driver (win32_tests) and the start-up yardstick
# (startup_bare_win32) are targets of this tree. Only the targets named are built.
lock_tree "$tree"
cmake -S . -B "$tree" --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCOMPLEXCALC_TESTS=ON -DCOMPLEXCALC_BENCH=ON -DCOMPLEXCALC_WERROR=ON \
  >/dev/null
cmake --build "$tree" -j"$(build_jobs)" --target complexcalc complexcalc_installer "$@"
echo "wrote $tree/complexcalc.exe and $tree/complexcalc-setup.exe"
