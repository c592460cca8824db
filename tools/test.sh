#!/usr/bin/env bash
# Sets the project up (tools/setup.sh) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"

# Further stages, each installing what it needs: sanitizers, fuzzing, the Windows build.
for stage in tools/test-stages/*.sh; do
  [ -e "$stage" ] || continue
  echo "== $(basename "$stage" .sh)"
  bash "$stage"
done
