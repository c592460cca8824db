#!/usr/bin/env bash
# The installed calculator: its files in their standard places, valid desktop metadata, every
# icon size, a start of the installed program under Xvfb, and the hardened Debian package.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/packages.sh
ensure_packages desktop-file-utils appstream file xvfb xauth gcc libx11-dev dpkg-dev devscripts

app=ru.complexcalc.Calculator
title="Калькулятор комплексных чисел"
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; exit 1; }

prefix="$work/prefix"
cmake --install build --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >/dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml")"
grep -q '^Exec=complexcalc$' "$prefix/share/applications/$app.desktop" || fail "Exec line"
for size in 256 128 64 48 32 16; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
  file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
    fail "icon $size: $(file "$icon")"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$app.svg" ] || fail "scalable icon"
echo "install tree: desktop entry, metainfo and icons valid"

gcc -std=c11 -O2 -Wall -Wextra tests/install/xwindow.c -lX11 -o "$work/xwindow"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
"$prefix/bin/complexcalc" &
program=$!
"$work/xwindow" wait "$title" 20 || fail "the installed program showed no window"
"$work/xwindow" close "$title" || fail "could not ask the window to close"
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "the installed program exited with $status"
echo "installed program: window shown, closed, exit code 0"

bash tools/package.sh >/dev/null
deb=$(ls build-deb/complexcalc_*.deb | head -n 1)
info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb")
grep -Eq '^ Depends:.*libqt6widgets6' <<<"$info" || fail "no dependency on Qt 6 Widgets: $info"
for path in ./usr/bin/complexcalc ./usr/share/applications/$app.desktop \
            ./usr/share/metainfo/$app.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$app.svg \
            ./usr/share/icons/hicolor/{256x256,128x128,64x64,48x48,32x32,16x16}/apps/$app.png; do
  grep -q " $path\$" <<<"$contents" || fail "$path missing from the package"
done
dpkg-deb -x "$deb" "$work/deb"
# Debian 12's start files carry no control-flow-protection marks, so no binary linked on it can
# show them; that check is left out. Fortify: the copies the program makes go to buffers whose
# size the compiler cannot know (std::string and friends), which hardening-check reports as
# "only unprotected functions"; that verdict is accepted only for memcpy, memmove and memset,
# and only when the package really was compiled with _FORTIFY_SOURCE.
report=$(hardening-check --nocfprotection --verbose "$work/deb/usr/bin/complexcalc" || true)
echo "$report"
grep -q -- '-D_FORTIFY_SOURCE=2' build-deb/CMakeCache.txt || fail "not built with _FORTIFY_SOURCE"
unprotected=$(grep -Po '^\tunprotected: \K\S+' <<<"$report" | grep -vxE 'memcpy|memmove|memset' || true)
[ -z "$unprotected" ] || fail "unprotected libc calls: $unprotected"
hardening-check --nocfprotection --nofortify --quiet "$work/deb/usr/bin/complexcalc" || fail "hardening"
echo "package $(basename "$deb"): contents, dependencies and hardening checked"
