#!/usr/bin/env bash
# Builds Grubbles and its Debian package: build/grubbles_<version>_<arch>.deb.
# Install it with: sudo apt install ./build/grubbles_*.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/build.sh"
cd "$root/build"
cpack --config CPackConfig.cmake -G DEB
ls "$root"/build/grubbles_*.deb
