#!/usr/bin/env bash
# tools/run.sh without a display, ended with Ctrl+C in its terminal five times in a row: each
# time it must exit 0, say nothing after its own lines, and leave no process, no file in /tmp and
# none in ~/.dbus behind (tests/run/ctrl_c.py). The check runs with a /tmp of its own, an empty
# file system mounted for it alone, so that what it finds there is this run's, and in a network
# namespace of its own, whose X display numbers, of sockets in no file system, are its own too.
# While it runs, the calculator has a runtime folder of mode 0700 and a session bus there.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/lib/packages.sh
source tools/lib/stage-report.sh
ensure_packages python3 util-linux dbus-daemon xvfb xauth x11-utils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
quietly "$work/build.log" bash tools/setup.sh complexcalc

# A clone under /tmp would be hidden by the new one: it is mounted again at its path, from the
# folder that the shell is still in. The X socket folder is there first, as on every system with
# an X server: the virtual one makes it when missing and, shared by every X server, it is no
# one's to remove.
status=0
unshare --mount --net --propagation private -- bash -c '
  set -euo pipefail
  repository=$PWD
  mount -t tmpfs -o mode=1777 tmpfs /tmp
  if [[ "$repository/" == /tmp/* ]]; then
    mkdir -p "$repository"
    mount --no-canonicalize --bind /proc/self/cwd "$repository"
    cd "$repository"
  fi
  mkdir -m 1777 /tmp/.X11-unix
  exec /usr/bin/python3 tests/run/ctrl_c.py 5' </dev/null >"$work/check.log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || [ "$(tail -n 1 "$work/check.log")" != "5 tries passed" ]; then
  cat "$work/check.log"
  fail "Ctrl+C on tools/run.sh (the check exited $status)"
fi

passed "tools/run.sh without a display ended by Ctrl+C in its terminal five times:" \
  "exit 0 each time, nothing said after its own lines, no process, /tmp or ~/.dbus file left" \
  "($(grep -o '\[.*\]' <<<"$(grep '^processes of each try' "$work/check.log")") processes a try)"
