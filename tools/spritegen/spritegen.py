#!/usr/bin/env python3
"""Writes the whole Grubbles sprite kit as SVG text, plus the Tiled tilesets.

usage: spritegen.py [repo-root]     (default: the repository holding this file)

The output is committed; run this again after changing a family, then look at
the contact sheet. Exits 1 when any SVG under assets/sprites uses something the
game's rasteriser draws wrongly (lint.py). Python 3 standard library only.
"""

import os
import sys

sys.dont_write_bytecode = True   # keep the source folder free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import Writer  # noqa: E402
import player  # noqa: E402
import house  # noqa: E402
import grubbles  # noqa: E402
import weapons  # noqa: E402
import bosses  # noqa: E402
import fx  # noqa: E402
import pickups  # noqa: E402
import traps  # noqa: E402
import hud  # noqa: E402
import achievements  # noqa: E402
import mapcommon  # noqa: E402
import maps  # noqa: E402
import anchors  # noqa: E402
import tilesets  # noqa: E402
import lint  # noqa: E402

FAMILIES = [player, house, grubbles, weapons, bosses, fx, pickups, traps, hud, achievements, mapcommon, maps, anchors]


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    root = os.path.abspath(root)
    writer = Writer(os.path.join(root, "assets", "sprites"))
    for family in FAMILIES:
        family.build(writer)
    tilesets.build(os.path.join(root, "assets", "tiles"), writer, [("house", house), ("lab", maps.Lab), ("plane", maps.Plane), ("casino", maps.Casino)])
    print(f"wrote {len(writer.written)} sprites under {writer.root}")
    # Hand-made sprites are fine; a leftover of a renamed family is not, so name them.
    made = set(writer.written.values())
    for folder, _, files in os.walk(writer.root):
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(folder, name), writer.root).replace(os.sep, "/")
            if name.endswith(".svg") and rel not in made:
                print(f"not made by the generator (hand-made or stale): {rel}")
    problems = lint.lint(writer.root)
    for problem in problems:
        print(f"drawn wrong in the game: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
