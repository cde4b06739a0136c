#!/usr/bin/env bash
# Takes a screenshot of the game in a virtual X display (no screen needed).
# Usage: tools/screenshot.sh [--size WxH] OUT.png ["console commands"] [game options...]
# e.g.   tools/screenshot.sh house.png "map House Normal; wait 1.5"
#        tools/screenshot.sh --size 1024x768 menu.png "frames 30" --touch
# The window is WxH pixels (1280x720 by default); options after the commands
# go to the game as they are (--touch, --seed N, ...).
set -euo pipefail
usage='usage: tools/screenshot.sh [--size WxH] OUT.png ["commands"] [game options...]'
size=1280x720
if [[ ${1:-} == --size ]]; then
  size=${2:?$usage}
  shift 2
fi
if [[ ! $size =~ ^([0-9]+)x([0-9]+)$ ]]; then
  echo "tools/screenshot.sh: --size wants WIDTHxHEIGHT, as in 1920x1080" >&2
  exit 2
fi
width=${BASH_REMATCH[1]}
height=${BASH_REMATCH[2]}
out=$(realpath -m "${1:?$usage}")
commands=${2:-"frames 30"}
shift $(($# >= 2 ? 2 : $#))
root=$(cd "$(dirname "$0")/.." && pwd)
game=${GRUBBLES_BIN:-$root/build/src/game/grubbles}
if [[ ! -x $game ]]; then
  echo "tools/screenshot.sh: no game at $game; build it first (tools/build.sh grubbles grubbles_sounds)" >&2
  exit 2
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 ${width}x${height}x24" "$game" --data-dir "$data" --width "$width" --height "$height" \
  "$@" --exec "$commands; frames 2; screenshot $out; quit"
echo "wrote $out"
