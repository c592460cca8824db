# Sourced by the commands that build a tree: how many jobs a build may take, and the tree's lock.

# build_jobs: the jobs of one build or CTest run: COMPLEXCALC_JOBS, which tools/test.sh sets
# while stages run side by side, or else one for each core.
build_jobs() {
  echo "${COMPLEXCALC_JOBS:-$(nproc)}"
}

# lock_tree TREE: waits until no other command configures or builds TREE, then holds it until
# unlock_tree or the end of the shell; stages side by side share build/ and build-windows/.
# Unlock before starting anything that outlives the build (a Wine server, an X server): it
# would hold the lock on.
lock_tree() {
  mkdir -p "$1"
  exec {tree_lock}>>"$1/.lock"
  flock "$tree_lock"
}

unlock_tree() {
  exec {tree_lock}>&-
}
