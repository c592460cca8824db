#!/usr/bin/env bash
# Builds the Debian package into build-deb/ with Debian's hardening flags
# (PIE, stack protector, _FORTIFY_SOURCE, full RELRO, as dpkg-buildflags gives them).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib/packages.sh
source tools/lib/trees.sh
ensure_packages cmake make g++ qt6-base-dev libfontconfig-dev dpkg-dev file

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cppflags=$(dpkg-buildflags --get CPPFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-deb -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCOMPLEXCALC_TESTS=OFF -DCOMPLEXCALC_BENCH=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
  -DCMAKE_CXX_FLAGS="$cppflags $cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags -pie" >/dev/null
cmake --build build-deb -j"$(build_jobs)" >build-deb/build.log 2>&1 ||
  { cat build-deb/build.log; exit 1; }
# Only the package built now is left, so that nobody checks or installs an older one.
rm -f build-deb/*.deb
(cd build-deb && cpack -G DEB >cpack.log 2>&1) || { cat build-deb/cpack.log; exit 1; }
# The path of the package, for tools/test-stages/40-install.sh and for apt-get install.
ls "$PWD"/build-deb/complexcalc_*.deb
