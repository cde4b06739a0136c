#!/usr/bin/env bash
# Sets up, builds the game, its sounds and the sprite contact sheet (not the
# tests) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh" grubbles grubbles_sounds contact_sheet
exec "$root/build/src/game/grubbles" "$@"
