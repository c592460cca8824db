#!/usr/bin/env bash
# Installs what is missing from Debian's packages and builds the project into build/: every
# target, or only the named ones (tools/setup.sh complexcalc). Quick when everything is
# already there; safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/lib/packages.sh
source tools/lib/trees.sh
# With what Qt and the X tools recommend (platform theme, fonts, accessibility bus): the set the
# window is tested in. Qt's Wayland plugin opens the window where only Wayland is reachable.
ensure_packages --with-recommends cmake make g++ pkg-config libgtest-dev libbenchmark-dev libmpfr-dev qt6-base-dev \
  libfontconfig-dev libqt6svg6 qt6-svg-dev xvfb xauth locales imagemagick libx11-dev x11-utils \
  xdotool fonts-urw-base35 qt6-translations-l10n qt6-wayland

# Locales whose decimal separator is a comma, for the tests of the regional separator.
ensure_locales ru_RU de_DE || echo "note: going on without them"

# COMPLEXCALC_WERROR=ON (as tools/test.sh sets it) makes every warning an error.
lock_tree build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  ${COMPLEXCALC_WERROR:+-DCOMPLEXCALC_WERROR="$COMPLEXCALC_WERROR"} >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(build_jobs)" "${targets[@]}"
