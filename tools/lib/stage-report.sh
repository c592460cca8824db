# Sourced by the test stages: how a stage says that it passed, was skipped or failed, and a
# command whose output is shown only when it fails.
stage_name=$(basename "$0" .sh)

# passed WHAT...: the one line a passing stage prints, of what it proved.
passed() {
  echo "$stage_name: $*"
}

# skip_if_requested VARIABLE: ends the stage as skipped when VARIABLE is 1; exit code 77 is
# what tools/test.sh shows as "skipped".
skip_if_requested() {
  [ "${!1:-0}" = 1 ] || return 0
  echo "$stage_name: SKIPPED on request ($1=1): nothing was checked"
  exit 77
}

# fail MESSAGE...: says that the stage failed and why, shows what the stage's own
# show_evidence function shows, if it has one, and ends the stage.
fail() {
  echo "$stage_name FAILED: $*" >&2
  if declare -F show_evidence >/dev/null; then show_evidence; fi
  exit 1
}

# quietly LOG COMMAND...: the command's output goes to LOG, and is shown only if it fails.
quietly() {
  local log="$1"
  shift
  "$@" >"$log" 2>&1 || { tail -n 60 "$log"; fail "$* (the whole output is in $log)"; }
}
