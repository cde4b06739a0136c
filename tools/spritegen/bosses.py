"""The big boss (a huge Grubble) and the robot boss, 48×48, eyes drawn in.

The game scales the big boss by its health (up to 5×), so it is drawn at
Grubble detail, not bigger. The robot's eye sprites mark where its lasers
start: left eye (−6, −10) px, right eye (+6, −10) px from the centre.
"""

import palette as P
from colour import lighten
from shapes import ball, box, detail, spark, tone, vtone
from svg import Svg, OUTLINE

BOSS = ("#5f8f3a", "#3f6623")
SPIKE = ("#d9d0b0", "#a89f80")


def _bigboss_body(s, eyes):
    cx, cy = 24, 26
    for i, dy in enumerate((-6, 1, 8)):
        for side in (-1, 1):
            x = cx + side * 14.5
            s.line(x, cy + dy, x + side * 6, cy + dy + 2 - i, stroke=OUTLINE, sw=3.6)
            s.line(x, cy + dy, x + side * 5.8, cy + dy + 2 - i, stroke=BOSS[1], sw=1.8)
    for side in (-1, 1):   # big mandibles
        d = f"M{cx + side * 4} {cy - 15} Q{cx + side * 9} {cy - 22} {cx + side * 2} {cy - 24.5}"
        s.path(d, None, sw=4.4)
        s.path(d, None, stroke="#c9b78a", sw=2.2)
    s.ellipse(cx, cy, 16, 18, tone(s, *BOSS))
    for i, y in enumerate((cy - 1, cy + 5, cy + 11)):   # back spikes
        for side in (-1, 1):
            x = cx + side * (5 + i)
            s.poly([(x - 2, y + 1.5), (x + side * 1.5, y - 4), (x + 2, y + 1.5)], vtone(s, *SPIKE), sw=1.0)
    s.ellipse(cx, cy - 11, 10, 8, tone(s, lighten(BOSS[0], 0.08), BOSS[0]), sw=1.2)
    s.path(f"M{cx - 12} {cy + 2} Q{cx} {cy + 6} {cx + 12} {cy + 2} M{cx - 13} {cy + 9} Q{cx} {cy + 13} {cx + 13} {cy + 9}",
           None, stroke=BOSS[1], sw=1.2)
    detail(s, "M14 30 l3 -2 l-1 4 M33 18 l3 3", colour="#c8283a", sw=1.2)   # scars
    for side in (-1, 1):
        x, y = cx + side * 4.5, cy - 12.5
        if eyes == "open":
            s.circle(x, y, 2.8, "#ffb020", sw=1.0)
            s.ellipse(x, y, 0.8, 2, OUTLINE, stroke=False)
            s.line(x - 3 * side, y - 4.2, x + 2.5 * side, y - 2.2, sw=1.6)   # angry brow
        elif eyes == "closed":
            s.path(f"M{x - 2.5} {y} Q{x} {y + 2} {x + 2.5} {y}", None, sw=1.3)
        else:   # stunned spirals
            s.circle(x, y, 2.8, P.EYE_WHITE, sw=1.0)
            s.path(f"M{x} {y} m-1.4 0 a1.4 1.4 0 1 1 1.4 1.4 a0.7 0.7 0 1 1 0 -1.4", None, sw=0.8)


def bigboss(eyes="open"):
    s = Svg(48, 48)
    _bigboss_body(s, eyes)
    if eyes == "closed":
        s.path("M20 5 L23 5 L20 8.5 L23 8.5 M25 1.5 L29 1.5 L25 5.5 L29 5.5", None, stroke="#ffffff", sw=1.2)
    return s


def robot(stage):
    s = Svg(48, 48)
    metal = ("#9aa6b2", "#6c7885") if stage < 3 else ("#8a939c", "#5f6873")
    cx, cy = 24, 25
    for side in (-1, 1):   # treads
        x = cx + side * 17 - 4
        box(s, x, 10, 8, 32, ("#3a3d45", "#282a30"), rx=2)
        for y in range(13, 40, 4):
            s.line(x + 1, y, x + 7, y, stroke="#5a5d66", sw=1.0)
    box(s, 9, 12, 30, 28, metal, rx=5)
    s.rect(12, 31, 24, 6, "#e8c43a", sw=1.0, rx=1)      # hazard stripe plate
    for x in (15, 21, 27, 33):
        s.poly([(x - 2, 31), (x + 1, 31), (x - 2, 37), (x - 5, 37)], "#1c1a26", stroke=False)
    s.rect(12, 31, 24, 6, None, sw=1.0, rx=1)
    ball(s, cx, 17, 9.5, ("#c4ccd4", "#8e99a4"))        # head dome, front up
    s.rect(15, 12.5, 18, 5, "#1c2830", sw=1.0, rx=2.5)  # visor
    for side in (-1, 1):
        s.circle(cx + side * 6, 15, 2.4, "#ff3b3b", sw=0.9)
        s.circle(cx + side * 6 - 0.7, 14.3, 0.7, "#ffd0d0", stroke=False)
    for side in (-1, 1):    # shoulder cannons
        box(s, cx + side * 12 - 3, 5, 6, 10, ("#4a4f57", "#33373e"), rx=1.5)
        s.circle(cx + side * 12, 6.5, 1.4, OUTLINE, stroke=False)
    if stage >= 2:
        detail(s, "M12 22 q3 1 4 4 M33 26 q2 -2 4 -1", sw=1.2)
        s.circle(14.5, 27, 1.2, "#5f6873", stroke=False)
        s.circle(35, 21, 1.4, "#5f6873", stroke=False)
        s.line(30, 11.5, 28, 16, stroke="#ffffff", sw=0.8)   # cracked visor
    if stage >= 3:
        s.rect(26, 21, 9, 8, "#2a2a30", sw=1.0, rx=0.5)     # panel torn open
        s.path("M27 23 q3 4 6 0 M28 27 q2 -3 5 1", None, stroke="#e0483c", sw=0.9)
        s.path("M27 25 q3 2 6 -1", None, stroke="#3fa7ff", sw=0.9)
        spark(s, 36, 20, 3.2, "#ffe14d")
        spark(s, 12, 34, 2.4, "#ffe14d")
        s.ellipse(17, 23, 4, 3, "#2a2628", stroke=False, opacity=0.55)
    return s


def robot_eye(charging):
    s = Svg(8, 8)
    if charging:
        s.circle(4, 4, 3.8, "#ff6b6b", stroke=False, opacity=0.5)
        s.circle(4, 4, 2.6, "#ffffff", stroke="#ff3b3b", sw=1.0)
    else:
        s.circle(4, 4, 2.6, "#ff3b3b", sw=0.9)
        s.circle(3.3, 3.3, 0.8, "#ffd0d0", stroke=False)
    return s


def laser_beam():
    """One tile of a laser beam, 8×32, pointing up; stretch it along y."""
    s = Svg(8, 32)
    s.rect(0.5, 0, 7, 32, "#ff3b3b", stroke=False, opacity=0.45)
    s.rect(2.2, 0, 3.6, 32, "#ff8080", stroke=False)
    s.rect(3.2, 0, 1.6, 32, "#ffffff", stroke=False)
    return s


def boss_bar_frame():
    """The boss bar's case, 256×32: a dark slot the fill sits in (inset 40 px
    at the left, 8 px elsewhere) and the big boss's head at the left end."""
    s = Svg(256, 32)
    s.rect(2, 4, 252, 24, "#2a2233", sw=2.4, rx=8)
    s.rect(40, 9, 208, 14, "#140f1a", stroke=False, rx=4)
    s.path("M44 10 L244 10", None, stroke="#3b3146", sw=1.2)
    head = ("#5f8f3a", "#3f6623")
    s.circle(20, 16, 13, tone(s, *head), sw=1.6)
    for side in (-1, 1):
        s.path(f"M{20 + side * 3} 6 Q{20 + side * 8} 2 {20 + side * 1} 1.5", None, sw=2.2)
        s.circle(20 + side * 4.5, 14, 2.6, "#ffb020", sw=0.9)
        s.line(20 + side * 1.5, 10.5, 20 + side * 7, 12, sw=1.4)
    s.path("M14 21 Q20 24 26 21", None, sw=1.2)
    return s


def boss_bar_fill():
    """The health in the bar, 208×14, shown from the left as the boss's
    fraction of health; a lighter band along its top."""
    s = Svg(208, 14)
    grad = s.linear([(0, "#e0483c"), (1, "#9c1f2e")], 0, 0, 0, 1)
    s.rect(0, 0, 208, 14, grad, stroke=False, rx=4)
    s.rect(3, 2, 202, 3, "#ff8a7a", stroke=False, rx=1.5, opacity=0.8)
    return s


def build(w):
    w.save("bosses", "boss_bar_frame", boss_bar_frame())
    w.save("bosses", "boss_bar_fill", boss_bar_fill())
    w.save("bosses", "bigboss", bigboss("open"))
    w.save("bosses", "bigboss_sleeping", bigboss("closed"))
    w.save("bosses", "bigboss_stunned", bigboss("stunned"))
    for stage in (1, 2, 3):
        w.save("bosses", f"robot_boss_{stage}", robot(stage))
    w.save("bosses", "robot_eye", robot_eye(False))
    w.save("bosses", "robot_eye_charging", robot_eye(True))
    w.save("bosses", "robot_laser", laser_beam())
