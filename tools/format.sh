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
# One clang-format for all the files (starting one per file takes longer than
# the checking); it names each place that differs, listed here once per file.
if report=$(clang-format --style=file --dry-run -Werror "${files[@]}" 2>&1); then
  exit 0
fi
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if ((${#unformatted[@]} == 0)); then
  echo "$report" >&2
  exit 1
fi
printf 'not formatted: %s\n' "${unformatted[@]}"
echo "${#unformatted[@]} file(s) need tools/format.sh" >&2
exit 1
