#!/usr/bin/env bash
# Installs what is missing, then configures and builds Grubbles in ./build.
# Usage: tools/build.sh [TARGET...]   (no target builds everything, tests included)
# GRUBBLES_WERROR=ON makes compiler warnings errors (CI does); the choice stays
# in build/ until it is given again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
jobs=$(nproc 2>/dev/null || echo 2)
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
[[ -n ${GRUBBLES_WERROR:-} ]] && options+=("-DGRUBBLES_WERROR=$GRUBBLES_WERROR")
cmake -S "$root" -B "$root/build" "${options[@]}" >/dev/null
if (($#)); then
  cmake --build "$root/build" -j"$jobs" --target "$@"
else
  cmake --build "$root/build" -j"$jobs"
fi
