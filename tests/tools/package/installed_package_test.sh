#!/usr/bin/env bash
# Builds the Debian package into a scratch folder, unpacks it there and checks
# what an installed game needs: the program, its content and rendered sounds
# under the prefix, the menu entry and icon, the declared dependencies, and
# that it starts headless from a clean folder using the installed content.
# Usage: installed_package_test.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: installed_package_test.sh BUILD_DIR}
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack could not build the package"; }
debs=("$scratch"/out/grubbles_*.deb)
[ -f "${debs[0]}" ] || fail "no grubbles_*.deb in the cpack output"
deb=${debs[0]}
dpkg-deb -x "$deb" "$scratch/root"
usr=$scratch/root/usr

for f in bin/grubbles share/applications/grubbles.desktop share/icons/hicolor/scalable/apps/grubbles.svg \
  share/grubbles/assets/project.json share/grubbles/assets/maps/House.tmj; do
  [ -e "$usr/$f" ] || fail "the package has no /usr/$f"
done
[ -x "$usr/bin/grubbles" ] || fail "/usr/bin/grubbles is not executable"
ls "$usr"/share/grubbles/sounds/sfx/*.wav >/dev/null 2>&1 || fail "the package has no rendered sound effects"
ls "$usr"/share/grubbles/sounds/music/*.wav >/dev/null 2>&1 || fail "the package has no rendered music"
[ ! -e "$usr/share/grubbles/assets/sounds" ] || fail "the sound recipes were packed beside the rendered sounds"
grep -qx "Exec=grubbles" "$usr/share/applications/grubbles.desktop" || fail "the menu entry does not start grubbles"
grep -qx "Icon=grubbles" "$usr/share/applications/grubbles.desktop" || fail "the menu entry has no icon"
grep -q 'viewBox="0 -[0-9]* [0-9]* [0-9]*"\|viewBox="0 0 [0-9]* [0-9]*"' \
  "$usr/share/icons/hicolor/scalable/apps/grubbles.svg" || fail "the icon has no square view box"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf libepoxy fonts-dejavu-core; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib (Depends: $depends)"
done

mkdir "$scratch/clean" "$scratch/home"
cd "$scratch/clean"
run() {
  HOME=$scratch/home XDG_CACHE_HOME='' "$usr/bin/grubbles" --headless --data-dir "$scratch/data" \
    --exec "map House Normal; frames 5; echo started" >"$scratch/run.log" 2>&1
}
run || { cat "$scratch/run.log"; fail "the installed game did not start"; }
grep -qx started "$scratch/run.log" || { cat "$scratch/run.log"; fail "the installed game did not run its commands"; }
[ -z "$(ls -A "$scratch/clean")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$scratch/clean")"
# It played the installed content, not the source tree's: without the
# unpacked House map there is no House to start.
mv "$usr/share/grubbles/assets/maps/House.tmj" "$scratch/House.tmj"
if run; then
  cat "$scratch/run.log"
  fail "the game started a House the package no longer has: it reads content from elsewhere"
fi
echo "the installed game starts headless from a clean folder"
