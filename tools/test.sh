#!/usr/bin/env bash
# Sets the project up (tools/setup.sh), runs CTest, then every stage in tools/test-stages/, each
# one even when an earlier one failed, and ends with a table of what passed and how long it took.
# Exits non-zero if anything failed. A stage that exits 77 was skipped on request (its opt-out
# variable), which the table says; it counts as neither passed nor failed.
set -euo pipefail
cd "$(dirname "$0")/.."
# A new warning fails the run, here and in each stage's own build.
COMPLEXCALC_WERROR=ON bash tools/setup.sh

export QT_QPA_PLATFORM=offscreen

names=()
results=()
durations=()

# run_step NAME COMMAND...: runs the command and records its result and time.
run_step() {
  local name="$1" start=$SECONDS status=0 result=passed
  shift
  echo "== $name"
  "$@" || status=$?
  if [ "$status" -eq 77 ]; then
    result=skipped
  elif [ "$status" -ne 0 ]; then
    result=failed
  fi
  names+=("$name")
  results+=("$result")
  durations+=($((SECONDS - start)))
}

# A passing run shows only CTest's closing lines; a failing one shows everything, the output of
# each failed test included.
run_ctest() {
  local log=build/ctest.log
  if ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" >"$log" 2>&1; then
    sed -n '/tests passed, /,$p' "$log"
  else
    cat "$log"
    return 1
  fi
}

run_step ctest run_ctest
for stage in tools/test-stages/*.sh; do
  [ -e "$stage" ] || continue
  run_step "$(basename "$stage" .sh)" bash "$stage"
done

passed=0
failed=0
echo "== summary"
printf '%-20s %-8s %8s\n' stage result seconds
for i in "${!names[@]}"; do
  printf '%-20s %-8s %8d\n' "${names[$i]}" "${results[$i]}" "${durations[$i]}"
  case "${results[$i]}" in
    passed) passed=$((passed + 1)) ;;
    failed) failed=$((failed + 1)) ;;
  esac
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
