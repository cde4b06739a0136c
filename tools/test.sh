#!/usr/bin/env bash
# Sets up, builds and runs every test headless (no display or sound card needed).
# Usage: tools/test.sh              the normal build in ./build (what CI runs)
#        tools/test.sh --sanitize   the whole suite again under AddressSanitizer and
#                                   UndefinedBehaviorSanitizer (leaks on), built with
#                                   clang in ./build-asan
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ "${1:-}" = "--sanitize" ]; then
  "$root/tools/setup.sh"
  CXX=clang++ cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DGRUBBLES_SANITIZE=ON -DGRUBBLES_BENCH=OFF >/dev/null
  cmake --build "$root/build-asan" -j"$jobs"
  # Leaks are reported (and fail the test) when a test program ends.
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
  ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
  exit 0
fi
"$root/tools/build.sh"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
# The end-to-end check a newcomer can read: one second of walking right.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$root/build/src/game/grubbles" --headless --data-dir "$data" \
  --exec "map House Normal; key d down; wait 1; get Player.position"
