#!/usr/bin/env bash
# A screen reader on the real calculator: Orca, then the program, under a virtual X server with a
# D-Bus session and an accessibility bus of the stage's own, driven by real keys (xdotool).
# Orca's debug log must show it speaking the fields, the operation list (its caption, role and
# current item) and the buttons as the focus reaches them, each new result line after a press
# with the focus on the button, the same line again after a second press, and the error
# dialog's text. Nothing is heard: speech goes to the log only.
# The list is spoken by its caption with its current item ("Операция combo box.", "+").
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/stage-report.sh
source tools/lib/virtual-display.sh
ensure_packages orca at-spi2-core dbus-daemon xvfb xauth xdotool x11-utils

title="Калькулятор комплексных чисел"
work=$(mktemp -d)
speech="$work/orca.log"
bus=""
orca=""
program=""
# Whatever this stage started is ended, whichever check failed.
cleanup() {
  for process in "$program" "$orca" "$bus"; do
    [ -n "$process" ] && { kill "$process" 2>/dev/null || true; }
  done
  stop_virtual_display
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# What Orca spoke, when the stage fails.
show_evidence() {
  [ -s "$speech" ] || return 0
  echo "what Orca spoke:" >&2
  grep -o "SPEECH OUTPUT: .*" "$speech" >&2 || true
  cp "$speech" build/screen-reader-orca.log 2>/dev/null &&
    echo "Orca's whole log: build/screen-reader-orca.log" >&2 || true
}

# heard TEXT [COUNT]: waits until Orca's log has a line with TEXT in it COUNT times; twenty
# seconds at most.
heard() {
  local count="${2:-1}" found i
  for ((i = 0; i < 200; i++)); do
    found=$(grep -cF -- "$1" "$speech" 2>/dev/null) || true
    [ "${found:-0}" -ge "$count" ] && return 0
    kill -0 "$orca" 2>/dev/null || fail "Orca ended: $(tail -n 5 "$work/orca.out")"
    sleep 0.1
  done
  fail "Orca's log has no \"$1\" ($count times) within 20 s"
}
# spoken TEXT [COUNT]: waits until Orca has spoken TEXT, as one utterance, COUNT times.
spoken() { heard "SPEECH OUTPUT: '$1'" "${2:-1}"; }
# spoken_then FIRST NEXT: waits until Orca has spoken FIRST and NEXT as the utterance after it;
# twenty seconds at most.
spoken_then() {
  local i
  for ((i = 0; i < 200; i++)); do
    grep -o "SPEECH OUTPUT: '[^']*'" "$speech" 2>/dev/null | grep -A1 -xF "SPEECH OUTPUT: '$1'" |
      grep -qxF "SPEECH OUTPUT: '$2'" && return 0
    kill -0 "$orca" 2>/dev/null || fail "Orca ended: $(tail -n 5 "$work/orca.out")"
    sleep 0.1
  done
  fail "Orca's log has no \"$1\" followed by \"$2\" within 20 s"
}
keys() { xdotool key --delay 60 "$@"; }
typed() { xdotool type --delay 60 -- "$1"; }

mkdir -p build
quietly "$work/build.log" bash tools/setup.sh complexcalc
start_virtual_display "$work" || fail "Xvfb did not start"

# The desktop of a user with a screen reader, and nothing of this machine's: private folders,
# the C locale (Orca's own words in English), no speech server started.
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" LC_ALL=C.UTF-8 LANGUAGE=C
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
export SPEECHD_CMD=/bin/false
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY NO_AT_BRIDGE
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
bus=$!
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || fail "no D-Bus session bus"
export DBUS_SESSION_BUS_ADDRESS="$(head -n 1 "$work/bus")"

# Orca's debug output a line at a time (its own debug file gives it in blocks), set up by the
# user's customizations, which Orca loads as it starts.
mkdir -p "$XDG_DATA_HOME/orca"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<PYTHON
from orca import debug
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open("$speech", "w", buffering=1)
PYTHON
# Orca first, as on a desktop where it is on: it switches accessibility on for what starts next.
# It refuses to start beside another Orca of the same user, which it is not ours to end: a run of
# this stage beside another (two test commands at once) waits here until the other's Orca ends.
exec {orca_lock}>>/run/lock/complexcalc-orca.lock
flock -w 600 "$orca_lock" || fail "another run's Orca did not end within ten minutes"
orca >"$work/orca.out" 2>&1 &
orca=$!
spoken "Screen reader on."
build/complexcalc >"$work/program.log" 2>&1 &
program=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" | head -n 1) ||
  fail "the program showed no window"
xdotool windowfocus --sync "$window"
spoken "Модуль числа a 0.000 spin button."

# 2 * 3 in the upper panel, pressed with Space and again with Return.
keys ctrl+a && typed 2
keys Tab && typed 3
# The list by the caption that labels it and its role, then its current item.
keys Tab Tab Tab
spoken_then "Операция combo box." "+"
keys Down Down Tab
spoken "Вычислить операцию push button."
keys space
spoken "notification 6+0i = 6*(cos(0) + sin(0))"
keys Return
spoken "notification 6+0i = 6*(cos(0) + sin(0))" 2

# The second root of 4 in the lower panel.
keys Tab && typed 4
keys Tab && typed 0
keys Tab && typed 2
keys Tab && typed 0
keys Tab
spoken "Вычислить корень push button."
keys space
spoken "notification 2+0i = 2*(cos(0) + sin(0))"

# 0 / 0: the error dialog is read, and its OK leads back to the window.
keys Tab && typed 0
keys Tab && typed 0
keys Tab Tab Tab Down Tab
spoken "Вычислить операцию push button." 2
keys space
spoken "alert complexcalc."
heard "SPEECH OUTPUT: 'Invalid floating point operation."
heard "Press Cancel to kill the program.'"
spoken "OK push button."
keys Return
# Without a window manager nobody gives the window its activation back; given it, as a window
# manager would, the focus is on the button again.
xdotool windowfocus --sync "$window"
spoken "Вычислить операцию push button." 3
kill -0 "$program" 2>/dev/null || fail "the program ended after OK"

passed "Orca spoke both panels' new result lines with the focus on the pressed" \
  "button (a repeated line again), the fields, the operation list by its caption with its" \
  "current item and the buttons as the focus reached them, and the error dialog's text"
