#!/usr/bin/env bash
# Formats our C++ with .clang-format (Debian's clang-format).
# Usage: tools/format.sh [--check] [FILE...]
#   no files: every C++ file git tracks under src/, tests/, bench/ and tools/
#   --check:  change nothing; list the files that are not formatted and exit 1 if any
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
check=false
if [[ ${1:-} == --check ]]; then
  check=true
  shift
fi
if ! command -v clang-format >/dev/null; then
  echo "tools/format.sh: clang-format is not installed (apt-get install clang-format)" >&2
  exit 2
fi
if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                                    'tools/*.cpp' 'tools/*.h')
fi
if ! $check; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
unformatted=0
for f in "${files[@]}"; do
  if ! clang-format --style=file --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "not formatted: $f"
    unformatted=$((unformatted + 1))
  fi
done
if ((unformatted)); then
  echo "$unformatted file(s) need tools/format.sh" >&2
  exit 1
fi
