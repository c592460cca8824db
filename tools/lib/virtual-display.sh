# Sourced by the stages and tools that need a real X server: a virtual one of the caller's own.

# start_virtual_display FOLDER [SCREEN]: starts Xvfb on a free display, exports DISPLAY and sets
# $virtual_display (its process); fails when the server is not up within ten seconds. The server
# runs in a session of its own, out of reach of a Ctrl+C in the terminal, which would end it
# under its clients: the caller stops it, after them.
start_virtual_display() {
  setsid Xvfb -displayfd 3 -screen 0 "${2:-1280x1024x24}" -nolisten tcp 3>"$1/display" 2>/dev/null &
  virtual_display=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
  [ -s "$1/display" ] || return 1
  export DISPLAY=":$(cat "$1/display")"
  unset WAYLAND_DISPLAY
}

stop_virtual_display() {
  [ -n "${virtual_display:-}" ] && { kill "$virtual_display" 2>/dev/null || true; }
  virtual_display=""
  return 0
}
