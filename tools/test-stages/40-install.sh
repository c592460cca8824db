#!/usr/bin/env bash
# The installed calculator: its files in their standard places, valid desktop metadata, every
# icon size, a start of the installed program under Xvfb, and the hardened Debian package, which
# lintian must pass without a single tag. Builds its own tree (build-deb, by tools/build-deb.sh),
# so it runs alone; the install tree comes from the same build as the package.
# The install tree is put into a temporary prefix: the desktop entry, the metainfo, the icons
# and the manual page are validated, and the installed program is started and closed. The
# .deb is checked for its contents, Qt's Wayland plugin recommended, the hardening, no RUNPATH
# or RPATH in the program, and lintian's pedantic tags too.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/stage-report.sh
source tools/lib/virtual-display.sh
ensure_packages cmake make g++ qt6-base-dev libfontconfig-dev desktop-file-utils appstream file \
  xvfb xauth gcc libx11-dev dpkg-dev devscripts lintian binutils

app=ru.complexcalc.calculator
title="Калькулятор комплексных чисел"
work=$(mktemp -d)
program=""
# Whatever this stage started is ended, whichever check failed.
cleanup() {
  [ -n "$program" ] && { kill "$program" 2>/dev/null || true; }
  stop_virtual_display
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# no_search_path PROGRAM: fails unless PROGRAM carries neither a RUNPATH nor an RPATH. All it
# links is in the system's own folders; a search path would look elsewhere first, and an empty
# entry in it is the folder the program is started from.
no_search_path() {
  local dynamic
  dynamic=$(readelf -d "$1" 2>&1) || fail "readelf -d $1: $dynamic"
  grep -q '(NEEDED)' <<<"$dynamic" || fail "readelf -d $1 shows no dynamic section: $dynamic"
  dynamic=$(grep -E '\((RUNPATH|RPATH)\)' <<<"$dynamic" || true)
  [ -z "$dynamic" ] || fail "$1 carries a library search path: $dynamic"
}

touch "$work/start"
# build-deb.sh leaves only the package it has just built, and names it on its last line.
deb=$(bash tools/build-deb.sh 2>"$work/package.log" | tail -n 1) ||
  { cat "$work/package.log"; fail "tools/build-deb.sh"; }
[ -f "$deb" ] && [ "$deb" -nt "$work/start" ] || fail "no new package, got '$deb'"
prefix="$work/prefix"
quietly "$work/install.log" cmake --install build-deb --prefix "$prefix"
no_search_path "$prefix/bin/complexcalc"

# Both validators print nothing at all for a file they have nothing to say about.
report=$(desktop-file-validate "$prefix/share/applications/$app.desktop" 2>&1) ||
  fail "desktop entry: $report"
[ -z "$report" ] || fail "desktop entry: $report"
report=$(appstreamcli validate --no-net --pedantic --no-color \
  "$prefix/share/metainfo/$app.metainfo.xml" 2>&1) || fail "metainfo: $report"
grep -Eq '^. Validation was successful\.$' <<<"$report" || fail "metainfo: $report"
# The validator offline cannot tell a placeholder address: none of the reserved example domains.
placeholder=$(grep -Eo 'https?://[^/<"]*\.(example|invalid|test)([/<"]|$)' \
  "$prefix/share/metainfo/$app.metainfo.xml" || true)
[ -z "$placeholder" ] || fail "metainfo names a placeholder address: $placeholder"
grep -q '^Exec=complexcalc$' "$prefix/share/applications/$app.desktop" || fail "Exec line"
for size in 256 128 64 48 32 16; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "icon $size: $(file "$icon")"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "scalable icon"
report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/complexcalc.1.gz" \
  2>&1 >/dev/null) || fail "manual page: $report"
[ -z "$report" ] || fail "manual page: $report"

gcc -std=c11 -O2 -Wall -Wextra -Werror tests/install/xwindow.c -lX11 -o "$work/xwindow"
start_virtual_display "$work" || fail "Xvfb did not start"
export XDG_RUNTIME_DIR="$work/runtime" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
"$prefix/bin/complexcalc" >"$work/program.log" 2>&1 &
program=$!
"$work/xwindow" wait "$title" 20 || fail "the installed program showed no window"
"$work/xwindow" icon "$title" resources/mainicon.netwm ||
  fail "the window's icon property is not the icon in every size"
"$work/xwindow" close "$title" || fail "could not ask the window to close"
status=0
wait "$program" || status=$?
program=""
[ "$status" -eq 0 ] || fail "the installed program exited with $status: $(cat "$work/program.log")"

info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb")
grep -Eq '^ Depends:.*libqt6widgets6' <<<"$info" || fail "no dependency on Qt 6 Widgets: $info"
# Without Qt's Wayland plugin the window cannot open where only Wayland is reachable.
grep -Eq '^ Recommends:.*\bqt6-wayland\b' <<<"$info" || fail "Qt's Wayland plugin not recommended: $info"
for path in ./usr/bin/complexcalc ./usr/share/applications/$app.desktop \
            ./usr/share/metainfo/$app.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$app.svg \
            ./usr/share/icons/hicolor/{256x256,128x128,64x64,48x48,32x32,16x16}/apps/$app.png \
            ./usr/share/man/man1/complexcalc.1.gz ./usr/share/doc/complexcalc/changelog.gz \
            ./usr/share/doc/complexcalc/copyright; do
  grep -q " $path\$" <<<"$contents" || fail "$path missing from the package"
done

# Every tag counts, the informational, pedantic and experimental ones too; lintian's own note
# about running as root is not about the package.
report=$(lintian --display-info --display-experimental --pedantic --tag-display-limit 0 "$deb" \
  2>&1) || fail "lintian: $report"
tags=$(grep -v '^running with root privileges is not recommended!$' <<<"$report" || true)
[ -z "$tags" ] || fail "lintian: $tags"

dpkg-deb -x "$deb" "$work/deb"
no_search_path "$work/deb/usr/bin/complexcalc"
# Debian 12's start files carry no control-flow-protection marks, so no binary linked on it can
# show them; that check is left out. Fortify: the copies the program makes go to buffers whose
# size the compiler cannot know (std::string and friends), which hardening-check reports as
# "only unprotected functions"; that verdict is accepted only for memcpy, memmove and memset,
# and only when the package really was compiled with _FORTIFY_SOURCE.
report=$(hardening-check --nocfprotection --verbose "$work/deb/usr/bin/complexcalc" || true)
grep -q -- '-D_FORTIFY_SOURCE=2' build-deb/CMakeCache.txt || fail "not built with _FORTIFY_SOURCE"
unprotected=$(grep -Po '^\tunprotected: \K\S+' <<<"$report" | grep -vxE 'memcpy|memmove|memset' || true)
[ -z "$unprotected" ] || fail "unprotected libc calls: $unprotected"
hardening-check --nocfprotection --nofortify --quiet "$work/deb/usr/bin/complexcalc" >/dev/null ||
  fail "hardening: $report"

passed "install tree and $(basename "$deb") valid (desktop entry, metainfo, icons," \
  "manual page, lintian without a tag, hardening, no RUNPATH or RPATH); the installed program" \
  "opened its window with the icon in every size and exited 0 when it was closed"
