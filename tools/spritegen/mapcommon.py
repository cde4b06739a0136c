"""Map pieces every map can use: keys, blueprints, weapon boxes, search crates,
the Up-A-Grade and vest machines, power parts, transport, minigame pieces."""

import math

import palette as P
import hud
import player
from colour import darken, lighten
from shapes import ball, box, detail, htone, oval, spark, tone, vtone
from svg import Svg, OUTLINE

STEEL = ("#9aa3ac", "#6f7982")
DARK = ("#4a4f57", "#33373e")
CRATE = ("#b8894f", "#8d6534")


def key():
    s = Svg(24, 12)
    hud.key_shape(s)
    return s


def blueprint():
    s = Svg(24, 24)
    s.rect(3, 4, 18, 16, vtone(s, "#3f7fd0", "#2d60a8"), rx=1)
    s.rect(1.5, 3, 3.5, 18, htone(s, "#5f9ae0", "#2d60a8"), rx=1.7)
    s.rect(19, 3, 3.5, 18, htone(s, "#5f9ae0", "#2d60a8"), rx=1.7)
    detail(s, "M8 8 L16 8 L16 16 L8 16 Z M8 12 L16 12 M12 8 L12 16", colour="#dff3fb", sw=0.9)
    return s


def _box_brackets(s):
    """Iron corner brackets with a rivet each, shared by both wall boxes."""
    for x, y, dx, dy in ((1.5, 1.5, 1, 1), (54.5, 1.5, -1, 1), (1.5, 22.5, 1, -1), (54.5, 22.5, -1, -1)):
        s.path(f"M{x} {y + 6 * dy} L{x} {y} L{x + 6 * dx} {y}", None, stroke="#5a5d66", sw=2.2)
        s.circle(x + 2.2 * dx, y + 2.2 * dy, 0.8, "#c9ccd2", stroke=False)


def weapon_box(open_):
    """Wall weapon box, 56×24, facing up: its back on a wall below it, its
    front (the brass pull) toward the room. Its lid is a pale board where the
    game paints the weapon's silhouette; open, the lid swings out and warm
    light spills from the pegboard inside."""
    s = Svg(56, 24)
    box(s, 1, 1, 54, 22, ("#6b5a48", "#4e4134"), rx=2)
    if open_:
        s.rect(5, 7.5, 46, 13, "#2b2530", sw=1.0, rx=1)
        s.rect(5, 7.5, 46, 13, "#ffe98a", stroke=False, rx=1, opacity=0.35)
        s.rect(8, 16, 40, 3, "#ffe98a", stroke=False, opacity=0.55)
        for x in (12, 20, 36, 44):                                  # empty pegs
            s.circle(x, 12, 1.1, "#8a7a66", sw=0.6)
        s.rect(3, 0.8, 50, 6.2, vtone(s, "#d5bb8e", "#a8865a"), rx=1)   # the lid, swung out
        detail(s, "M6 4 L50 4", colour="#8d6534", sw=0.7)
    else:
        s.rect(5, 5.5, 46, 15, vtone(s, "#e0c79a", "#c2a576"), sw=1.0, rx=1)
        detail(s, "M5 10.5 L51 10.5 M5 15.5 L51 15.5", colour="#b89a6a", sw=0.6)   # board seams
        s.rect(24, 2.6, 8, 3.2, vtone(s, "#e3b23c", "#b8862a"), sw=0.8, rx=1)     # brass pull
    _box_brackets(s)
    return s


def random_box(open_):
    """The random box, 56×24, facing up like the wall box: a purple mystery
    crate with gold bands and stars at its ends; the game sets the "Random"
    sign in the middle. Open, gold light pours out of it."""
    s = Svg(56, 24)
    purple = ("#7b4fa3", "#5a3680")
    gold = ("#e3b23c", "#b8862a")
    box(s, 1, 1, 54, 22, purple, rx=2)
    for x in (10, 46):
        s.rect(x - 1.6, 1, 3.2, 22, htone(s, *gold), stroke=False)
        s.line(x - 1.6, 1.5, x - 1.6, 22.5, sw=0.6)
        s.line(x + 1.6, 1.5, x + 1.6, 22.5, sw=0.6)
    if open_:
        s.rect(14, 3.5, 28, 17, "#2b1f3a", sw=1.0, rx=1)
        s.rect(14, 3.5, 28, 17, "#ffd23f", stroke=False, rx=1, opacity=0.45)
        s.rect(16, 5, 24, 4, "#fff3b0", stroke=False, opacity=0.7)
        spark(s, 20, 12, 2.2)
        spark(s, 35, 15, 1.6)
    else:
        s.rect(14, 3.5, 28, 17, vtone(s, "#8d60b8", "#6a4494"), sw=1.0, rx=1)
    for x in (5, 51):                                               # gold stars on the ends, upright either way up
        spark(s, x, 12, 3.2, "#ffd23f")
    s.rect(1, 1, 54, 22, None, rx=2)
    return s


def crate(open_):
    s = Svg(32, 32)
    if open_:
        box(s, 2, 2, 28, 28, CRATE, rx=1)
        s.rect(5, 5, 22, 22, "#5a3f24", sw=1.0)
        for x, y in [(8, 9), (15, 12), (20, 8), (11, 19), (19, 20)]:
            s.path(f"M{x} {y} l4 1.5 M{x + 1} {y + 3} l3 -2", None, stroke="#e0c070", sw=1.0)
        s.poly([(20, 26), (33, 18), (33, 24), (24, 31)], vtone(s, *CRATE), sw=1.2)   # lid pushed aside
        return s
    box(s, 2, 2, 28, 28, CRATE, rx=1)
    for y in (9, 16, 23):
        detail(s, f"M2 {y} L30 {y}", colour=CRATE[1], sw=0.9)
    s.path("M4 4 L28 28 M28 4 L4 28", None, stroke="#8d6534", sw=2.6)
    s.path("M4 4 L28 28 M28 4 L4 28", None, stroke="#c99a5c", sw=1.2)
    for x, y in [(4, 4), (28, 4), (4, 28), (28, 28)]:
        s.circle(x, y, 1, "#5a5d66", stroke=False)
    return s


def upagrade(on):
    """The Up-A-Grade machine, 64×32, its screen toward the room (bottom)."""
    s = Svg(64, 32)
    box(s, 1, 1, 62, 30, ("#6a4aa0", "#4b3278"), rx=3)
    s.rect(4, 4, 56, 8, "#352350", sw=1.0, rx=1.5)
    for i in range(5):
        s.circle(10 + i * 11, 8, 2.2, "#5fffa0" if on else "#3a3450", sw=0.8)
    s.rect(8, 15, 30, 12, "#12324a" if on else "#1e1c26", sw=1.2, rx=1.5)
    if on:
        s.path("M12 24 L18 19 L23 22 L33 17", None, stroke="#5ff0ff", sw=1.4)
        s.poly([(31, 16), (35, 16.5), (33, 19.5)], "#5ff0ff", stroke=False)
    s.rect(42, 15, 16, 12, "#4b3278", sw=1.0, rx=1.5)
    hud_wrench = [(45, 24), (53, 18)]
    s.line(*hud_wrench[0], *hud_wrench[1], stroke="#e3b23c" if on else "#8a7a5a", sw=2.4)
    s.circle(54, 17.5, 2.6, "#e3b23c" if on else "#8a7a5a", sw=0.9)
    return s


def vest_machine(on):
    s = Svg(32, 32)
    box(s, 1, 1, 30, 30, ("#3e6b8e", "#2b4d68"), rx=2)
    s.rect(4, 4, 17, 24, "#1c2830" if not on else "#274a5e", sw=1.0, rx=1)
    for y in (8, 15, 22):
        s.rect(6, y - 2.5, 13, 5, "#4e5a48", sw=0.7, rx=1)
    s.rect(23, 5, 5, 6, "#5fffa0" if on else "#3a3a40", sw=0.8, rx=0.8)
    s.rect(23, 14, 5, 3, "#1c1a26", stroke=False)
    if on:
        s.rect(4, 4, 17, 24, "#8fe3f0", stroke=False, opacity=0.15)
    return s


def generator(on):
    s = Svg(32, 32)
    box(s, 2, 4, 28, 24, ("#d0a23a", "#a67c22"), rx=2.5)
    s.rect(5, 7, 13, 18, "#3b3f46", sw=1.0, rx=1.5)
    for y in (10, 14, 18, 22):
        s.line(6.5, y, 16.5, y, stroke="#6b7079", sw=1.0)
    s.circle(24, 11, 3.2, "#e0483c", sw=1.0)
    s.circle(24, 21, 2.4, "#5fffa0" if on else "#4a4450", sw=0.9)
    s.rect(21, 26.5, 6, 3, DARK[0], sw=0.8)
    if on:
        for x in (0.8, 31.2):
            s.path(f"M{x} 10 l{1 if x < 5 else -1} 3 l{-1 if x < 5 else 1} 3", None, stroke="#ffe14d", sw=1.0)
    return s


def fusebox(on):
    s = Svg(24, 16)
    box(s, 1, 1, 22, 14, ("#8e969e", "#646d75"), rx=1.5)
    s.rect(4, 3.5, 16, 9, "#3b3f46", sw=0.8)
    for i in range(4):
        s.rect(5.5 + i * 3.7, 5, 2.2, 6, "#e8c43a" if on else "#6b7079", sw=0.6)
    s.circle(21, 3.5, 1, "#5fffa0" if on else "#e0483c", stroke=False)
    return s


def laptop(on):
    s = Svg(24, 16)
    s.rect(2, 1, 20, 9, "#2e2c34", rx=1)
    s.rect(3.5, 2.3, 17, 6.5, "#3fa7ff" if on else "#1c1a26", stroke=False)
    if on:
        s.line(5, 4, 13, 4, stroke="#dff3fb", sw=0.8)
        s.line(5, 6, 10, 6, stroke="#dff3fb", sw=0.8)
    s.rect(1, 10, 22, 5.5, vtone(s, "#aab4bd", "#7d8892"), rx=1)
    s.rect(9, 13, 6, 1.5, "#7d8892", stroke=False)
    return s


def item(painter):
    """An item lying on the floor, 20×20 (the HUD icon's drawing, smaller)."""
    s = Svg(20, 20)
    k = 20 / 24
    s.group(f"scale({k:.3f})")
    painter(s)
    s.end()
    return s


def electric_door():
    s = Svg(32, 12)
    box(s, 0.75, 1.5, 30.5, 9, DARK, rx=1)
    for x in range(4, 30, 4):
        s.line(x, 2.5, x - 2, 9.5, stroke="#e8c43a", sw=1.4)
    s.rect(0.75, 1.5, 30.5, 9, None, rx=1)
    return s


def status_light(colour, size=8):
    s = Svg(size, size)
    s.circle(size / 2, size / 2, size / 2 - 0.8, colour, sw=1.0)
    s.circle(size / 2 - 1, size / 2 - 1, 0.8, "#ffffff", stroke=False, opacity=0.8)
    return s


def trapdoor(open_):
    s = Svg(32, 32)
    if open_:
        s.rect(2, 2, 28, 28, "#120f10", sw=1.5)
        for i, y in enumerate((7, 13, 19, 25)):
            s.rect(6, y, 20, 3, darken("#8d5a30", 0.15 * i), stroke=False)   # steps going down into the dark
        s.rect(2, 2, 28, 28, None, sw=1.5)
        return s
    box(s, 2, 2, 28, 28, ("#8d5a30", "#6e4424"), rx=1)
    for x in (9, 16, 23):
        detail(s, f"M{x} 2 L{x} 30", colour="#5a3820", sw=0.9)
    s.rect(6, 13, 20, 6, None, stroke="#6b7079", sw=1.6)
    s.circle(16, 16, 2, "#aab4bd", sw=0.9)
    s.rect(15.2, 16, 1.6, 2.4, OUTLINE, stroke=False)
    return s


def stairs(up):
    """A stairs end, 32×32: steps lighter toward the upper floor, with an arrow."""
    s = Svg(32, 32)
    for i in range(6):
        t = i / 5 if up else 1 - i / 5
        c = lighten("#7a6a5a", 0.35 * (1 - t)) if up else darken("#7a6a5a", 0.5 * t)
        s.rect(1, 1 + i * 5, 30, 5, c, stroke=False)
        s.line(1, 1 + i * 5, 31, 1 + i * 5, stroke="#3b3026", sw=0.8)
    s.rect(1, 1, 30, 30, None, sw=1.5)
    arrow = [(16, 8), (22, 15), (18.5, 15), (18.5, 24), (13.5, 24), (13.5, 15), (10, 15)]
    if not up:
        arrow = [(x, 32 - y) for x, y in arrow]
    s.poly(arrow, "#ffffff", sw=1.0, opacity=0.85)
    return s


def teleporter(state):
    s = Svg(40, 40)
    ball(s, 20, 20, 18, ("#aab4bd", "#7d8892"))
    ring = {"on": "#5ff0ff", "off": "#3b4a55", "broken": "#3b4a55"}[state]
    s.circle(20, 20, 12.5, "#1c2830", stroke=ring, sw=2.4)
    if state == "on":
        s.circle(20, 20, 9, "#5ff0ff", stroke=False, opacity=0.35)
        spark(s, 20, 20, 6, "#ffffff")
    for a in range(3):
        ang = a * 2 * math.pi / 3 - math.pi / 2
        s.circle(20 + 15.5 * math.cos(ang), 20 + 15.5 * math.sin(ang), 1.6, ring if state == "on" else "#5a5d66",
                 stroke=False)
    if state == "broken":
        detail(s, "M12 10 l5 6 l-2 4 l6 5 M27 12 l-3 5", colour="#e0483c", sw=1.2)
        spark(s, 28, 27, 3, "#ffe14d")
    return s


def elevator_door():
    s = Svg(32, 12)
    box(s, 0.75, 1.5, 15.25, 9, STEEL, rx=0.8)
    box(s, 16, 1.5, 15.25, 9, STEEL, rx=0.8)
    s.line(16, 1.5, 16, 10.5, sw=1.2)
    return s


def lamp(on, size=16):
    s = Svg(size, size)
    c = size / 2
    if on:
        s.circle(c, c, c - 0.5, "#fff3a0", stroke=False, opacity=0.4)
    s.rect(c - 5, c - 5, 10, 10, "#4a4f57", rx=2)
    s.circle(c, c, 3.4, "#fff6c2" if on else "#5a5d66", sw=1.0)
    return s


def blackboard():
    s = Svg(64, 16)
    s.rect(1, 1, 62, 14, "#8d5a30", rx=1)
    s.rect(3, 3, 58, 9, "#264d3a", sw=1.0)
    detail(s, "M6 6 l4 0 M12 6 l2 3 l2 -3 M20 8 q3 -3 6 0 M32 5 l0 5 M36 7 l6 0 M46 5 l5 5 M51 5 l-5 5",
           colour="#e8efe6", sw=0.8)
    s.rect(24, 12, 16, 2.5, "#d9d4c8", sw=0.8)
    return s


def sign():
    """A sign on the wall that carries two code digits (the game writes them)."""
    s = Svg(24, 16)
    box(s, 1, 1, 22, 14, ("#e8dcbc", "#c9b98f"), rx=1.5)
    s.rect(3.5, 3.5, 17, 9, None, stroke="#b0a078", sw=0.8, rx=1)
    s.circle(3, 3, 0.7, "#6b7079", stroke=False)
    s.circle(21, 3, 0.7, "#6b7079", stroke=False)
    return s


def drawer(state):
    """A dresser drawer seen from the front (minigame panel), 96×48."""
    s = Svg(96, 48)
    wood = P.HOUSE["wood"]
    if state == "closed":
        box(s, 2, 2, 92, 44, wood, rx=3)
        s.rect(8, 8, 80, 32, None, stroke=wood[1], sw=1.5, rx=2)
        ball(s, 48, 24, 4.5, ("#e6c25a", "#b58f2e"))
        return s
    s.rect(2, 2, 92, 44, "#3a2616", rx=3)
    s.rect(8, 6, 80, 34, vtone(s, "#7a4b26", "#5a3820"), rx=2)
    if state == "openWithKey":
        s.group("translate(30 14) scale(1.5)")
        hud.key_shape(s)
        s.end()
        spark(s, 70, 14, 4, "#fff6d0")
    else:
        s.path("M20 30 q10 -6 20 0 M55 26 l10 4", None, stroke="#9a7a5a", sw=1.2)
    box(s, 2, 38, 92, 8, wood, rx=2)
    ball(s, 48, 42, 3, ("#e6c25a", "#b58f2e"))
    return s


def floor_button(down):
    s = Svg(24, 24)
    box(s, 1, 1, 22, 22, ("#6b7079", "#4a4f57"), rx=2)
    if down:
        s.rect(5, 5, 14, 14, vtone(s, "#8a2a2a", "#6a1f1f"), rx=2)
    else:
        box(s, 4, 4, 16, 16, ("#e0483c", "#a92c25"), rx=2.5)
        s.rect(6, 6, 6, 2, "#ff9a8a", stroke=False)
    return s


def arcade():
    s = Svg(32, 32)
    box(s, 2, 2, 28, 28, ("#3a2e6b", "#271f4b"), rx=2)
    s.rect(5, 4, 22, 13, "#0d1a24", sw=1.0, rx=1)
    s.circle(12, 10, 2.4, "#ffd23f", stroke=False)
    s.rect(18, 7, 3, 9, "#4ccf6a", stroke=False)
    s.rect(5, 20, 22, 8, "#1c1a26", sw=1.0, rx=1)
    s.circle(11, 24, 2.2, "#e0483c", sw=0.8)
    s.circle(20, 24, 1.6, "#3fa7ff", sw=0.8)
    s.circle(24, 24, 1.6, "#ffd23f", sw=0.8)
    return s


def flappy(state):
    """The flappy minigame's hero: a round Grubble with wings, side view, 32×24."""
    s = Svg(32, 24)
    body = P.GRUBBLE["normal"]["body"] if state != "dead" else ("#9aa38a", "#707a62")
    oval(s, 15, 13, 11, 9, body)
    wing_y = {"idle": 14, "jump": 8, "dead": 15}[state]
    s.path(f"M8 13 Q3 {wing_y - 4} 2 {wing_y} Q6 {wing_y + 4} 11 15 Z", tone(s, "#dcf5a8", "#a6dc72"), sw=1.2)
    s.poly([(25, 12), (31, 14), (25, 16)], "#f5902e", sw=1.0)
    if state == "dead":
        s.line(18, 7, 22, 11, sw=1.3)
        s.line(18, 11, 22, 7, sw=1.3)
    else:
        s.circle(20, 9, 3, P.EYE_WHITE, sw=1.0)
        s.circle(21, 9, 1.3, OUTLINE, stroke=False)
    return s


def flappy_pipe():
    s = Svg(32, 96)
    s.rect(4, 8, 24, 87, htone(s, "#4ccf6a", "#2f9a48"), rx=1)
    s.rect(1, 1, 30, 10, htone(s, "#5fe07a", "#2f9a48"), rx=1.5)
    s.line(9, 12, 9, 92, stroke="#a6f2b8", sw=1.6)
    return s


def speech_bubble():
    s = Svg(32, 24)
    s.path("M6 2 L26 2 Q30 2 30 6 L30 14 Q30 18 26 18 L14 18 L8 23 L9 18 L6 18 Q2 18 2 14 L2 6 Q2 2 6 2 Z",
           "#ffffff")
    for x in (10, 16, 22):
        s.circle(x, 10, 1.8, OUTLINE, stroke=False)
    return s


def bob():
    """Bob from next door: balding, grey hair ring, green cardigan."""
    s = Svg(32, 32)
    player._body(s, hoodie=("#6f8f5a", "#537043"), hair=("#bdbab5", "#9a968f"))
    s.ellipse(16, 15, 4.5, 3.5, "#f2c29b", stroke=False)    # the bald patch
    for dx, dy in player.EYE_OFFSETS:
        s.group(f"translate({16 + dx - 3} {16 + dy - 3})")
        s.include(player.eye(False))
        s.end()
    s.path("M10 9.5 L14.5 9.5 M17.5 9.5 L22 9.5", None, stroke="#1c1a26", sw=0.9)   # glasses
    s.circle(12.5, 10.5, 2.6, None, stroke="#1c1a26", sw=0.8)
    s.circle(19.5, 10.5, 2.6, None, stroke="#1c1a26", sw=0.8)
    return s


def exit_block():
    """Barricade that closes a boss arena, 32×32."""
    s = Svg(32, 32)
    for y, a in ((8, -12), (16, 10), (24, -8)):
        s.group(f"rotate({a} 16 {y})")
        s.rect(1, y - 3, 30, 6, vtone(s, *P.HOUSE["wood"]), rx=1)
        s.circle(4, y, 0.8, "#5a5d66", stroke=False)
        s.circle(28, y, 0.8, "#5a5d66", stroke=False)
        s.end()
    return s


def book():
    s = Svg(16, 48)
    s.rect(2, 1, 12, 46, htone(s, "#c0463c", "#8e2a24"), rx=1.5)
    s.rect(2, 8, 12, 3, "#e3b23c", stroke=False)
    s.rect(2, 37, 12, 3, "#e3b23c", stroke=False)
    s.rect(2, 1, 12, 46, None, rx=1.5)
    return s


def ui_arrow():
    """Up arrow button for code wheels (flip for down), 32×32."""
    s = Svg(32, 32)
    s.rect(1.5, 1.5, 29, 29, "#2e2c34", rx=6)
    s.poly([(16, 7), (26, 21), (6, 21)], "#ffffff", sw=1.2)
    return s


def dot(on):
    s = Svg(16, 16)
    s.circle(8, 8, 6, "#5fffa0" if on else "#3a3450", sw=1.5)
    if on:
        s.circle(6.5, 6.5, 1.5, "#ffffff", stroke=False, opacity=0.7)
    return s


def build(w):
    f = "map/common"
    w.save(f, "key", key())
    w.save(f, "blueprint", blueprint())
    w.save(f, "weaponbox_closed", weapon_box(False))
    w.save(f, "weaponbox_open", weapon_box(True))
    w.save(f, "randombox_closed", random_box(False))
    w.save(f, "randombox_open", random_box(True))
    w.save(f, "crate_closed", crate(False))
    w.save(f, "crate_open", crate(True))
    w.save(f, "upagrade_off", upagrade(False))
    w.save(f, "upagrade_on", upagrade(True))
    w.save(f, "vestmachine_off", vest_machine(False))
    w.save(f, "vestmachine_on", vest_machine(True))
    w.save(f, "generator_off", generator(False))
    w.save(f, "generator_on", generator(True))
    w.save(f, "fusebox_off", fusebox(False))
    w.save(f, "fusebox_on", fusebox(True))
    w.save(f, "laptop_off", laptop(False))
    w.save(f, "laptop_on", laptop(True))
    w.save(f, "gascan_item", item(hud.gas_can))
    w.save(f, "flashlight_item", item(hud.flashlight))
    w.save(f, "screwdriver_item", item(hud.screwdriver))
    w.save(f, "fuse_item", item(hud.fuse))
    w.save(f, "electric_door", electric_door())
    w.save(f, "light_green", status_light("#4ccf6a"))
    w.save(f, "light_red", status_light("#e04848"))
    w.save(f, "light_off", status_light("#4a4f57"))
    w.save(f, "trapdoor_closed", trapdoor(False))
    w.save(f, "trapdoor_open", trapdoor(True))
    w.save(f, "stairs_up", stairs(True))
    w.save(f, "stairs_down", stairs(False))
    for state in ("on", "off", "broken"):
        w.save(f, f"teleporter_{state}", teleporter(state))
    w.save(f, "elevator_door", elevator_door())
    w.save(f, "lamp_on", lamp(True))
    w.save(f, "lamp_off", lamp(False))
    w.save(f, "blackboard", blackboard())
    w.save(f, "code_sign", sign())
    for state in ("closed", "opened", "openWithKey"):
        w.save(f, f"drawer_{state}", drawer(state))
    w.save(f, "floor_button_up", floor_button(False))
    w.save(f, "floor_button_down", floor_button(True))
    w.save(f, "arcade_cabinet", arcade())
    w.save(f, "flappyPlayer", flappy("idle"))
    w.save(f, "flappyPlayerJump", flappy("jump"))
    w.save(f, "flappyPlayerDead", flappy("dead"))
    w.save(f, "flappy_pipe", flappy_pipe())
    w.save(f, "speech_bubble", speech_bubble())
    w.save(f, "bob", bob())
    w.save(f, "boss_exit_block", exit_block())
    w.save(f, "book", book())
    w.save(f, "ui_arrow", ui_arrow())
    w.save(f, "upgrade_dot_on", dot(True))
    w.save(f, "upgrade_dot_off", dot(False))
