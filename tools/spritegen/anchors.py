"""Where attached sprites sit on their owner, written to assets/sprites/anchors.json.

Offsets are world units from the owner's pivot with y up and the owner facing
up (+y), so they rotate with it.
"""

import json
import os

import player

PX = 0.01   # one sprite px in world units


def _up(dx, dy):
    """Sprite px (y down) to world units (y up)."""
    return [round(dx * PX, 4), round(-dy * PX, 4)]


def build(w):
    doc = {
        "about": "Offsets in world units from the owner's pivot, y up, owner facing +y. 'gunBack' is where the "
                 "bottom edge (the back) of a held weapon sprite sits for that grip; melee sprites put the bottom "
                 "of the handle there.",
        "player": {
            "eyes": [_up(dx, dy) for dx, dy in player.EYE_OFFSETS],
            "hands": {kind: [_up(dx, dy) for dx, dy in pts] for kind, pts in player.POSES.items()},
            "gunBack": {"small": _up(0, -9), "big": _up(4, -1), "melee": _up(7, -4)},
            "eyesHiddenWith": ["playerDead", "playerBlownUp"],
        },
        "grubble": {"eyes": [_up(-3.2, -7.5), _up(3.2, -7.5)], "eyesMini": [_up(-2.4, -4.2), _up(2.4, -4.2)],
                    "eyeScaleMini": 0.75},
        "robotBoss": {"leftEye": _up(-6, -10), "rightEye": _up(6, -10)},
        "turret": {"head": [0, 0], "headPivot": "centre of turret_head"},
    }
    with open(os.path.join(w.root, "anchors.json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")
