#!/usr/bin/env bash
# The calculator beside Wayland, on Weston's headless backend with a runtime folder of the
# stage's own. With only a Wayland display (no DISPLAY) it opens its window as a native Wayland
# client and computes in both panels, driven through accessibility over a D-Bus session of the
# stage's own, since no input device reaches a headless Weston; with DISPLAY naming an X server
# that is not there it falls back to Wayland; with an X server (Xvfb) and a Wayland display both
# it runs on X11, its client area at its designed place, unless the user's QT_QPA_PLATFORM says
# wayland; under Weston's own Xwayland on X11 too.
# The native Wayland window is seen in Weston's protocol log; on X11 its client area is at
# 270,366; under Weston's Xwayland it is placed by Weston.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/stage-report.sh
source tools/lib/virtual-display.sh
ensure_packages weston qt6-wayland xwayland dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 \
  xvfb xauth x11-utils

title="Калькулятор комплексных чисел"
work=$(mktemp -d)
bus=""
compositors=()
program=""
# Whatever this stage started is ended, whichever check failed.
cleanup() {
  for process in "$program" "${compositors[@]}" "$bus"; do
    [ -n "$process" ] && { kill "$process" 2>/dev/null || true; }
  done
  stop_virtual_display
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
show_evidence() {
  local log
  for log in "$work"/*.program.log; do
    [ -s "$log" ] && { echo "$(basename "$log"):" && cat "$log"; } >&2
  done
  for log in "$work"/*.weston.log; do
    [ -s "$log" ] && { echo "$(basename "$log"), its end:" && tail -n 15 "$log"; } >&2
  done
  return 0
}

# start_weston NAME [OPTION...]: a headless Weston listening on $XDG_RUNTIME_DIR/NAME, logging
# every Wayland request and event of its clients to $work/NAME.weston.log.
start_weston() {
  local name="$1"
  shift
  weston --backend=headless-backend.so --socket="$name" --no-config --idle-time=0 \
    --logger-scopes=log,proto --log="$work/$name.weston.log" "$@" >"$work/$name.weston.out" 2>&1 &
  compositors+=($!)
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$name" ] && return 0; sleep 0.1; done
  fail "Weston did not start: $(tail -n 5 "$work/$name.weston.out")"
}

# toplevels NAME: how many windows titled as the calculator's have become native Wayland
# toplevels of the Weston NAME.
toplevels() {
  grep -cF "set_title(\"$title\")" "$work/$1.weston.log" || true
}

# mapped NAME COUNT: waits until the Weston NAME has COUNT calculator toplevels and the client of
# the last one has, after it, acknowledged a configure and attached a buffer, which maps it.
mapped() {
  local log="$work/$1.weston.log" last client
  for _ in $(seq 200); do
    if [ "$(toplevels "$1")" -ge "$2" ]; then
      last=$(grep -nF "set_title(\"$title\")" "$log" | tail -n 1)
      client=$(grep -o 'client 0x[0-9a-f]*' <<<"$last")
      tail -n +"${last%%:*}" "$log" | sed -n "/$client rq xdg_surface@[0-9]*\.ack_configure/,\$p" |
        grep -q "$client rq wl_surface@[0-9]*\.attach(wl_buffer@" && return 0
    fi
    kill -0 "$program" 2>/dev/null || fail "the program ended"
    sleep 0.1
  done
  fail "no mapped Wayland toplevel \"$title\" on $1 within 20 s"
}

# start_program LOG [VARIABLE=value...]: the calculator with only the given display variables.
start_program() {
  local log="$1"
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY "$@" build/complexcalc >"$work/$log.program.log" 2>&1 &
  program=$!
}
stop_program() {
  kill -0 "$program" 2>/dev/null || fail "the program ended before it was asked to"
  kill "$program"
  wait "$program" 2>/dev/null || true
  program=""
}

quietly "$work/build.log" bash tools/setup.sh complexcalc

# A desktop of nobody on this machine: private folders, a D-Bus session whose accessibility is
# on, as a screen reader turns it on, and no display named.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 LANGUAGE=C
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
  QT_ACCESSIBILITY NO_AT_BRIDGE DBUS_SESSION_BUS_ADDRESS
dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
  --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
bus=$!
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || fail "no D-Bus session bus: $(cat "$work/bus.log")"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
  >"$work/a11y.log" 2>&1 || fail "accessibility not switched on: $(cat "$work/a11y.log")"

# Only Wayland: a native toplevel, which computes.
start_weston wayland-only
start_program wayland WAYLAND_DISPLAY=wayland-only
mapped wayland-only 1
# The compositor finds the icon and the name through the desktop entry that the app id names.
grep -qF 'set_app_id("ru.complexcalc.calculator")' "$work/wayland-only.weston.log" ||
  fail "the Wayland window's app id is not the desktop entry's: $(grep -o 'set_app_id([^)]*)' "$work/wayland-only.weston.log" | head -n 1)"
cat >"$work/drive.py" <<'PYTHON'
# Types into the fields through their editable text, presses the buttons through their action
# and prints each result line as accessibility reads it.
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi


def calculator():
    for _ in range(200):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            application = desktop.get_child_at_index(i)
            if application is not None and application.get_name() == "complexcalc":
                return application.get_child_at_index(0)
        time.sleep(0.1)
    sys.exit("the calculator is not on the accessibility bus")


window = calculator()
controls = [window.get_child_at_index(i) for i in range(window.get_child_count())]


def control(role, name):
    found = [c for c in controls if c.get_role_name() == role and c.get_name() == name]
    if len(found) != 1:
        sys.exit(f"{len(found)} controls {role} '{name}'")
    return found[0]


def result_line(description):
    return [c for c in controls if c.get_description() == description][0]


for panel, fields, button, line in [
    ("upper", {"Модуль числа a": "2", "Модуль числа b": "3"}, "Вычислить операцию",
     "Результат операции"),
    ("lower", {"Модуль числа": "9", "Степень корня": "2"}, "Вычислить корень", "Результат корня"),
]:
    for name, text in fields.items():
        field = control("spin button", name)
        if not field.set_text_contents(text) or field.get_text(0, -1) != text:
            sys.exit(f"'{name}' shows '{field.get_text(0, -1)}', not '{text}'")
    press = control("push button", button)
    press.do_action([press.get_action_name(i) for i in range(press.get_n_actions())].index("Press"))
    for _ in range(100):
        shown = result_line(line).get_name()
        if shown:
            break
        time.sleep(0.1)
    print(f"{panel}: {shown}")
print("driven")
PYTHON
/usr/bin/python3 "$work/drive.py" >"$work/drive.out" 2>"$work/drive.err" ||
  fail "accessibility could not drive it: $(cat "$work/drive.err")"
expected="upper: 5+0i = 5*(cos(0) + sin(0))
lower: 3+0i = 3*(cos(0) + sin(0))
driven"
[ "$(cat "$work/drive.out")" = "$expected" ] ||
  fail "on Wayland the result lines are \"$(cat "$work/drive.out")\", not \"$expected\""
stop_program

# DISPLAY names no X server: Wayland takes its place. Not one socket of the display, nor the
# abstract one of a server whose /tmp is its own.
dead=99
while [ -e "/tmp/.X11-unix/X$dead" ] || grep -q " @/tmp/.X11-unix/X$dead\$" /proc/net/unix; do
  dead=$((dead + 1))
done
start_program fallback "DISPLAY=:$dead" WAYLAND_DISPLAY=wayland-only
mapped wayland-only 2
stop_program

# An X server and a Wayland display: X11, at the designed place.
start_virtual_display "$work" || fail "Xvfb did not start"
start_program x11 "DISPLAY=$DISPLAY" WAYLAND_DISPLAY=wayland-only
timeout 20 bash -c "until xwininfo -name '$title' >'$work/xwininfo' 2>&1; do sleep 0.1; done" ||
  fail "no X window \"$title\": $(cat "$work/xwininfo")"
origin=$(grep -E 'Absolute upper-left (X|Y)' "$work/xwininfo" | grep -o '[0-9-]*$' | paste -sd,)
[ "$origin" = "270,366" ] || fail "the client area is at $origin on X11, not 270,366"
[ "$(toplevels wayland-only)" -eq 2 ] || fail "with an X server it opened a Wayland toplevel too"
stop_program
# The same two displays and the user's QT_QPA_PLATFORM=wayland: the user's choice.
start_program users-choice "DISPLAY=$DISPLAY" WAYLAND_DISPLAY=wayland-only QT_QPA_PLATFORM=wayland
mapped wayland-only 3
stop_program
stop_virtual_display

# A Wayland desktop with Xwayland: X11 again, where Weston's own window manager places it.
mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
start_weston with-xwayland --xwayland
for _ in $(seq 100); do
  xwayland=$(grep -o 'xserver listening on display :[0-9]*' "$work/with-xwayland.weston.log" |
    grep -o ':[0-9]*$') && break
  sleep 0.1
done
[ -n "${xwayland:-}" ] || fail "Weston started no Xwayland"
start_program xwayland "DISPLAY=$xwayland" WAYLAND_DISPLAY=with-xwayland
timeout 20 bash -c "until DISPLAY=$xwayland xwininfo -name '$title' >'$work/xwininfo' 2>&1; do sleep 0.1; done" ||
  fail "no Xwayland window \"$title\": $(cat "$work/xwininfo")"
[ "$(toplevels with-xwayland)" -eq 0 ] || fail "beside Xwayland it opened a Wayland toplevel"
placed=$(grep -E 'Absolute upper-left (X|Y)' "$work/xwininfo" | grep -o '[0-9-]*$' | paste -sd,)
stop_program

passed "with only Wayland a native toplevel that computed both panels (through" \
  "accessibility), Wayland again where DISPLAY names no server; on X11 with Xvfb beside Wayland" \
  "(client area at 270,366) unless QT_QPA_PLATFORM=wayland, and with Weston's Xwayland (placed" \
  "by Weston at $placed)"
