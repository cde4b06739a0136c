#!/usr/bin/env bash
# Installs what is missing, then configures and builds Grubbles in ./build.
# Usage: tools/build.sh [TARGET...]   (no target builds everything, tests included)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if (($#)); then
  cmake --build "$root/build" -j"$jobs" --target "$@"
else
  cmake --build "$root/build" -j"$jobs"
fi
