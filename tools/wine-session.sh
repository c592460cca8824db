# Sourced by the Windows stage and tools: a virtual X server and a Wine prefix of the caller's
# own, both ended and removed when the caller exits.
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

# start_wine_session [SCREEN]: sets $work (a scratch folder), DISPLAY and WINEPREFIX; fails, with
# Wine's log in $work/wineboot.log, when Wine cannot make its prefix.
start_wine_session() {
  work=$(mktemp -d)
  wine_xvfb=""
  trap stop_wine_session EXIT
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>/dev/null &
  wine_xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")" WINEPREFIX="$work/prefix" WINEDEBUG=-all
  unset WAYLAND_DISPLAY
  timeout 300 "$wine" wineboot -i >"$work/wineboot.log" 2>&1
}

stop_wine_session() {
  WINEPREFIX="$work/prefix" "$wineserver" -k >/dev/null 2>&1 || true
  [ -n "$wine_xvfb" ] && kill "$wine_xvfb" 2>/dev/null || true
  rm -rf "$work"
}
