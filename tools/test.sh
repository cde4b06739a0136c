#!/usr/bin/env bash
# Sets up, builds and runs every test headless (no display or sound card needed).
# Compiler warnings fail the build here: this is what CI runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
GRUBBLES_WERROR=ON "$root/tools/build.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"
# The end-to-end check a newcomer can read: one second of walking right.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
position=$("$root/build/src/game/grubbles" --headless --data-dir "$data" \
  --exec "map House Normal; key d down; wait 1; get Player.position")
echo "The player, walking right for one second from (2.88, -2.08) in the House, ended at $position"
