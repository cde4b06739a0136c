"""The seventeen weapons: held (top view, muzzle up), floor (lying on its side,
muzzle right) and HUD icon (weapon_icons.py: drawn for 64×64); projectiles.

Profiles are drawn in a local frame x 0..L (muzzle at L), y 0..12.
Held sprites are 12 px wide and L px long (the bow is 30×12: it lies across
the aim line).
"""

import json
import os

import palette as P
import weapon_icons
from colour import lighten
from shapes import ball, box, detail, htone, spark, vtone
from svg import Svg, OUTLINE

DARK = ("#4a4f57", "#33373e")
STEEL = ("#9aa3ac", "#6f7982")
POLY = ("#3a3d45", "#282a30")
WOOD = ("#a66a38", "#7a4a24")
OLIVE = ("#6b7a3a", "#4f5a28")
BRASS = ("#e0b13a", "#b08420")
CYAN = "#5ff0ff"


def _r(s, x, y, w, h, c, rx=0.8, sw=None):
    box(s, x, y, w, h, c, rx=rx, sw=sw)


def _p(s, pts, c, sw=None):
    s.poly(pts, vtone(s, c[0], c[1]), sw=sw)


# ---------------------------------------------------------------- side profiles
def pistol(s):
    _p(s, [(3, 6), (8, 6), (7, 11.5), (2.2, 11.5)], POLY)
    s.path("M7.5 7 Q8.5 9.5 10.5 7", None, sw=1.0)
    _r(s, 2, 2, 15.5, 4.5, DARK)
    detail(s, "M10 2.8 L10 5.6 M12 2.8 L12 5.6 M14 2.8 L14 5.6", colour=lighten(DARK[0], 0.3), sw=0.6)


def revolver(s):
    _p(s, [(1, 5.5), (6, 5.5), (5, 11.5), (1.5, 11)], WOOD)
    _r(s, 10, 2.8, 9.5, 2.8, STEEL, rx=0.5)
    _r(s, 5, 2.2, 5.5, 5.5, STEEL, rx=1.5)
    _r(s, 6.2, 1.6, 4, 6.5, DARK, rx=1.5)
    s.path("M7 7.5 Q8 10 10 7.5", None, sw=1.0)
    s.rect(18, 1.6, 1.4, 1.2, DARK[0], sw=0.7)


def uzi(s):
    s.polyline([(0.8, 3.5), (0.8, 6.5), (3, 6.5)], stroke=STEEL[1], sw=1.6)
    _r(s, 8.5, 6.5, 3.5, 5, POLY)
    _r(s, 3, 2.5, 14, 4.8, POLY, rx=1)
    _r(s, 17, 3.5, 2.5, 2.4, DARK, rx=0.4)
    s.path("M12.5 7.2 Q13.5 9.5 15.5 7.2", None, sw=1.0)
    s.rect(5, 3.6, 7, 1.4, lighten(POLY[0], 0.25), stroke=False)


def sawed_off(s):
    _p(s, [(0.8, 6), (6, 3), (6.5, 8), (3, 11.5), (0.8, 10.5)], WOOD)
    _r(s, 6, 2.5, 5, 5, DARK, rx=1)
    _r(s, 10.5, 2.2, 15, 4.8, STEEL, rx=0.6)
    s.line(11, 4.6, 25, 4.6, sw=0.8)
    _r(s, 12, 6.2, 7, 2.6, WOOD, rx=1)


def burst_gun(s):
    _r(s, 0.8, 3, 4, 6.5, POLY, rx=1)
    _r(s, 10, 7.5, 3, 4, POLY, rx=0.5)
    _r(s, 15, 7.5, 2.6, 4, POLY, rx=0.5)
    _r(s, 4, 3, 17.5, 5.2, POLY, rx=1)
    _r(s, 21, 4.3, 6.5, 2, DARK, rx=0.3)
    s.path("M8 3 L8 1 L17 1 L17 3", None, sw=1.2)
    for x in (6, 8, 10):
        s.rect(x, 5.2, 1.2, 1.2, "#e8c43a", stroke=False)


def rifle(s):
    _p(s, [(0.8, 4), (9, 4.5), (9, 7.5), (0.8, 10.5)], WOOD)
    _r(s, 20, 4.4, 15.5, 1.8, STEEL, rx=0.4)
    _r(s, 19.5, 5.4, 8.5, 2.4, WOOD, rx=0.8)
    _r(s, 9, 3.6, 11, 4.2, DARK, rx=0.6)
    _r(s, 10, 0.8, 10, 2.6, POLY, rx=1)
    s.rect(9.4, 0.6, 1.2, 3, "#5fb7ff", sw=0.6)
    s.circle(16, 8.8, 1.1, STEEL[0], sw=0.8)


def machine_gun(s):
    _p(s, [(0.8, 4), (9, 4), (9, 7.5), (0.8, 10)], WOOD)
    s.path("M15 7 Q15.5 10.5 19 11.5 L21 10.5 Q18 9.5 18.5 7 Z", vtone(s, *DARK))
    _r(s, 9, 3.3, 12, 4.4, DARK, rx=0.6)
    _r(s, 21, 4.3, 12, 1.8, STEEL, rx=0.4)
    _r(s, 21, 5, 6.5, 2.4, WOOD, rx=0.8)
    s.rect(31, 2.6, 1.2, 1.8, DARK[0], sw=0.6)
    s.path("M10.5 7.7 L11.5 10.5 L13.5 10.5 L13 7.7", None, sw=1.0)


def shotgun(s):
    _p(s, [(0.8, 4.5), (9, 4.2), (9, 7.5), (0.8, 10.5)], WOOD)
    _r(s, 9, 3.5, 8, 4, DARK, rx=0.6)
    _r(s, 17, 3.6, 16.5, 1.8, STEEL, rx=0.4)
    _r(s, 17, 5.4, 14, 1.6, DARK, rx=0.4)
    _r(s, 19, 5, 8, 3, WOOD, rx=1)
    detail(s, "M21 5.4 L21 7.6 M23 5.4 L23 7.6 M25 5.4 L25 7.6", colour=WOOD[1], sw=0.6)


def light_machine_gun(s):
    _p(s, [(0.8, 3.5), (8, 3.5), (8, 8), (0.8, 10)], POLY)
    _r(s, 12, 7.5, 7, 4, OLIVE, rx=0.6)
    _r(s, 8, 2.8, 14, 5.2, DARK, rx=0.6)
    _r(s, 22, 3.6, 10, 3.2, DARK, rx=0.4)
    for x in (23.5, 26, 28.5):
        s.circle(x, 5.2, 0.7, "#1c1a26", stroke=False)
    _r(s, 32, 4.4, 5.5, 1.6, STEEL, rx=0.3)
    s.path("M13 2.8 L13 1 L19 1 L19 2.8", None, sw=1.2)
    s.polyline([(30, 7), (34, 9.5)], stroke=DARK[1], sw=1.2)


def cal50(s):
    s.path("M0.8 3 L4 3 M0.8 8 L4 8", None, sw=2.2)
    s.path("M0.8 3 L4 3 M0.8 8 L4 8", None, stroke=STEEL[1], sw=0.9)
    _r(s, 4, 1.8, 14, 7.4, DARK, rx=0.8)
    _r(s, 18, 3.2, 13, 4.2, DARK, rx=0.4)
    for x in (20, 23, 26, 29):
        s.rect(x - 0.7, 4.4, 1.4, 1.8, "#1c1a26", stroke=False)
    _r(s, 31, 4.5, 7.5, 1.6, STEEL, rx=0.3)
    _r(s, 38, 3.4, 3.6, 3.8, DARK, rx=0.5)
    for i in range(4):
        s.rect(7 + i * 2.3, 9.3, 2, 2.2, BRASS[0], sw=0.6)


def laser_gun(s):
    _p(s, [(0.8, 4), (7, 3.5), (7, 8), (0.8, 10)], ("#e9eef2", "#bcc6ce"))
    _r(s, 9, 7.5, 3, 4, POLY, rx=0.6)
    s.path("M6 3 Q8 1 14 1.5 L26 2.5 Q29 3 29 5.5 Q29 8 26 8.5 L14 9 Q8 9 6 7.5 Z",
           vtone(s, "#e9eef2", "#bcc6ce"))
    for x in (14, 17, 20):
        s.rect(x, 3.6, 1.6, 3.6, CYAN, sw=0.6, rx=0.5)
    _r(s, 29, 3.5, 4.5, 4, DARK, rx=1.2)
    s.circle(32.5, 5.5, 1.1, CYAN, stroke=False)


def bow_profile(s, length=30, nocked=False):
    """The bow lying flat: a D of limb and string, 30×12."""
    s.line(2, 2.2, length - 2, 2.2, stroke="#f0ead8", sw=0.8)
    s.path(f"M1.2 1.5 Q{length / 2} 15 {length - 1.2} 1.5", None, sw=3.4)
    s.path(f"M1.2 1.5 Q{length / 2} 15 {length - 1.2} 1.5", None, stroke=WOOD[0], sw=1.8)
    _r(s, length / 2 - 2.5, 6.2, 5, 2.4, ("#5a3a22", "#3e2817"), rx=0.8, sw=1.0)


def bazooka(s):
    _r(s, 13, 7.5, 3, 4, POLY, rx=0.5)
    _r(s, 20, 7.5, 2.6, 3.5, POLY, rx=0.5)
    _r(s, 0.8, 2.3, 3.5, 6.8, OLIVE, rx=0.6)
    _r(s, 3.5, 3, 33, 5.4, OLIVE, rx=1)
    _r(s, 35.5, 2.4, 4, 6.6, OLIVE, rx=0.6)
    s.rect(15, 1, 5, 2.2, DARK[0], sw=1.0, rx=0.4)
    s.line(8, 3.3, 8, 8.1, stroke="#e8c43a", sw=1.2)
    s.line(31, 3.3, 31, 8.1, stroke="#e8c43a", sw=1.2)


def grenade_launcher(s):
    _p(s, [(0.8, 4), (8, 4), (8, 8), (0.8, 10)], POLY)
    _r(s, 9.5, 8, 3, 3.6, POLY, rx=0.5)
    _r(s, 19, 3, 12.5, 4.6, DARK, rx=0.8)
    _r(s, 8, 1.5, 11.5, 7.5, DARK, rx=2.5)
    for x in (10.5, 13.5, 16.5):
        s.line(x, 2.2, x, 8.3, stroke="#1c1a26", sw=0.8)
    s.rect(29.5, 3, 2, 4.6, "#e8c43a", sw=0.8)


def flamethrower(s):
    _r(s, 0.8, 1.5, 9, 8.5, ("#d9452f", "#a52f20"), rx=3.5)
    s.line(2.5, 4, 8, 4, stroke="#ffffff", sw=0.8, opacity=0.6)
    s.path("M9.5 8.5 Q12 11.5 15 9", None, sw=2.4)
    s.path("M9.5 8.5 Q12 11.5 15 9", None, stroke="#2e2c30", sw=1.1)
    _r(s, 14, 7, 2.8, 4.5, POLY, rx=0.5)
    _r(s, 11, 3.8, 20, 3.4, DARK, rx=0.8)
    _r(s, 22, 6.5, 2.6, 3.6, POLY, rx=0.5)
    _r(s, 31, 3.2, 4.5, 4.6, STEEL, rx=0.6)
    s.circle(35.3, 5.5, 1.1, "#5fb7ff", stroke=False)


def katana(s):
    _r(s, 0.8, 4.3, 10, 3.4, ("#2a2a34", "#1c1c24"), rx=1.2)
    for x in (2.5, 5, 7.5):
        s.path(f"M{x} 4.6 l1.2 1.4 l-1.2 1.4", None, stroke="#c9b77a", sw=0.7)
    s.ellipse(11.8, 6, 1.3, 4, BRASS[0], sw=1.0)
    s.path("M13 4.6 L36 4.2 Q40.5 4.4 41.6 6.2 Q38 7.6 36 7.5 L13 7.4 Z", vtone(s, "#e6ecf1", "#a9b4bd", 0.55))
    s.line(14, 6.6, 37, 6.6, stroke="#ffffff", sw=0.6, opacity=0.8)


def baseball_bat(s):
    s.path("M1.8 4.2 L1.8 7.8 L3 7.5 L3 6.9 L14 6.9 Q24 8.6 31 8.4 Q33.4 8.2 33.4 6 Q33.4 3.8 31 3.6 "
           "Q24 3.4 14 5.1 L3 5.1 L3 4.5 Z", vtone(s, "#d9a66a", "#b07e46", 0.6))
    for x in (4.5, 6.5, 8.5, 10.5):
        s.line(x, 5.2, x + 1.2, 6.8, stroke="#2e2c30", sw=1.0)
    s.line(16, 5, 30, 4.6, stroke="#f0cf98", sw=0.7)


# ---------------------------------------------------------------- held (top view)
# Segments from the muzzle (top) to the back: (length px, width px, colours).
HELD = {
    "pistol": [(1.5, 2.6, DARK), (12.5, 4.6, DARK), (4, 5.2, POLY)],
    "revolver": [(9.5, 2.8, STEEL), (5.5, 6.4, STEEL), (5, 4, WOOD)],
    "uzi": [(2.5, 2.6, DARK), (13.5, 6.2, POLY), (4, 2.8, STEEL)],
    "sawed_off": [(15, 7.4, STEEL), (4, 6, DARK), (7, 4.6, WOOD)],
    "burst_gun": [(6.5, 2.6, DARK), (15.5, 6, POLY), (6, 5.6, POLY)],
    "rifle": [(15, 2.4, STEEL), (8.5, 4.6, WOOD), (5.5, 5, DARK), (7, 5, WOOD)],
    "machine_gun": [(12, 2.6, STEEL), (7, 4.6, WOOD), (6.5, 5, DARK), (8.5, 4.6, WOOD)],
    "shotgun": [(8.5, 3, STEEL), (8, 5.4, WOOD), (8.5, 4.6, DARK), (9, 4.8, WOOD)],
    "light_machine_gun": [(6, 2.6, STEEL), (10, 5, DARK), (14, 7.4, DARK), (8, 5, POLY)],
    "cal50": [(4, 5, DARK), (7.5, 2.6, STEEL), (12.5, 5.4, DARK), (14, 9.5, DARK), (4, 7, STEEL)],
    "laser_gun": [(4.5, 4.6, DARK), (18, 7, ("#e9eef2", "#bcc6ce")), (4.5, 5, POLY), (7, 5.4, ("#e9eef2", "#bcc6ce"))],
    "bazooka": [(4, 8, OLIVE), (32, 6.6, OLIVE), (4, 8, OLIVE)],
    "grenade_launcher": [(12.5, 6, DARK), (11.5, 9.6, DARK), (8, 5, POLY)],
    "flamethrower": [(4.5, 5.2, STEEL), (20, 4.4, DARK), (11.5, 9.5, ("#d9452f", "#a52f20"))],
    "katana": [(29, 2.8, ("#e6ecf1", "#a9b4bd")), (1.6, 7.5, BRASS), (11.4, 3.6, ("#2a2a34", "#1c1c24"))],
    "baseball_bat": [(20, 6, ("#d9a66a", "#b07e46")), (14, 3, ("#d9a66a", "#b07e46"))],
}


def held(slug, length):
    s = Svg(12, length)
    if slug == "baseball_bat":
        s.path(f"M4.5 {length - 0.8} L7.5 {length - 0.8} L7.5 {length - 2} L6.9 {length - 2} L6.9 14 "
               "Q8.8 6 8.8 3 Q8.8 0.8 6 0.8 Q3.2 0.8 3.2 3 Q3.2 6 5.1 14 "
               f"L5.1 {length - 2} L4.5 {length - 2} Z", htone(s, "#d9a66a", "#b07e46", 0.6))
        for y in range(length - 10, length - 2, 2):
            s.line(5.1, y, 6.9, y + 1.2, stroke="#2e2c30", sw=1.0)
        return s
    y = 0.8
    parts = []
    for seg_len, width, col in HELD[slug]:
        parts.append((y, seg_len, width, col))
        y += seg_len
    for y0, seg_len, width, col in reversed(parts):   # back first, muzzle parts on top
        rx = min(width / 2, 2.5) if slug in ("bazooka", "laser_gun", "flamethrower", "grenade_launcher") else 0.8
        s.rect(6 - width / 2, y0, width, min(seg_len, length - 0.8 - y0), htone(s, *col), rx=rx)
    # A few top-view cues so the guns differ in the hand too.
    if slug == "rifle":
        s.rect(4.6, 17, 2.8, 10, POLY[0], sw=1.0, rx=1.2)
        s.rect(4.9, 16.6, 2.2, 1.2, "#5fb7ff", sw=0.6)
    elif slug == "sawed_off":
        s.line(6, 1, 6, 15.8, sw=0.8)
        s.circle(4.2, 1.9, 0.8, OUTLINE, stroke=False)
        s.circle(7.8, 1.9, 0.8, OUTLINE, stroke=False)
    elif slug == "laser_gun":
        for yy in (8, 12, 16):
            s.rect(3.2, yy, 5.6, 1.6, CYAN, sw=0.6, rx=0.6)
        s.circle(6, 2.8, 1.1, CYAN, stroke=False)
    elif slug == "bazooka":
        s.line(2.6, 9, 9.4, 9, stroke="#e8c43a", sw=1.2)
        s.circle(6, 2.8, 2.2, "#1c1a26", stroke=False)
    elif slug == "grenade_launcher":
        s.circle(6, 18.5, 3, None, sw=1.0)
        s.circle(6, 1.8, 1.6, "#1c1a26", stroke=False)
    elif slug == "flamethrower":
        s.circle(6, 30.5, 2.5, "#ffffff", stroke=False, opacity=0.4)
        s.circle(6, 2, 1.3, "#5fb7ff", stroke=False)
    elif slug == "light_machine_gun":
        s.rect(2.2, 18, 2.5, 6, OLIVE[0], sw=0.9)
    elif slug == "cal50":
        for yy in (13, 16, 19, 22):
            s.rect(5.3, yy, 1.4, 1.6, "#1c1a26", stroke=False)
        s.rect(0.9, 26, 1.8, 7, BRASS[0], sw=0.6)
    elif slug == "katana":
        s.line(6, 1.5, 6, 28, stroke="#ffffff", sw=0.6, opacity=0.8)
    elif slug == "uzi":
        s.rect(4.5, 6, 3, 3, lighten(POLY[0], 0.25), stroke=False)
    return s


def held_bow():
    s = Svg(30, 12)
    # Seen from above the bow crosses the aim line; the arrow is nocked, pointing up.
    s.line(15, 0.8, 15, 11, stroke="#8a5a32", sw=1.6)
    s.poly([(15, 0.2), (16.6, 3), (13.4, 3)], STEEL[0], sw=0.8)
    s.path("M1.5 10 L15 11.2 L28.5 10", None, stroke="#f0ead8", sw=0.7)
    s.path("M1.2 10.5 Q15 -2 28.8 10.5", None, sw=3.4)
    s.path("M1.2 10.5 Q15 -2 28.8 10.5", None, stroke=WOOD[0], sw=1.8)
    return s


# ---------------------------------------------------------------- catalogue
WEAPONS = [
    # (game name, slug, profile length, profile painter)
    ("Pistol", "pistol", 18, pistol),
    ("Uzi", "uzi", 20, uzi),
    ("Rifle", "rifle", 36, rifle),
    ("Machine Gun", "machine_gun", 34, machine_gun),
    ("Shotgun", "shotgun", 34, shotgun),
    ("Laser Gun", "laser_gun", 34, laser_gun),
    ("Bow", "bow", 30, bow_profile),
    ("Bazooka", "bazooka", 40, bazooka),
    ("Revolver", "revolver", 20, revolver),
    ("Burst Gun", "burst_gun", 28, burst_gun),
    ("50. Cal", "cal50", 42, cal50),
    ("Light Machine Gun", "light_machine_gun", 38, light_machine_gun),
    ("Sawed Off", "sawed_off", 26, sawed_off),
    ("Katana", "katana", 42, katana),
    ("Baseball Bat", "baseball_bat", 34, baseball_bat),
    ("Grenade Launcher", "grenade_launcher", 32, grenade_launcher),
    ("Flamethrower", "flamethrower", 36, flamethrower),
]

# The game's big-gun sprite fields and which held sprite each one is.
BIG_GUN_SPRITES = {"rifleSprite": "rifle_held", "laserGunSprite": "laser_gun_held", "bowSprite": "bow_held",
                   "bazookaSprite": "bazooka_held", "flamethrowerSprite": "flamethrower_held",
                   "defaultBigGunSprite": "machine_gun_held"}
HAND_KIND = {"Katana": "Melee", "Baseball Bat": "Melee", "Pistol": "SmallGun", "Revolver": "SmallGun",
             "Uzi": "SmallGun", "Sawed Off": "SmallGun"}


def floor(length, painter):
    s = Svg(length, 12)
    painter(s)
    return s


# ---------------------------------------------------------------- projectiles
def bullet_tracer():
    s = Svg(4, 16)
    s.rect(1, 0.5, 2, 15, s.linear([(0, "#fffbe0"), (0.3, "#ffe27a"), (1, "#ff9a2a")]), stroke=False, rx=1)
    s.rect(1.4, 0.5, 1.2, 4, "#ffffff", stroke=False, rx=0.6)
    return s


def arrow(half=False):
    length = 12 if half else 24
    s = Svg(6, length)
    if not half:
        s.poly([(3, 0.4), (5, 4), (1, 4)], STEEL[0], sw=1.0)
    s.line(3, 3.5 if not half else 0, 3, length - 1, sw=2.6)
    s.line(3, 3.5 if not half else 0, 3, length - 1, stroke="#b07e46", sw=1.2)
    s.poly([(3, length - 6), (5.4, length - 2), (5.4, length - 0.5), (3, length - 2.5)], "#e0483c", sw=0.8)
    s.poly([(3, length - 6), (0.6, length - 2), (0.6, length - 0.5), (3, length - 2.5)], "#e0483c", sw=0.8)
    return s


def rocket():
    s = Svg(10, 22)
    s.poly([(1, 21), (3, 15), (7, 15), (9, 21)], "#e0483c", sw=1.0)
    s.rect(3, 4, 4, 14, htone(s, *OLIVE), rx=1)
    s.path("M3 5 Q5 -0.5 7 5 Z", "#d9d4c8", sw=1.0)
    s.rect(3, 9, 4, 1.4, "#e8c43a", stroke=False)
    return s


def grenade():
    s = Svg(10, 12)
    ball(s, 5, 6.8, 4.2, OLIVE)
    s.line(1.6, 6.8, 8.4, 6.8, stroke=OLIVE[1], sw=0.8)
    s.rect(3.5, 0.8, 3, 2.6, STEEL[0], sw=0.9, rx=0.5)
    s.circle(7.8, 1.6, 1.2, None, sw=0.8)
    return s


def laser_bolt():
    s = Svg(6, 20)
    s.rect(0.5, 0.5, 5, 19, CYAN, stroke=False, rx=2.5, opacity=0.45)
    s.rect(2, 1.5, 2, 17, "#ffffff", stroke=False, rx=1)
    return s


def random_icon(size=64, look="on"):
    """The random box sign: a question mark on a crate lid. "lit" is the
    bright frame of its blink, "off" the greyed sign of a box switched off."""
    s = Svg(size, size)
    crate, mark = {"on": (("#7b4fa3", "#5a3680"), "#ffd23f"),
                   "lit": (("#9366c2", "#6d44a0"), "#fff08a"),
                   "off": (("#5a5566", "#454050"), "#8a8494")}[look]
    box(s, 6, 6, 52, 52, crate, rx=8, sw=2.2)
    s.path("M22 24 Q22 13 32 13 Q43 13 43 23 Q43 30 35 33 Q33 34 33 38 L33 41 L29 41 L29 37 "
           "Q29 31 35 29 Q38 27.5 38 23.5 Q38 18 32 18 Q27 18 27 24 Z", mark, sw=2.0)
    s.circle(31, 48, 3, mark, sw=2.0)
    if look == "lit":
        spark(s, 15, 15, 4)
        spark(s, 48, 44, 3)
    return s


def ammo_icon(size=64):
    s = Svg(size, size)
    s.sw_scale = 1.4
    for i, x in enumerate((16, 28, 40)):
        s.rect(x, 24, 9, 30, vtone(s, *BRASS), rx=1.5)
        s.path(f"M{x} 24 Q{x + 4.5} 6 {x + 9} 24 Z", vtone(s, "#c98a4a", "#9c6530"))
        s.line(x, 48, x + 9, 48, sw=1.2)
    return s


def build(w):
    mapping = {}
    for name, slug, length, painter in WEAPONS:
        w.save("weapons", f"{slug}_held", held_bow() if slug == "bow" else held(slug, length))
        w.save("weapons", f"{slug}_floor", floor(length, painter))
        w.save("weapons", f"{slug}_icon", weapon_icons.icon(slug))
        mapping[name] = {"slug": slug, "held": f"{slug}_held", "floor": f"{slug}_floor", "icon": f"{slug}_icon",
                         "hand": HAND_KIND.get(name, "BigGun")}
    w.save("weapons", "random_icon", random_icon())
    w.save("weapons", "random_icon_lit", random_icon(look="lit"))
    w.save("weapons", "random_icon_off", random_icon(look="off"))
    w.save("weapons", "ammo_icon", ammo_icon())
    w.save("weapons", "bullet_tracer", bullet_tracer())
    w.save("weapons", "arrow", arrow())
    w.save("weapons", "arrow_half", arrow(half=True))
    w.save("weapons", "rocket", rocket())
    w.save("weapons", "grenade", grenade())
    w.save("weapons", "laser_bolt", laser_bolt())
    doc = {
        "about": "Exact weapon name -> sprite names. Held sprites face up (muzzle at the top), floor sprites "
                 "lie muzzle right, icons are 64x64 HUD images. 'hand' is the grip the held sprite is drawn for.",
        "weapons": mapping,
        "bigGunSprites": BIG_GUN_SPRITES,
        "random": "random_icon",
        "ammo": "ammo_icon",
        "projectiles": {"bullet": "bullet_tracer", "arrow": "arrow", "arrowStuck": "arrow_half",
                        "rocket": "rocket", "grenade": "grenade", "laser": "laser_bolt"},
    }
    path = os.path.join(w.root, "weapons", "weapon_sprites.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=2)
        f.write("\n")
