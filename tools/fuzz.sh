#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in ./build-fuzz and runs each for
# SECONDS (default 60), at most FUZZ_JOBS (default 4) at a time (BUILD_JOBS
# caps the compile jobs; all cores by default).
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]   (targets: the folders in tests/fuzz)
# New coverage goes to build-fuzz/corpus/<target>; a crash input is copied into
# tests/fuzz/<target>/ so the normal test run replays it from then on. Ends
# with a table of executions and crashes per target; exits 1 after any crash.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
(($#)) && shift
jobs=${FUZZ_JOBS:-4}
out="$root/build-fuzz"
targets=("$@")
if ((${#targets[@]} == 0)); then
  for dir in "$root"/tests/fuzz/*/; do targets+=("$(basename "$dir")"); done
fi

"$root/tools/setup.sh"
CXX=clang++ cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRUBBLES_FUZZ=ON -DGRUBBLES_TESTS=OFF -DGRUBBLES_BENCH=OFF >/dev/null
cmake --build "$out" -j"${BUILD_JOBS:-$(nproc 2>/dev/null || echo 2)}" --target "${targets[@]/#/fuzz_}"

run_one() {
  local t=$1
  mkdir -p "$out/corpus/$t" "$out/crashes/$t" "$out/logs"
  rm -f "$out/crashes/$t"/*
  # -rss_limit_mb and -timeout make a blow-up or a hang a finding too.
  "$out/tests/fuzz/fuzz_$t" "$out/corpus/$t" "$root/tests/fuzz/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/crashes/$t/" >"$out/logs/$t.log" 2>&1 || true
  for crash in "$out/crashes/$t"/*; do
    if [ -e "$crash" ]; then cp "$crash" "$root/tests/fuzz/$t/"; fi
  done
  return 0
}
export -f run_one
export out root seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

status=0
printf '%-18s %14s %8s\n' target executions crashes
for t in "${targets[@]}"; do
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$t.log" | grep -o '[0-9]*$' || echo "?")
  crashes=$(find "$out/crashes/$t" -type f | wc -l)
  printf '%-18s %14s %8s\n' "$t" "${execs:-?}" "$crashes"
  ((crashes == 0)) || status=1
done
exit $status
