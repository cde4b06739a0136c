#!/usr/bin/env bash
# Sets up, builds and runs every test headless (no display or sound card needed).
# Compiler warnings fail the normal build here. This is what CI runs.
# Usage: tools/test.sh                  the normal build in ./build, then the engine's storage,
#                                       content and scene tests under the sanitizers
#        tools/test.sh --sanitize       the whole suite under AddressSanitizer and
#                                       UndefinedBehaviorSanitizer (leaks on), clang, ./build-asan
#        tools/test.sh --sanitize core  only the storage, content and scene tests that way
#        tools/test.sh --no-sanitize    the normal build and suite only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# The tests of the code that reads saves and content, and builds scenes from them.
core_tests=(core_tests storage_tests scene_tests engine_component_tests fuzz_replay_tests)

sanitized() {
  local which=$1
  "$root/tools/setup.sh"
  # Line tables are all a finding's stack trace needs (function, file and
  # line), and cost far less to build than full debug information.
  CXX=clang++ cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    -DGRUBBLES_SANITIZE=ON -DGRUBBLES_BENCH=OFF >/dev/null
  # Any finding ends the program with an error, so the test fails; leaks are
  # reported when a test program ends.
  export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0
  if [ "$which" = core ]; then
    cmake --build "$root/build-asan" -j"$jobs" --target "${core_tests[@]}"
    for t in "${core_tests[@]}"; do
      "$(find "$root/build-asan/tests" -type f -name "$t" -perm -u+x | head -1)" --gtest_brief=1
    done
  else
    cmake --build "$root/build-asan" -j"$jobs"
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"
  fi
}

case "${1:-}" in
  --sanitize)
    sanitized "${2:-all}"
    exit 0
    ;;
  --no-sanitize | "") ;;
  *)
    echo "usage: tools/test.sh [--sanitize [core] | --no-sanitize]" >&2
    exit 2
    ;;
esac

GRUBBLES_WERROR=ON "$root/tools/build.sh"
# The code style: a file that is not formatted fails here (tools/format.sh fixes it).
"$root/tools/format.sh" --check
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"
# The end-to-end check a newcomer can read: one second of walking right.
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
position=$("$root/build/src/game/grubbles" --headless --data-dir "$data" \
  --exec "map House Normal; key d down; wait 1; get Player.position")
echo "The player, walking right for one second from (2.88, -2.08) in the House, ended at $position"
[ "${1:-}" = --no-sanitize ] || sanitized core
