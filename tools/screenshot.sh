#!/usr/bin/env bash
# Takes a screenshot of the game in a virtual X display (no screen needed).
# Usage: tools/screenshot.sh OUT.png [console commands run before the shot]
# e.g.   tools/screenshot.sh house.png "map House Normal; wait 1.5"
set -euo pipefail
out=$(realpath -m "${1:?usage: tools/screenshot.sh OUT.png [\"commands\"]}")
commands=${2:-"frames 30"}
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GRUBBLES_BIN:-$root/build/src/game/grubbles}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --width 1280 --height 720 \
  --exec "$commands; frames 2; screenshot $out; quit"
echo "wrote $out"
