"""HUD icons of the seventeen weapons, 64×64, drawn for the icon size itself.

The floor sprites are 12 px tall side views; zoomed into a square they turn
into thin lines. An icon is instead a chunky side view (muzzle right) that
fills the square, with a heavier outline (2.6 px, about 2 px at 48 px) and one
shape cue per weapon, so the small guns in particular tell apart at a glance:
  pistol    an L: square slide over an angled grip
  revolver  silver and wood: a bulging fluted cylinder, a hammer spur, a
            curved wooden grip
  uzi       a T: boxy body with the long straight magazine down through the
            middle of the grip
  burst gun slate blue carbine with a carry handle, a curved magazine and
            three yellow lights for its three-round burst
Long guns span the width; the katana and the bat lie on the diagonal, the bow
stands upright with its arrow pointing right.
"""

import math

from colour import lighten
from shapes import box, vtone
from svg import Svg, OUTLINE

SIZE = 64
LINE = 2.6                       # outline width on the icon, px

GUN = ("#5d646e", "#3e434b")     # blued steel, lighter than the held sprites so it reads on dark HUDs
BLACK = ("#454a53", "#2d3037")   # polymer
STEEL = ("#b4bcc4", "#7f8992")
WOOD = ("#b5773f", "#85522a")
OLIVE = ("#76863f", "#55612b")
BRASS = ("#e9bb45", "#b58822")
SLATE = ("#5b7aa6", "#3f5878")
RED = ("#dd4a33", "#a8301f")
WHITE = ("#eef2f5", "#bfc9d1")
YELLOW = "#ffd23f"
CYAN = "#5ff0ff"
FIRE = ("#ffb830", "#f0602a", "#fff3b0")


def _canvas():
    s = Svg(SIZE, SIZE)
    s.sw_scale = LINE / 1.5
    return s


def _box(s, x, y, w, h, col, rx=1.5):
    box(s, x, y, w, h, col, rx=rx)


def _poly(s, pts, col):
    s.poly(pts, vtone(s, *col))


def _shape(s, d, col):
    s.path(d, vtone(s, *col))


def _shine(s, x1, y1, x2, y2, opacity=0.55):
    """A thin light edge along the top of a metal part."""
    s.line(x1, y1, x2, y2, stroke="#ffffff", sw=0.6, opacity=opacity)


def _line(s, d, colour=OUTLINE, sw=0.7):
    s.path(d, None, stroke=colour, sw=sw)


def _guard(s, d):
    """A trigger guard (open stroke) with its trigger."""
    s.path(d, None, sw=1.0)


# ---------------------------------------------------------------- small guns
def pistol(s):
    _poly(s, [(12, 29), (28, 29), (24, 55), (8, 55)], BLACK)                   # grip, leaning back
    for y in (36, 41, 46):
        _line(s, f"M{13.5 - (y - 29) * 0.15:.1f} {y} L{24.5 - (y - 29) * 0.15:.1f} {y}", lighten(BLACK[0], 0.2), 0.5)
    _box(s, 7, 51, 17, 5, GUN, rx=1.2)                                         # magazine base
    _guard(s, "M28 30 L28 37 Q28 41 33 41 L37 41 Q39 41 39 37 L39 30")
    _line(s, "M32 30 Q33 34 31.5 37", OUTLINE, 0.9)
    _box(s, 22, 25, 33, 6, BLACK, rx=1)                                        # frame under the slide
    s.rect(11, 10.5, 4, 4, GUN[1], rx=0.6)                                     # sights
    s.rect(50, 10.5, 3.5, 4, GUN[1], rx=0.6)
    _box(s, 7, 13, 50, 14, GUN, rx=2)                                          # slide
    _shine(s, 10, 15, 54, 15)
    for x in (11, 14, 17, 20):
        _line(s, f"M{x} 16.5 L{x} 24", GUN[1], 0.6)                              # grip serrations
    s.rect(31, 16, 9, 4, "#23252b", stroke=False, rx=0.6)                       # ejection port


def revolver(s):
    _shape(s, "M17 27 L27 29 Q25 41 21 51 Q19 57 13 56 L9 55 Q6 53 8.5 47 Q12 39 15 28 Z", WOOD)   # banana grip
    _line(s, "M14.5 36 L22 38 M13 42 L20.5 44 M11.5 48 L19 50", WOOD[1], 0.6)
    _guard(s, "M25 31 L25 37 Q25 41 30 41 Q34 41 34 33")
    _line(s, "M29 31 Q30 35 28.5 38", OUTLINE, 0.9)
    _box(s, 34, 25, 20, 3.5, STEEL, rx=1)                                      # ejector rod
    _box(s, 30, 17.5, 31, 8, STEEL, rx=1)                                      # barrel
    _shine(s, 32, 19.5, 59, 19.5)
    _poly(s, [(55, 17.5), (57, 12.5), (60, 12.5), (60, 17.5)], STEEL)          # front sight blade
    _poly(s, [(13, 21), (17, 11), (21, 12), (20, 21)], STEEL)                   # hammer spur
    _box(s, 14, 17, 18, 14, STEEL, rx=2)                                       # frame
    _box(s, 18, 13, 15, 21, STEEL, rx=4)                                       # cylinder, bulging over the barrel
    for y in (18, 23.5, 29):
        _line(s, f"M20.5 {y} L30.5 {y}", STEEL[1], 1.1)                          # flutes
    _shine(s, 20, 15.5, 31, 15.5)


def uzi(s):
    _box(s, 25.5, 43, 10, 18, GUN, rx=1)                                       # long magazine out of the grip
    _line(s, "M27.5 48 L33.5 48 M27.5 52.5 L33.5 52.5", GUN[1], 0.6)
    _box(s, 23, 28, 15, 18, BLACK, rx=1.5)                                     # grip, in the middle of the gun
    _line(s, "M25.5 33 L35.5 33 M25.5 37 L35.5 37 M25.5 41 L35.5 41", lighten(BLACK[0], 0.2), 0.5)
    _guard(s, "M38 29 L38 36 Q38 40 42 40 L45 40 Q47 40 47 37 L47 29")
    _line(s, "M41 29 Q42 33 40.5 36", OUTLINE, 0.9)
    _box(s, 49, 19.5, 11, 6, STEEL, rx=1)                                      # barrel stub
    _box(s, 47, 17, 4.5, 11, GUN, rx=1)                                        # barrel nut
    _poly(s, [(9, 17), (4, 17), (4, 27), (9, 27)], GUN)                         # back plate
    _box(s, 8, 14.5, 41, 15, BLACK, rx=2)                                      # boxy body
    _shine(s, 10, 16.5, 47, 16.5)
    _box(s, 36, 10.5, 6, 5, GUN, rx=1)                                         # cocking knob
    s.rect(11, 11, 3.5, 4, GUN[1], rx=0.6)                                     # rear sight
    for x in (14, 20, 26, 32):
        s.rect(x, 19.5, 3, 6, "#23252b", stroke=False, rx=0.6)                 # cooling slots


def burst_gun(s):
    _poly(s, [(2, 21), (14, 22), (14, 32), (5, 38), (2, 37)], SLATE)          # stock
    _shape(s, "M35 31 L44 31 Q45 41 49 48 L41 52 Q36 43 35 31 Z", GUN)          # curved magazine
    _poly(s, [(20, 31), (29, 31), (26, 46), (17, 45)], BLACK)                   # pistol grip
    _guard(s, "M29 32 L29 37 Q29 40 32 40 L34 40")
    _box(s, 55, 23, 7, 5, STEEL, rx=0.8)                                       # barrel
    _box(s, 44, 21, 12, 9, BLACK, rx=1.5)                                      # handguard
    _line(s, "M48 23 L48 28 M52 23 L52 28", lighten(BLACK[0], 0.25), 0.6)
    _box(s, 12, 19, 34, 13, SLATE, rx=2)                                       # receiver
    _shine(s, 14, 21, 44, 21)
    s.path("M18 20 L18 11 L42 11 L42 20 L38 20 L38 15 L22 15 L22 20 Z", vtone(s, *BLACK))   # carry handle
    for x in (25, 30.5, 36):
        s.rect(x, 24.5, 4, 4, YELLOW, sw=0.7, rx=0.8)                          # three-round burst lights


def sawed_off(s):
    _shape(s, "M22 25 L27 25 L27 34 Q18 36 14 47 L5 45 Q4 40 8 35 Q14 29 22 25 Z", WOOD)   # cut-down stock
    _guard(s, "M26 34 L26 38 Q26 41 30 41 Q33 41 33 35")
    _box(s, 30, 30, 15, 6, WOOD, rx=2)                                         # forend under the barrels
    _box(s, 30, 24.5, 29, 7, STEEL, rx=1)                                      # lower barrel
    _box(s, 30, 17.5, 29, 7, STEEL, rx=1)                                      # upper barrel
    _shine(s, 32, 19.5, 57, 19.5)
    _shine(s, 32, 26.5, 57, 26.5, 0.4)
    s.rect(56, 17.5, 3, 14, STEEL[1], rx=0.6)                                  # sawn-off ends
    _box(s, 20, 16, 12, 19, GUN, rx=2)                                         # action
    _poly(s, [(21, 16), (19, 10), (23, 10), (25, 16)], GUN)                     # hammer


# ---------------------------------------------------------------- long guns
def rifle(s):
    _shape(s, "M2 26 L22 28 L28 28 L28 34 L20 35 Q11 38 5 43 L2 43 Z", WOOD)     # stock with a drop
    _line(s, "M5 30 L20 31.5", WOOD[1], 0.6)
    _guard(s, "M30 34 L30 37 Q30 40 34 40 L37 40")
    _box(s, 38, 30, 16, 5.5, WOOD, rx=2)                                       # forend
    _box(s, 38, 27, 24, 4, STEEL, rx=0.8)                                      # long barrel
    s.rect(26, 27, 14, 7, vtone(s, *GUN), rx=1)                                # receiver
    s.line(31, 34, 31, 38, sw=1.0)
    s.circle(31, 38.5, 2, STEEL[0])                                            # bolt knob
    s.rect(29, 21, 2.5, 6, GUN[1], rx=0.5)                                     # scope mounts
    s.rect(39, 21, 2.5, 6, GUN[1], rx=0.5)
    _box(s, 21, 15, 6, 9, BLACK, rx=1.5)                                       # eyepiece
    _box(s, 42, 13, 7, 12, BLACK, rx=1.5)                                      # objective bell
    _box(s, 25, 16.5, 19, 6, BLACK, rx=1)                                      # scope tube
    s.rect(46.5, 14.5, 1.6, 9, "#74c7ff", stroke=False)                        # lens
    _shine(s, 27, 18, 42, 18)


def machine_gun(s):
    _poly(s, [(2, 24), (17, 26), (17, 32), (4, 38), (2, 37)], WOOD)             # stock
    _shape(s, "M31 31 L39 31 Q41 41 47 49 L39 53 Q33 44 31 31 Z", RED)           # curved banana magazine
    _line(s, "M35 37 L41 36 M37.5 43 L43.5 41.5", RED[1], 0.7)
    _poly(s, [(20, 31), (27, 31), (24, 44), (17, 43)], WOOD)                    # pistol grip
    _guard(s, "M27 32 L27 36 Q27 39 30 39")
    _box(s, 50, 25.5, 10, 4, STEEL, rx=0.8)                                    # barrel
    _box(s, 58, 24, 4, 7, GUN, rx=0.8)                                         # muzzle brake
    _poly(s, [(53, 25.5), (54.5, 18.5), (56.5, 18.5), (57, 25.5)], GUN)         # front sight post
    _box(s, 38, 20.5, 14, 4, GUN, rx=1)                                        # gas tube
    _box(s, 37, 24.5, 15, 7, WOOD, rx=1.5)                                     # handguard
    _line(s, "M41 26.5 L41 29.5 M44.5 26.5 L44.5 29.5 M48 26.5 L48 29.5", WOOD[1], 0.7)
    _box(s, 16, 22, 23, 10, GUN, rx=1.5)                                       # receiver
    _shine(s, 18, 24, 37, 24)
    _line(s, "M20 27 L33 27", GUN[1], 0.7)


def shotgun(s):
    _poly(s, [(2, 23), (18, 25), (18, 33), (4, 39), (2, 38)], WOOD)             # stock
    _guard(s, "M21 33 L21 37 Q21 40 25 40 L28 40")
    _box(s, 32, 27, 27, 5, GUN, rx=1)                                          # magazine tube
    _box(s, 32, 21, 30, 6, STEEL, rx=1)                                        # thick barrel
    _shine(s, 34, 23, 60, 23)
    s.circle(59.5, 19.5, 1.4, BRASS[0], sw=0.7)                                # bead sight
    _box(s, 36, 25, 16, 10, WOOD, rx=2.5)                                      # pump
    for x in (39.5, 43, 46.5, 50):
        _line(s, f"M{x} 27 L{x} 33", WOOD[1], 0.8)
    _box(s, 17, 20, 17, 13, GUN, rx=1.5)                                       # receiver
    _shine(s, 19, 22, 32, 22)
    s.rect(23, 24, 7, 3.5, "#23252b", stroke=False, rx=0.6)                    # loading port


def light_machine_gun(s):
    _poly(s, [(2, 20), (13, 22), (13, 32), (2, 36)], BLACK)                     # stock
    s.line(44, 30, 52, 50, sw=2.6)                                             # bipod legs, outlined
    s.line(44, 30, 38, 50, sw=2.6)
    s.line(44, 30, 52, 50, stroke=STEEL[1], sw=1.1)
    s.line(44, 30, 38, 50, stroke=STEEL[1], sw=1.1)
    _box(s, 18, 32, 15, 15, OLIVE, rx=2)                                       # ammo box
    _line(s, "M20 37 L31 37", OLIVE[1], 0.8)
    _poly(s, [(13, 31), (19, 31), (17, 43), (11, 42)], BLACK)                   # pistol grip
    _box(s, 48, 24, 10, 4.5, STEEL, rx=0.8)                                    # barrel
    _box(s, 57, 22.5, 5, 7.5, GUN, rx=1)                                       # flash hider
    _box(s, 35, 21.5, 15, 9, GUN, rx=1.5)                                      # perforated shroud
    for x in (38.5, 42.5, 46.5):
        s.circle(x, 26, 1.3, "#23252b", stroke=False)
    _box(s, 12, 18, 25, 15, GUN, rx=1.5)                                       # big receiver
    _shine(s, 14, 20, 35, 20)
    _line(s, "M15 24 L34 24", GUN[1], 0.7)                                       # feed cover
    s.path("M22 18 L22 12 L33 12 L33 18 L30 18 L30 15 L25 15 L25 18 Z", vtone(s, *BLACK))   # carry handle


def cal50(s):
    for y in (14, 32):
        _box(s, 2, y, 8, 5.5, BLACK, rx=2)                                     # spade grips
    _box(s, 8, 13, 5, 25, GUN, rx=1)                                           # back plate
    # The belt of rounds hangs from the feed tray and curls back under the grips.
    p0, p1, p2 = (23, 37), (27, 56), (6, 57)
    s.path(f"M{p0[0]} {p0[1]} Q{p1[0]} {p1[1]} {p2[0]} {p2[1]}", None, sw=2.4)
    s.path(f"M{p0[0]} {p0[1]} Q{p1[0]} {p1[1]} {p2[0]} {p2[1]}", None, stroke=GUN[1], sw=1.0)
    for i in range(5):
        t = 0.1 + i * 0.2
        x = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        y = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        dx = 2 * (1 - t) * (p1[0] - p0[0]) + 2 * t * (p2[0] - p1[0])
        dy = 2 * (1 - t) * (p1[1] - p0[1]) + 2 * t * (p2[1] - p1[1])
        angle = math.degrees(math.atan2(dy, dx))          # the round lies across the belt, tip outwards
        s.group(f"translate({x:.2f} {y:.2f}) rotate({angle - 90:.1f})")
        s.rect(-2.6, -5, 5.2, 7.5, vtone(s, *BRASS), rx=1, sw=0.8)
        s.path("M-2.6 2.5 Q0 8.5 2.6 2.5 Z", "#c07a3a", sw=0.8)
        s.end()
    _box(s, 52, 23.5, 5, 5, STEEL, rx=0.8)                                     # barrel
    _box(s, 55, 20.5, 7, 11, GUN, rx=1.5)                                      # big muzzle booster
    _box(s, 33, 20, 20, 12, GUN, rx=1.5)                                       # perforated barrel jacket
    for x in (36.5, 41, 45.5, 50):
        s.rect(x - 1.3, 23, 2.6, 6, "#23252b", stroke=False, rx=1)
    _box(s, 12, 12, 23, 27, GUN, rx=2)                                         # heavy receiver
    _shine(s, 14, 14, 33, 14)
    _box(s, 18, 30, 10, 7, BRASS, rx=1)                                        # feed tray with the belt's first round
    _line(s, "M15 20 L32 20", GUN[1], 0.7)
    s.circle(29, 25, 2, STEEL[0], sw=1.0)                                      # charging knob


def laser_gun(s):
    _poly(s, [(15, 32), (25, 32), (22, 48), (12, 47)], BLACK)                  # grip
    _poly(s, [(12, 18), (7, 9), (13, 9), (22, 17)], WHITE)                      # back fin
    _box(s, 47, 18, 9, 16, BLACK, rx=3)                                        # emitter ring
    s.path("M5 25 Q7 16 20 16 L42 17.5 Q50 18.5 50 26 Q50 33.5 42 34.5 L20 36 Q7 36 5 27 Z", vtone(s, *WHITE))
    _shine(s, 14, 18.5, 40, 19.5, 0.9)
    for x in (23, 29, 35):
        s.rect(x, 21, 3.5, 10, CYAN, sw=0.8, rx=1.2)                           # glowing coils
    s.circle(58, 26, 4.5, CYAN, stroke=False, opacity=0.5)
    s.circle(57, 26, 2.6, "#ffffff", sw=0.8)


def bazooka(s):
    _poly(s, [(22, 32), (29, 32), (27, 44), (20, 43)], BLACK)                  # pistol grip
    _box(s, 35, 32, 5.5, 10, BLACK, rx=1)                                      # front grip
    _shape(s, "M52 21.5 Q60 22 62 27 Q60 32 52 32.5 Z", RED)                    # rocket warhead out of the tube
    _box(s, 2, 18, 7, 18, OLIVE, rx=1.5)                                       # flared back end
    _box(s, 7, 21, 46, 12, OLIVE, rx=1.5)                                      # tube
    _box(s, 49, 19.5, 5, 15, OLIVE, rx=1.2)                                    # front rim
    _shine(s, 9, 23, 47, 23)
    for x in (14, 44):
        s.line(x, 21.8, x, 32.2, stroke=YELLOW, sw=1.3)                       # warning bands
    _box(s, 27, 13, 9, 8, BLACK, rx=1)                                         # sight
    s.rect(34.5, 14.5, 1.5, 4, "#74c7ff", stroke=False)


def grenade_launcher(s):
    _poly(s, [(2, 21), (13, 22), (13, 32), (2, 36)], BLACK)                     # stock
    _poly(s, [(13, 31), (20, 31), (18, 44), (11, 43)], BLACK)                   # pistol grip
    _box(s, 45, 32, 6, 11, BLACK, rx=1)                                        # front grip
    _box(s, 38, 19, 18, 14, GUN, rx=2)                                         # fat barrel
    _shine(s, 40, 21, 54, 21)
    _box(s, 54, 17.5, 6, 17, GUN, rx=1.5)                                      # muzzle ring
    s.rect(55.5, 19, 3, 14, YELLOW, stroke=False, rx=0.8)
    _box(s, 11, 20, 12, 12, GUN, rx=1.5)                                       # frame
    _box(s, 20, 12, 20, 28, GUN, rx=6)                                         # revolving drum
    for x in (25, 30, 35):
        _line(s, f"M{x} 14.5 L{x} 37.5", GUN[1], 1.1)
    _shine(s, 23, 14.5, 37, 14.5)


def flamethrower(s):
    _poly(s, [(8, 27), (15, 27), (13, 40), (6, 39)], BLACK)                     # grip
    _box(s, 17, 30, 26, 15, RED, rx=7)                                         # fuel tank under the gun
    _shine(s, 21, 33, 38, 33, 0.7)
    s.path("M42 38 Q50 38 48 28", None, sw=2.9)                                # hose to the nozzle
    s.path("M42 38 Q50 38 48 28", None, stroke="#2e2c30", sw=1.4)
    # The pilot flame at the nozzle.
    s.path("M53 15 Q60 17 63 23 Q60 29 53 32 Q56 27 55 23.5 Q55 19 53 15 Z", FIRE[1], sw=1.0)
    s.path("M54 18.5 Q59.5 20.5 61 23.5 Q59 27 54.5 28.5 Q56.5 25 54 18.5 Z", FIRE[0], stroke=False)
    _box(s, 45, 19, 9, 10, STEEL, rx=1)                                        # nozzle
    _box(s, 4, 18, 43, 10, GUN, rx=2)                                          # body
    _shine(s, 6, 20, 45, 20)


# ---------------------------------------------------------------- bow and melee
def bow(s):
    s.path("M22 5 L13 32 L22 59", None, stroke="#f0ead8", sw=0.9)             # drawn string
    s.path("M22 5 Q52 32 22 59", None, sw=3.4)                                 # limb, outlined
    s.path("M22 5 Q52 32 22 59", None, stroke=WOOD[0], sw=1.9)
    s.rect(33.5, 26, 5, 12, vtone(s, "#5a3a22", "#3e2817"), rx=1.2, sw=0.8)   # grip wrap
    for y in (4, 60):
        s.circle(22, y, 1.6, WOOD[1], sw=0.7)                                  # limb tips
    s.line(12, 32, 55, 32, sw=1.9)                                             # arrow shaft
    s.line(12, 32, 55, 32, stroke="#d9a66a", sw=0.8)
    s.poly([(54, 28), (62, 32), (54, 36)], STEEL[0], sw=0.8)                  # head
    s.poly([(8, 27.5), (16, 30.5), (16, 32), (10, 32)], RED[0], sw=0.7)       # fletching
    s.poly([(8, 36.5), (16, 33.5), (16, 32), (10, 32)], RED[1], sw=0.7)


def katana(s):
    s.group("translate(32 32) rotate(-45)")
    s.path("M-7 -3 L30 -3.2 Q38 -2.6 41 1.5 Q36 3 30 3 L-7 3 Z", vtone(s, "#eef2f5", "#a9b4bd", 0.6))   # blade
    _shine(s, -5, -1.5, 33, -1.6, 0.9)
    _box(s, -11, -4, 4.5, 8, BRASS, rx=1)                                      # collar
    s.ellipse(-13, 0, 2.4, 8, vtone(s, *BRASS), sw=0.8)                        # guard
    _box(s, -40, -3.6, 26, 7.2, ("#2e2e3a", "#1f1f28"), rx=2.5)               # wrapped handle
    for x in range(-36, -16, 5):
        s.path(f"M{x} -3 L{x + 2.5} 0 L{x} 3", None, stroke="#d2bf84", sw=0.8)
    s.end()


def baseball_bat(s):
    s.group("translate(32 32) rotate(-45)")
    s.path("M-36 -2.5 L-10 -2.5 Q10 -7 30 -6.5 Q38 -6 38 0 Q38 6 30 6.5 Q10 7 -10 2.5 L-36 2.5 Z",
           vtone(s, "#dcaa6c", "#b07e46", 0.62))
    _shine(s, -6, -3, 32, -4.6, 0.7)
    for x in range(-34, -19, 3):
        s.line(x, -2.4, x + 1.6, 2.4, stroke="#2e2c30", sw=1.3)               # grip tape
    s.ellipse(-38, 0, 2.2, 4.6, vtone(s, "#dcaa6c", "#b07e46"), sw=0.9)        # knob
    s.end()


PAINTERS = {
    "pistol": pistol, "revolver": revolver, "uzi": uzi, "burst_gun": burst_gun, "sawed_off": sawed_off,
    "rifle": rifle, "machine_gun": machine_gun, "shotgun": shotgun, "light_machine_gun": light_machine_gun,
    "cal50": cal50, "laser_gun": laser_gun, "bazooka": bazooka, "grenade_launcher": grenade_launcher,
    "flamethrower": flamethrower, "bow": bow, "katana": katana, "baseball_bat": baseball_bat,
}


# Moves an icon down so its weight sits on the square's middle (px).
DROP = {"sawed_off": 3, "rifle": 4, "shotgun": 2, "laser_gun": 3, "bazooka": 3, "grenade_launcher": 4,
        "flamethrower": 2, "cal50": -2}


def icon(slug):
    s = _canvas()
    if slug in DROP:
        s.group(f"translate(0 {DROP[slug]})")
    PAINTERS[slug](s)
    if slug in DROP:
        s.end()
    return s
