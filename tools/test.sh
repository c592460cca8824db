#!/usr/bin/env bash
# Sets the project up (tools/setup.sh), installs what every stage needs, runs CTest, then every
# stage in tools/test-stages/, each one even when an earlier one failed, and ends with a table of
# what passed and how long each took, and the run's wall time. Exits non-zero if anything
# failed. A stage that exits 77 was skipped on request (its opt-out variable), which the table
# says; it counts as neither passed nor failed.
#
# Stages run side by side in lanes: the stages of a lane one after the other, at most half as
# many lanes at once as there are cores (one on two cores). Why the lanes may overlap:
# - each stage builds in a tree of its own or locks the tree it shares (tools/lib/trees.sh:
#   build/ for 36 and the stages that start the Linux program, build-windows/ for the Windows
#   stages; 31 alone builds build-mingw-i686/ and build-windows-i686/), and 10 and 25, which
#   share build-asan, are one lane;
# - every X server is a new one on a free display, every Wine stage has prefixes, a Wine server
#   and an X server of its own, and the accessibility and Wayland stages a D-Bus session and a
#   runtime folder of their own;
# - 39-run-ctrl-c has a /tmp and a network namespace of its own, and so X display numbers of its
#   own, and counts only its own processes;
# - every package is installed before the first stage, and one install at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
# A new warning fails the run, here and in each stage's own build.
COMPLEXCALC_WERROR=ON bash tools/setup.sh

export QT_QPA_PLATFORM=offscreen

cores=$(nproc)
slots=$((cores / 2))
[ "$slots" -ge 1 ] || slots=1
# The cores shared among the lanes that build at once.
if [ "$slots" -gt 1 ]; then
  export COMPLEXCALC_JOBS=$((2 * cores / slots))
fi

# The longest lanes first: the Windows driver sets the run's length, the 32-bit one's is next;
# the others about as long as each other on eight cores. 16-arm, which compiles and emulates,
# shares the lane of the stages that mostly wait on a screen reader, a compositor or a terminal.
lanes=(
  "35-win32"
  "31-win32-i686"
  "10-sanitizers 25-monkey"
  "30-windows 39-win32-installer 15-soft-extended"
  "20-fuzz 40-install 36-win32-monkey"
  "37-screen-reader 38-wayland 39-run-ctrl-c 16-arm"
)
# A stage that no lane names runs in a lane of its own; a lane that names no stage is a fault.
stages=()
for stage in tools/test-stages/*.sh; do
  [ -e "$stage" ] && stages+=("$(basename "$stage" .sh)")
done
for stage in "${stages[@]}"; do
  [[ " ${lanes[*]} " == *" $stage "* ]] || lanes+=("$stage")
done
for stage in ${lanes[*]}; do
  [ -f "tools/test-stages/$stage.sh" ] || { echo "tools/test.sh names no stage $stage" >&2; exit 1; }
done

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
began=$SECONDS

# run_step NAME COMMAND...: runs the command, its output kept until it ends and then shown
# whole, and records its result and time.
run_step() {
  local name="$1" start=$SECONDS status=0 result=passed
  shift
  "$@" >"$results/$name.log" 2>&1 || status=$?
  if [ "$status" -eq 77 ]; then
    result=skipped
  elif [ "$status" -ne 0 ]; then
    result=failed
  fi
  echo "$result $((SECONDS - start))" >"$results/$name.result"
  # One stage's output at a time, whichever lane ends first.
  (
    flock 9
    echo "== $name"
    cat "$results/$name.log"
  ) 9>>"$results/output.lock"
}

# A passing run shows only CTest's closing lines; a failing one shows everything, the output of
# each failed test included.
run_ctest() {
  local log=build/ctest.log
  if ctest --test-dir build --output-on-failure --no-tests=error -j"$cores" >"$log" 2>&1; then
    sed -n '/tests passed, /,$p' "$log"
  else
    cat "$log"
    return 1
  fi
}

run_lane() {
  local stage
  for stage in $1; do run_step "$stage" bash "tools/test-stages/$stage.sh"; done
}

# Each stage installs what it needs and ends there; so no two stages install at once.
# A stage skipped on request (77) installs nothing.
for stage in "${stages[@]}"; do
  status=0
  COMPLEXCALC_PACKAGES_ONLY=1 bash "tools/test-stages/$stage.sh" >"$results/packages.log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    cat "$results/packages.log"
    echo "the packages of $stage could not be installed" >&2
    exit 1
  fi
done

run_step ctest run_ctest

running=()
for lane in "${lanes[@]}"; do
  while [ "$(jobs -pr | wc -l)" -ge "$slots" ]; do wait -n || true; done
  run_lane "$lane" &
  running+=($!)
done
for pid in "${running[@]}"; do wait "$pid" || true; done

passed=0
failed=0
echo "== summary"
printf '%-20s %-8s %8s\n' stage result seconds
for name in ctest "${stages[@]}"; do
  read -r result seconds <"$results/$name.result"
  printf '%-20s %-8s %8d\n' "$name" "$result" "$seconds"
  case "$result" in
    passed) passed=$((passed + 1)) ;;
    failed) failed=$((failed + 1)) ;;
  esac
done
printf '%-20s %-8s %8d\n' "wall time" "" $((SECONDS - began))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
