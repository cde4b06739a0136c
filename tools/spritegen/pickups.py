"""The eight pick-ups, 24×24, named after the game's templates."""

import math

import palette as P
from shapes import ball, box, tone, vtone
from svg import Svg, OUTLINE

GOLD = ("#f2c43a", "#c8921c")


def health_kit(s, k=1.0):
    box(s, 2, 5, 20, 15, ("#f6f4ef", "#cfcac0"), rx=2.5)
    s.rect(8.5, 2.5, 7, 3.5, "#cfcac0", rx=1.2)
    s.poly([(10, 8), (14, 8), (14, 10.5), (16.5, 10.5), (16.5, 14.5), (14, 14.5), (14, 17), (10, 17), (10, 14.5),
            (7.5, 14.5), (7.5, 10.5), (10, 10.5)], "#e0483c", sw=1.0)


def double_points(s, k=1.0):
    ball(s, 9, 13, 7.5, GOLD)
    ball(s, 15, 11, 7.5, GOLD)
    # "x2" drawn as strokes (no text in sprites).
    for sw, col in ((2.6, OUTLINE), (1.2, "#fff6d0")):
        s.path("M10.5 8.5 L14 12.5 M14 8.5 L10.5 12.5", None, stroke=col, sw=sw)
        s.path("M15.5 8.8 Q15.8 7.3 17.3 7.3 Q19 7.3 19 8.8 Q19 10 15.5 13.5 L19.3 13.5", None, stroke=col, sw=sw)


def speed_boost(s, k=1.0):
    box(s, 6, 3, 12, 19, ("#3fa7ff", "#2a79c2"), rx=2.5)
    s.rect(7.5, 1.5, 9, 2.5, "#c3c9cf", rx=1)
    s.poly([(13.5, 6), (8.5, 13.5), (12, 13.5), (10.5, 19.5), (15.5, 11.5), (12, 11.5)], "#ffe14d", sw=1.0)


def invi_potion(s, k=1.0):
    s.rect(9.5, 1.5, 5, 6, "#c9a46a", rx=1)
    ball(s, 12, 14.5, 8, ("#c9a2ef", "#9a6fd0"))
    s.path("M4.6 15 Q12 12 19.4 15 Q19 22 12 22.5 Q5 22 4.6 15 Z", "#7b4fc2", stroke=False, opacity=0.85)
    s.circle(12, 14.5, 8, None, sw=1.5)
    s.circle(9, 11, 1.6, "#ffffff", stroke=False, opacity=0.8)


def ammo_box(s, k=1.0):
    box(s, 2, 7, 20, 14, ("#6b7a3a", "#4f5a28"), rx=1.5)
    for x in (5.5, 10, 14.5):
        s.rect(x, 2.5, 3.5, 7, vtone(s, "#e0b13a", "#b08420"), rx=1.5, sw=1.0)
    s.rect(6, 12.5, 12, 4, "#e8c43a", sw=0.8, rx=0.5)


def hourglass(s, k=1.0):
    s.rect(4, 2, 16, 3, "#8d5a30", rx=1)
    s.rect(4, 19, 16, 3, "#8d5a30", rx=1)
    s.path("M6 5 L18 5 Q18 10 13 12 Q18 14 18 19 L6 19 Q6 14 11 12 Q6 10 6 5 Z", "#dff3fb", sw=1.3)
    s.path("M8 8 L16 8 Q15 10 12 11.5 Q9 10 8 8 Z", "#f2c43a", stroke=False)
    s.path("M12 13 L12 15 M8 18.5 Q12 14.5 16 18.5 Z", "#f2c43a", stroke="#c8921c", sw=0.8)


def double_damage(s, k=1.0):
    # Two bullets on a red starburst.
    pts = []
    for i in range(16):
        a = i * 3.14159 / 8
        r = 11 if i % 2 == 0 else 8
        pts.append((12 + r * math.cos(a), 12 + r * math.sin(a)))
    s.poly(pts, tone(s, "#e0483c", "#a92c25"))
    for x in (8, 13):
        s.rect(x, 9, 4, 10, vtone(s, "#f0c24a", "#c2951f"), rx=1, sw=1.0)
        s.path(f"M{x} 9 Q{x + 2} 3.5 {x + 4} 9 Z", "#e8e4da", sw=1.0)


def vest(s, k=1.0):
    s.path("M7 2 L9.5 2 Q12 5 14.5 2 L17 2 L21 6 L20 21 Q12 23.5 4 21 L3 6 Z", vtone(s, "#4e5a48", "#384232"))
    s.path("M9.5 2 Q12 5 14.5 2", None, sw=1.5)
    s.rect(6.5, 9, 4.5, 5, "#384232", sw=1.0, rx=0.8)
    s.rect(13, 9, 4.5, 5, "#384232", sw=1.0, rx=0.8)
    s.line(12, 6, 12, 21, stroke="#2a3024", sw=1.0)
    s.rect(5, 16, 14, 2, "#2a3024", stroke=False)


PICKUPS = [("healthKit", health_kit), ("doublePoints", double_points), ("speedBoost", speed_boost),
           ("inviPotion", invi_potion), ("ammoBox", ammo_box), ("hourglass", hourglass),
           ("doubleDamage", double_damage), ("bulletproofVest", vest)]


def pickup(painter):
    s = Svg(24, 24)
    painter(s)
    return s


def build(w):
    for name, painter in PICKUPS:
        w.save("pickups", name, pickup(painter))
