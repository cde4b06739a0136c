#!/usr/bin/env bash
# Sets up, builds and runs every test headless (no display or sound card needed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc 2>/dev/null || echo 2)"
# The end-to-end check a newcomer can read: one second of walking right.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$root/build/src/game/grubbles" --headless --data-dir "$data" \
  --exec "map House Normal; key d down; wait 1; get Player.position"
