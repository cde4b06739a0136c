#!/usr/bin/env bash
# Sets up, builds the game and its sounds (not the tests) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh" grubbles grubbles_sounds
exec "$root/build/src/game/grubbles" "$@"
