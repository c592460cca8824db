#!/usr/bin/env bash
# Installs what is missing from Debian's packages and builds the project into build/: every
# target, or only the named ones (tools/setup.sh complexcalc). Quick when everything is
# already there; safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/packages.sh
# With what Qt and the X tools recommend (platform theme, fonts, accessibility bus): the set the
# window is tested in.
ensure_packages --with-recommends cmake make g++ pkg-config libgtest-dev libbenchmark-dev libmpfr-dev qt6-base-dev \
  libqt6svg6 qt6-svg-dev xvfb xauth locales imagemagick libx11-dev x11-utils xdotool \
  fonts-urw-base35 qt6-translations-l10n

# Locales whose decimal separator is a comma, for the tests of the regional separator.
for l in ru_RU de_DE; do
  if ! locale -a 2>/dev/null | grep -qi "^${l}\.utf-\?8$"; then
    localedef -i "$l" -f UTF-8 "$l.UTF-8" >/dev/null 2>&1 || echo "note: could not generate $l.UTF-8"
  fi
done

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build -j"$(nproc)" "${targets[@]}"
