# Sourced by the test stages: how a stage says that it failed, and a command whose output is
# shown only when it fails.
stage_name=$(basename "$0" .sh)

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
