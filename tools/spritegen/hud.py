"""Screen sprites: hearts, counters, item and power-up icons, touch controls,
map icons and the game logo. HUD icons are 64×64."""

import math

import palette as P
import pickups
import grubbles
from shapes import ball, htone, spark, tone, vtone
from svg import Svg, OUTLINE

HEART = "M32 56 C12 42 4 32 4 21 C4 12 11 6 19 6 C25 6 29 9 32 14 C35 9 39 6 45 6 C53 6 60 12 60 21 C60 32 52 42 32 56 Z"


def heart(kind):
    s = Svg(64, 64)
    s.sw_scale = 2.0
    if kind == "empty":
        s.path(HEART, "#3b3440", sw=1.5)
        s.path("M14 18 Q16 12 22 12", None, stroke="#5a5260", sw=1.5)
        return s
    s.path(HEART, tone(s, "#e8394d", "#b01f33", 0.7))
    s.path("M13 19 Q15 12 22 12", None, stroke="#ffffff", sw=1.6, opacity=0.85)
    if kind == "armored":
        s.path("M32 20 L46 25 Q46 40 32 48 Q18 40 18 25 Z", vtone(s, "#aab4bd", "#7d8892"), sw=1.2)
        s.path("M32 24 L32 44", None, stroke="#ffffff", sw=0.8, opacity=0.7)
    return s


def _zoom(painter, size=64, pad=6, src=24):
    s = Svg(size, size)
    k = (size - 2 * pad) / src
    s.sw_scale = 2.2 / (1.5 * k)
    s.group(f"translate({pad} {pad}) scale({k:.3f})")
    painter(s)
    s.end()
    return s


def points_icon():
    def paint(s):
        ball(s, 12, 12, 10, ("#f2c43a", "#c8921c"))
        s.circle(12, 12, 7, None, stroke="#c8921c", sw=1.0)
        spark(s, 12, 12, 4.5, "#fff6d0")
    return _zoom(paint)


def scrap_icon():
    def paint(s):
        # A gear, a nut and a bent plate.
        pts = []
        for i in range(16):
            a = i * math.pi / 8
            r = 9 if i % 2 == 0 else 7
            pts.append((10 + r * math.cos(a), 11 + r * math.sin(a)))
        s.poly(pts, tone(s, "#a7b0b8", "#727c85"))
        s.circle(10, 11, 2.8, "#3b3f46", sw=1.0)
        hexa = [(18 + 4.5 * math.cos(i * math.pi / 3), 18 + 4.5 * math.sin(i * math.pi / 3)) for i in range(6)]
        s.poly(hexa, tone(s, "#c9b07a", "#9c8452"))
        s.circle(18, 18, 1.6, "#3b3f46", stroke=False)
    return _zoom(paint)


def key_shape(s, col=("#f2c84b", "#c2951f")):
    """A key lying along x, 24×12 frame."""
    s.circle(5.5, 6, 4.5, tone(s, *col))
    s.circle(5.5, 6, 1.6, "#1c1a26", stroke=False)
    s.path("M10 4.8 L22.5 4.8 L22.5 7.2 L21 7.2 L21 9.5 L18.8 9.5 L18.8 7.2 L17 7.2 L17 8.8 L15 8.8 L15 7.2 L10 7.2 Z",
           vtone(s, *col))


def key_icon():
    s = Svg(64, 64)
    s.sw_scale = 2.2 / (1.5 * 2.5)
    s.group("translate(2 17) scale(2.5)")
    key_shape(s)
    s.end()
    return s


def gas_can(s):
    s.path("M4 6 L14 4 L20 8 L20 22 L4 22 Z", vtone(s, "#d9452f", "#a52f20"))
    s.path("M8 4.5 L8 2 L14 2 L14 4", None, sw=1.5)
    s.rect(15.5, 1, 3, 5, "#e8c43a", sw=1.0, rx=0.8)
    s.path("M7 10 L17 19 M17 10 L7 19", None, stroke="#a52f20", sw=1.4)


def flashlight(s):
    s.poly([(15, 5), (23, 1), (23, 23), (15, 19)], "#fff6b0", stroke=False, opacity=0.6)
    s.rect(1, 9, 11, 6, htone(s, "#3a3d45", "#282a30"), rx=1.5)
    s.rect(11, 7, 5, 10, htone(s, "#9aa3ac", "#6f7982"), rx=1)
    s.rect(4, 10.5, 3, 3, "#e8c43a", sw=0.8)


def screwdriver(s):
    s.group("rotate(-40 12 12)")
    s.rect(9, 1.5, 6, 10, vtone(s, "#e8c43a", "#c2951f"), rx=2.5)
    s.line(10.8, 3, 10.8, 10, stroke="#c2951f", sw=0.8)
    s.line(13.2, 3, 13.2, 10, stroke="#c2951f", sw=0.8)
    s.rect(11, 11.5, 2, 10, htone(s, "#c3c9cf", "#8e969e"), rx=0.5)
    s.end()


def fuse(s):
    s.rect(6, 5, 12, 14, "#dff3fb", rx=2, opacity=0.9)
    s.line(7, 12, 17, 12, stroke="#e07a2a", sw=1.4)
    s.rect(3, 3.5, 5, 17, htone(s, "#c3c9cf", "#8e969e"), rx=1)
    s.rect(16, 3.5, 5, 17, htone(s, "#c3c9cf", "#8e969e"), rx=1)


def badge(painter, ring):
    """Timed power-up icon: the pick-up on a dark disc with a coloured ring (the timer wipes over it)."""
    s = Svg(64, 64)
    s.circle(32, 32, 29, "#24222c", stroke=ring, sw=4)
    k = 1.75
    s.sw_scale = 2.0 / (1.5 * k)
    s.group(f"translate({32 - 12 * k:.2f} {32 - 12 * k:.2f}) scale({k})")
    painter(s)
    s.end()
    return s


def joystick_base():
    s = Svg(192, 192)
    s.circle(96, 96, 92, "#1c1a26", stroke="#ffffff", sw=3, opacity=0.35)
    s.circle(96, 96, 60, None, stroke="#ffffff", sw=2, opacity=0.35)
    for a in range(4):
        ang = a * math.pi / 2
        x, y = 96 + 78 * math.cos(ang), 96 + 78 * math.sin(ang)
        s.poly([(x + 7 * math.cos(ang), y + 7 * math.sin(ang)),
                (x + 7 * math.cos(ang + 2.2), y + 7 * math.sin(ang + 2.2)),
                (x + 7 * math.cos(ang - 2.2), y + 7 * math.sin(ang - 2.2))], "#ffffff", stroke=False, opacity=0.55)
    return s


def joystick_knob():
    s = Svg(96, 96)
    s.circle(48, 48, 44, tone(s, "#f4f4f0", "#c4c6cc"), stroke=OUTLINE, sw=3, opacity=0.85)
    s.circle(48, 48, 30, None, stroke="#9a9ca4", sw=2, opacity=0.85)
    return s


def touch_button(symbol):
    s = Svg(96, 96)
    s.circle(48, 48, 44, "#1c1a26", stroke="#ffffff", sw=3, opacity=0.45)
    w = "#ffffff"
    if symbol == "use":        # an open hand
        s.path("M36 66 L32 46 Q31 41 35 41 Q38 41 39 46 L40 52 L40 30 Q40 26 43.5 26 Q47 26 47 30 L47 48 L47 26 "
               "Q47 22 50.5 22 Q54 22 54 26 L54 48 L54 29 Q54 25 57.5 25 Q61 25 61 29 L61 50 L61 36 Q61 32 64 32 "
               "Q67 32 67 36 L67 58 Q67 72 54 72 L44 72 Q39 72 36 66 Z", w, sw=2.5)
    elif symbol == "reload":   # circular arrow
        s.path("M68 48 A20 20 0 1 1 62 34", None, stroke=w, sw=7)
        s.poly([(56, 22), (72, 30), (58, 42)], w, stroke=False)
    elif symbol == "switch":   # two arrows swapping
        s.path("M26 38 L62 38", None, stroke=w, sw=7)
        s.poly([(60, 26), (74, 38), (60, 50)], w, stroke=False)
        s.path("M70 60 L34 60", None, stroke=w, sw=7)
        s.poly([(36, 48), (22, 60), (36, 72)], w, stroke=False)
    elif symbol == "craft":    # wrench
        s.path("M30 68 L52 46", None, stroke=w, sw=9)
        s.circle(60, 38, 13, w, stroke=False)
        s.poly([(62, 22), (76, 36), (68, 40), (58, 30)], "#1c1a26", stroke=False, opacity=0.9)
    elif symbol == "pause":
        s.rect(34, 28, 10, 40, w, stroke=False, rx=2)
        s.rect(52, 28, 10, 40, w, stroke=False, rx=2)
    elif symbol == "fire":     # crosshair
        s.circle(48, 48, 20, None, stroke=w, sw=5)
        for x1, y1, x2, y2 in [(48, 18, 48, 34), (48, 62, 48, 78), (18, 48, 34, 48), (62, 48, 78, 48)]:
            s.line(x1, y1, x2, y2, stroke=w, sw=5)
    return s


def panel():
    """The face of menu panels and buttons, drawn sliced (16 px corners). It is
    white so a UI image's colour tints it; the outline and the darker band along
    the bottom stay darker under any tint."""
    s = Svg(64, 64)
    s.rect(3, 3, 58, 58, "#ffffff", stroke=False, rx=12)
    s.path("M3 49 L61 49 L61 49 Q61 61 49 61 L15 61 Q3 61 3 49 Z", "#cfc8bd", stroke=False)
    s.path("M9 9 Q10 6 15 6 L40 6", None, stroke="#ffffff", sw=2, opacity=0.9)
    s.rect(3, 3, 58, 58, None, rx=12, sw=3)
    return s


# Letters of the logo as centre lines in a 40×60 cell.
LETTERS = {
    "G": "M34 12 Q29 3 20 3 Q5 3 5 30 Q5 57 20 57 Q34 57 35 42 L35 33 L22 33",
    "R": "M7 57 L7 3 L21 3 Q35 3 35 16.5 Q35 30 21 30 L7 30 M21 30 L35 57",
    "U": "M6 3 L6 40 Q6 57 20 57 Q34 57 34 40 L34 3",
    "B": "M7 3 L7 57 L22 57 Q36 57 36 43.5 Q36 30 22 30 L7 30 M7 3 L20 3 Q33 3 33 16.5 Q33 30 20 30",
    "L": "M7 3 L7 57 L33 57",
    "E": "M33 3 L7 3 L7 57 L33 57 M7 30 L27 30",
    "S": "M33 11 Q29 3 20 3 Q6 3 6 15.5 Q6 27 20 30 Q34 33 34 45 Q34 57 20 57 Q8 57 5 48",
}


def logo():
    s = Svg(512, 160)
    word = "GRUBBLES"
    k = 1.35
    x = 34
    for i, ch in enumerate(word):
        tilt = (-4, 3, -2, 4, -3, 2, -4, 3)[i]
        y = 36 + (i % 2) * 6
        s.group(f"translate({x:.1f} {y}) rotate({tilt} 20 30) scale({k})")
        s.path(LETTERS[ch], None, stroke=OUTLINE, sw=17 / k * k)
        s.path(LETTERS[ch], None, stroke="#56922f", sw=11)
        s.path(LETTERS[ch], None, stroke="#7dc24b", sw=7)
        s.end()
        x += (33 if ch == "L" else 40) * k + 4
    # A Grubble climbing over the top of the word.
    s.group("translate(216 4) rotate(-15 16 16) scale(1.8)")
    s.include(grubbles.grubble("normal", 1))
    s.end()
    for dx in (-3.2, 3.2):
        s.group(f"translate(216 4) rotate(-15 16 16) translate({(16 + dx) * 1.8 - 5.4:.2f} {(16 - 7.5) * 1.8 - 5.4:.2f}) scale(1.8)")
        s.include(grubbles.grub_eye("open"))
        s.end()
    s.path("M30 148 Q256 132 482 148", None, stroke="#c8283a", sw=5)
    return s


def map_icon(kind):
    """Main-menu map pictures, 128×96."""
    s = Svg(128, 96)
    if kind == "house":
        s.rect(2, 2, 124, 92, "#2a3550", rx=8)
        s.poly([(20, 50), (64, 14), (108, 50)], "#8e3b46")
        s.rect(28, 48, 72, 40, vtone(s, "#dcc79d", "#c2a877"))
        s.rect(56, 62, 16, 26, "#8d5a30")
        for x in (36, 80):
            s.rect(x, 56, 12, 12, "#ffe98a")
        s.circle(104, 20, 8, "#f4f0d8", stroke=False)
    elif kind == "lab":
        s.rect(2, 2, 124, 92, "#1d2a36", rx=8)
        for i in range(4):
            s.rect(10 + i * 28, 60, 24, 28, vtone(s, *P.LAB["panel"]))
        s.path("M52 20 L52 40 L38 70 Q36 76 42 76 L86 76 Q92 76 90 70 L76 40 L76 20 Z", "#dff3fb")
        s.path("M44 60 L84 60 L90 70 Q92 76 86 76 L42 76 Q36 76 38 70 Z", "#4fd6b0", stroke=False)
        s.rect(48, 14, 32, 7, "#aab4bd", rx=2)
        s.circle(58, 66, 3, "#ffffff", stroke=False, opacity=0.7)
    elif kind == "plane":
        s.rect(2, 2, 124, 92, "#74b6e8", rx=8)
        s.ellipse(30, 76, 22, 8, "#ffffff", stroke=False)
        s.ellipse(100, 24, 18, 7, "#ffffff", stroke=False)
        s.path("M14 50 Q20 40 40 42 L100 44 Q116 46 118 52 Q116 58 100 58 L40 60 Q20 60 14 50 Z", "#eef0f3")
        s.poly([(56, 44), (78, 14), (86, 14), (74, 45)], "#d8dce1")
        s.poly([(56, 58), (78, 86), (86, 86), (74, 57)], "#d8dce1")
        s.poly([(20, 44), (14, 28), (22, 28), (32, 43)], "#e05a3a")
        for x in range(44, 100, 10):
            s.circle(x, 50, 2.2, "#3e507c", stroke=False)
    else:
        s.rect(2, 2, 124, 92, "#3c0b15", rx=8)
        s.rect(10, 10, 108, 76, None, stroke="#e3b23c", sw=3, rx=6)
        for i, (x, y, c) in enumerate([(40, 50, "#e0483c"), (64, 44, "#242028"), (88, 50, "#e0483c")]):
            s.circle(x, y, 14, c, sw=2)
            s.circle(x, y, 9, None, stroke="#f5f0e6", sw=2.5)
        for x in (30, 58, 86):
            s.poly([(x, 70), (x + 6, 76), (x + 12, 70), (x + 6, 64)], "#e3b23c", sw=1.2)
    s.rect(2, 2, 124, 92, None, sw=2.5, rx=8)
    return s


def trophy():
    def paint(s):
        s.path("M6 3 L18 3 L18 9 Q18 15 12 16 Q6 15 6 9 Z", vtone(s, "#f2c43a", "#c8921c"))
        s.path("M6 5 Q2 5 2 8 Q2 11 6.5 12 M18 5 Q22 5 22 8 Q22 11 17.5 12", None, sw=1.5)
        s.rect(10.5, 16, 3, 3, "#c8921c", sw=1.0)
        s.rect(7, 19, 10, 3, "#8d5a30", sw=1.0, rx=0.8)
        spark(s, 10, 7, 2, "#fff6d0")
    return _zoom(paint)


def build(w):
    w.save("hud", "heartFull", heart("full"))
    w.save("hud", "heartEmpty", heart("empty"))
    w.save("hud", "healthArmored", heart("armored"))
    w.save("hud", "points_icon", points_icon())
    w.save("hud", "scrap_icon", scrap_icon())
    w.save("hud", "key_icon", key_icon())
    w.save("hud", "GasCan", _zoom(gas_can))
    w.save("hud", "Flashlight", _zoom(flashlight))
    w.save("hud", "Screwdriver", _zoom(screwdriver))
    w.save("hud", "Fuse", _zoom(fuse))
    for name, painter, ring in [("doublePointsIcon", pickups.double_points, "#f2c43a"),
                                ("speedBoostIcon", pickups.speed_boost, "#3fa7ff"),
                                ("inviPotionIcon", pickups.invi_potion, "#b48ae6"),
                                ("hourglassIcon", pickups.hourglass, "#dff3fb"),
                                ("doubleDamageIcon", pickups.double_damage, "#e0483c")]:
        w.save("hud", name, badge(painter, ring))
    w.save("hud", "joystick_base", joystick_base())
    w.save("hud", "joystick_knob", joystick_knob())
    for sym in ("use", "reload", "switch", "craft", "pause", "fire"):
        w.save("hud", f"button_{sym}", touch_button(sym))
    for kind in ("house", "lab", "plane", "casino"):
        w.save("hud", f"{kind}MapIcon", map_icon(kind))
    w.save("hud", "achievement_icon", trophy())
    w.save("hud", "ui_panel", panel())
    w.save("hud", "game_logo", logo())
