"""Lab, Plane and Casino: floor and wall tiles, doors, cracked walls, props."""

import math
import random

import palette as P
import house
from shapes import ball, box, detail, htone, seamless_texture, tone, vtone
from svg import Svg, OUTLINE

L, PL, C = P.LAB, P.PLANE, P.CASINO


# ---------------------------------------------------------------- shared tile makers
def wall_top(colours, seed, contrast=1.0):
    """The top of a solid wall: an even grain that tiles without bands (see house.wall_top)."""
    s = Svg(32, 32)
    seamless_texture(s, colours[0], seed=seed, contrast=contrast)
    return s


def wall_face(colours, top, face, trim, stripes=None):
    s = Svg(32, 32)
    s.rect(0, 0, 32, 12, colours[0], stroke=False)
    s.rect(0, 0, 32, 2.5, top, stroke=False)
    s.rect(0, 12, 32, 16, face[0], stroke=False)
    if stripes:
        stripes(s)
    s.rect(0, 24, 32, 4, face[1], stroke=False, opacity=0.6)
    s.rect(0, 28, 32, 4, trim, stroke=False)
    s.line(0, 12, 32, 12, stroke=OUTLINE, sw=1.0)
    return s


def cracked(base):
    detail(base, "M16 2 l-3 7 l4 4 l-5 6 l3 5 l-2 6", sw=1.4)
    detail(base, "M13 9 l-6 -2 M17 13 l7 -1 l3 3 M12 19 l-6 3 M15 24 l6 2", sw=1.0)
    base.poly([(14, 12), (18, 14), (15, 17)], "#141018", stroke=False)
    return base


# ---------------------------------------------------------------- Lab
def lab_floor_tile():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, L["floor"][0], stroke=False)
    for x, y in [(16, 0), (0, 16)]:
        s.rect(x, y, 16, 16, L["floor"][1], stroke=False)
    for v in (0.5, 16):
        s.line(v, 0, v, 32, stroke=L["grout"], sw=1.0)
        s.line(0, v, 32, v, stroke=L["grout"], sw=1.0)
    s.line(3, 3, 7, 3, stroke="#ffffff", sw=0.8, opacity=0.6)
    return s


def lab_floor_grate():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, "#3b4654", stroke=False)
    for x in range(2, 32, 4):
        s.rect(x, 1, 2, 30, L["metal"][0], stroke=False)
    s.rect(0, 0, 32, 1.5, L["metal"][1], stroke=False)
    s.rect(0, 30.5, 32, 1.5, L["metal"][1], stroke=False)
    return s


def lab_floor_hazard():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, L["hazard"], stroke=False)
    for x in (-24, -8, 8, 24):
        s.poly([(x, 32), (x + 8, 32), (x + 40, 0), (x + 32, 0)], "#2a2a30", stroke=False)
    return s


def lab_floor_dark():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, L["floor2"][0], stroke=False)
    s.line(0.5, 0, 0.5, 32, stroke=L["floor2"][1], sw=1.0)
    s.line(0, 0.5, 32, 0.5, stroke=L["floor2"][1], sw=1.0)
    for x, y in [(4, 4), (28, 4), (4, 28), (28, 28)]:
        s.circle(x, y, 0.8, L["floor2"][1], stroke=False)
    return s


def lab_wall_panel():
    def stripes(s):
        s.rect(0, 17, 32, 3, L["accent"], stroke=False, opacity=0.8)
        s.line(16, 12, 16, 28, stroke=L["panel"][1], sw=1.0)
    return wall_face(L["wall"], L["wall_top"], L["panel"], "#5f7389", stripes)


def lab_wall_binary(on):
    """A wall tile of the lamp and ten-bit codes: unlit, or lit (the game's wallSpriteOn)."""
    s = wall_top(L["wall"], 31)
    s.rect(7, 7, 18, 18, "#1c2830", sw=1.2, rx=2)
    if on:
        s.rect(9, 9, 14, 14, "#5ff0ff", stroke=False, rx=1.5)
        s.rect(10.5, 10.5, 5, 3, "#ffffff", stroke=False, opacity=0.7)
    else:
        s.rect(9, 9, 14, 14, "#2a3a46", stroke=False, rx=1.5)
    return s


def lab_wall_window():
    s = wall_top(L["wall"], 31)
    s.rect(3, 9, 26, 14, L["glass"], sw=1.2, opacity=0.9)
    s.line(6, 20, 12, 11, stroke="#ffffff", sw=1.0, opacity=0.8)
    return s


def lab_desk():
    s = Svg(64, 32)
    box(s, 1, 1, 62, 30, L["panel"], rx=1.5)
    for x in (6, 36):
        s.rect(x, 3, 20, 9, "#2e2c34", rx=1)
        s.rect(x + 1.5, 4.3, 17, 6.4, L["screen"], stroke=False)
        s.line(x + 3, 6.5, x + 12, 6.5, stroke=L["accent"], sw=0.8)
        s.rect(x + 3, 16, 14, 5, "#3b3f46", sw=0.8, rx=0.8)
    s.rect(28, 22, 8, 6, "#ffffff", sw=0.8)
    return s


def lab_server():
    s = Svg(32, 32)
    box(s, 1, 1, 30, 30, ("#2e3440", "#1f242c"), rx=1.5)
    for y in (5, 11, 17, 23):
        s.rect(4, y, 24, 4, "#3b4250", sw=0.8)
        s.circle(24, y + 2, 0.9, L["green"], stroke=False)
        s.circle(21, y + 2, 0.9, L["accent"], stroke=False)
    return s


def lab_tank():
    s = Svg(32, 32)
    ball(s, 16, 16, 14.5, L["metal"])
    s.circle(16, 16, 11, "#4fd6b0", sw=1.2, opacity=0.85)
    s.group("translate(9 8) scale(0.45)")
    s.ellipse(16, 18, 10, 12, "#7dc24b", sw=2.5, opacity=0.8)   # something floats in it
    s.end()
    s.circle(11, 11, 2, "#ffffff", stroke=False, opacity=0.7)
    s.circle(20, 21, 1.2, "#ffffff", stroke=False, opacity=0.7)
    return s


def lab_bench():
    s = Svg(64, 32)
    box(s, 1, 1, 62, 30, ("#e8ecef", "#c3ccd3"), rx=1.5)
    for x, c in [(10, "#4fd6b0"), (20, "#e0483c"), (30, "#ffd23f")]:
        s.circle(x, 12, 4, "#dff3fb", sw=1.0)
        s.circle(x, 12, 2.5, c, stroke=False)
    s.rect(40, 6, 18, 12, "#ffffff", sw=0.8)
    detail(s, "M42 9 L55 9 M42 12 L52 12 M42 15 L54 15", colour="#8797a4", sw=0.7)
    s.rect(6, 21, 24, 6, L["metal"][0], sw=0.9, rx=1)
    return s


def lab_crate():
    s = Svg(32, 32)
    box(s, 2, 2, 28, 28, L["metal"], rx=2)
    s.rect(5, 5, 22, 22, None, stroke=L["metal"][1], sw=1.2, rx=1)
    s.poly([(16, 9), (23, 21), (9, 21)], L["hazard"], sw=1.0)
    s.rect(15.3, 12.5, 1.4, 4.5, OUTLINE, stroke=False)
    return s


def pillar(colours, trim=None):
    s = Svg(32, 32)
    ball(s, 16, 16, 14.5, colours)
    s.circle(16, 16, 10, None, stroke=trim or colours[1], sw=1.5)
    return s


def lab_chair():
    """Office chair facing up: seat with the backrest behind it (bottom), 16×16."""
    s = Svg(16, 16)
    ball(s, 8, 7, 5.5, ("#7d91a8", "#5f7389"))
    s.rect(2.5, 11, 11, 3.5, htone(s, "#5f7389", "#45566a"), rx=1.5)
    return s


# ---------------------------------------------------------------- Plane
def plane_carpet():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, PL["carpet"][0], stroke=False)
    for x, y in [(8, 8), (24, 24), (24, 8), (8, 24)]:
        s.circle(x, y, 2.2, PL["carpet_motif"], stroke=False)
        s.circle(x, y, 0.9, PL["carpet"][1], stroke=False)
    return s


def plane_aisle():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, PL["aisle"][0], stroke=False)
    s.rect(0, 0, 3, 32, PL["aisle"][1], stroke=False)
    s.rect(29, 0, 3, 32, PL["aisle"][1], stroke=False)
    for y in (8, 24):
        s.circle(16, y, 1.2, "#ffffff", stroke=False, opacity=0.7)   # floor guide lights
    return s


def plane_floor_metal():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, PL["floor"][0], stroke=False)
    for i in range(4):
        for j in range(4):
            x, y = i * 8 + 4, j * 8 + 4
            s.path(f"M{x - 2} {y - 1} l4 2 M{x - 2} {y + 1} l4 -2" if (i + j) % 2 else f"M{x - 1} {y - 2} l2 4",
                   None, stroke=PL["floor"][1], sw=1.0)
    s.line(0.5, 0, 0.5, 32, stroke=PL["floor"][1], sw=1.0)
    s.line(0, 0.5, 32, 0.5, stroke=PL["floor"][1], sw=1.0)
    return s


def plane_wall_window():
    s = wall_face(PL["wall"], PL["wall_top"], (PL["wall"][0], PL["wall"][1]), "#aeb4bc")
    s.rect(9, 13.5, 14, 11, PL["window"], sw=1.2, rx=5)
    s.line(12, 21, 16, 15.5, stroke="#ffffff", sw=1.0, opacity=0.8)
    return s


def plane_wall_panel():
    def stripes(s):
        s.rect(0, 20, 32, 2, PL["accent"], stroke=False, opacity=0.7)
    return wall_face(PL["wall"], PL["wall_top"], (PL["wall"][0], PL["wall"][1]), "#aeb4bc", stripes)


def plane_seat(w=16):
    """One seat facing up (toward the cockpit), 16×16."""
    s = Svg(w, 16)
    box(s, 1, 4, w - 2, 11, PL["seat"], rx=2.5)
    s.rect(2.5, 1, w - 5, 4.5, PL["headrest"], sw=1.2, rx=1.5)
    return s


def plane_seat_row():
    """Three seats with armrests, 48×16."""
    s = Svg(48, 16)
    for i in range(3):
        x = i * 16
        box(s, x + 1.5, 4, 13, 11, PL["seat"], rx=2.5)
        s.rect(x + 3, 1, 10, 4.5, PL["headrest"], sw=1.2, rx=1.5)
    for x in (1, 16, 32, 47):
        s.rect(x - 1, 6, 2, 9, "#6b7079", sw=0.8, rx=0.8)
    return s


def plane_galley():
    s = Svg(32, 32)
    box(s, 1, 1, 30, 30, PL["galley"], rx=1)
    for x in (4, 17):
        s.rect(x, 4, 11, 11, PL["metal"][0], sw=1.0, rx=1)
        s.circle(x + 5.5, 9.5, 1.4, "#5a5d66", stroke=False)
    s.rect(4, 18, 24, 10, "#e8e8e4", sw=1.0, rx=1)
    s.circle(10, 23, 3, "#d9c8a0", sw=0.8)
    return s


def plane_trolley():
    s = Svg(16, 24)
    box(s, 1, 1, 14, 22, PL["metal"], rx=1.5)
    s.rect(3, 3, 10, 2, "#e05a3a", stroke=False)
    s.rect(3, 19, 10, 2, "#e05a3a", stroke=False)
    return s


def plane_cockpit():
    s = Svg(64, 32)
    s.path("M1 31 L1 12 Q6 1 32 1 Q58 1 63 12 L63 31 Z", vtone(s, "#3b4250", "#2a303a"))
    s.path("M8 12 Q14 5 32 5 Q50 5 56 12 Z", PL["window"], sw=1.2)
    for i in range(8):
        s.circle(12 + i * 5.7, 17, 1.6, ["#4ccf6a", "#ffd23f", "#e04848", "#36c6e0"][i % 4], sw=0.6)
    s.rect(16, 21, 32, 8, "#1c2830", sw=1.0, rx=1)
    s.line(20, 25, 30, 25, stroke="#4ccf6a", sw=1.0)
    s.line(34, 25, 44, 23, stroke="#36c6e0", sw=1.0)
    return s


def plane_cargo():
    s = Svg(32, 32)
    box(s, 2, 2, 28, 28, ("#8a7a5a", "#6a5c40"), rx=1.5)
    s.path("M2 11 L30 11 M2 21 L30 21 M11 2 L11 30 M21 2 L21 30", None, stroke="#4a4030", sw=1.4)
    return s


def plane_luggage():
    s = Svg(24, 16)
    box(s, 1, 3, 22, 12, ("#c0463c", "#8e2a24"), rx=2.5)
    s.rect(8, 0.8, 8, 3, None, sw=1.2, rx=1)
    s.line(4, 3, 4, 15, stroke="#8e2a24", sw=1.0)
    s.line(20, 3, 20, 15, stroke="#8e2a24", sw=1.0)
    return s


def plane_cloud(seed):
    """A cloud seen from above for the sky under the plane, 96×48."""
    s = Svg(96, 48)
    rnd = random.Random(seed)
    puffs = [(rnd.uniform(18, 78), rnd.uniform(18, 30), rnd.uniform(10, 17)) for _ in range(6)]
    for x, y, r in puffs:
        s.circle(x + 2, y + 3, r, "#c9d8e6", stroke=False)
    for x, y, r in puffs:
        s.circle(x, y, r, "#ffffff", stroke=False)
    return s


def plane_ground():
    """Fields far below the plane, 64×64, tiles seamlessly."""
    s = Svg(64, 64)
    fields = ["#7fa65a", "#a8b86a", "#6f9450", "#c9b878"]
    for i in range(2):
        for j in range(2):
            s.rect(i * 32, j * 32, 32, 32, fields[(i + 2 * j) % 4], stroke=False)
    s.path("M0 44 Q20 40 34 46 T64 44", None, stroke="#5a8fc8", sw=2.5)
    s.line(32, 0, 32, 64, stroke="#d9cfb0", sw=1.5)
    for x, y in [(10, 10), (48, 18), (40, 54)]:
        s.circle(x, y, 3, "#4f7a3a", stroke=False)
    return s


# ---------------------------------------------------------------- Casino
def casino_carpet():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, C["carpet"][0], stroke=False)
    for cx, cy in [(0, 0), (32, 0), (0, 32), (32, 32), (16, 16)]:
        s.circle(cx, cy, 6, None, stroke=C["carpet_motif"], sw=1.2)
        s.circle(cx, cy, 2, C["carpet_motif"], stroke=False)
    for cx, cy in [(16, 0), (0, 16), (32, 16), (16, 32)]:
        s.poly([(cx, cy - 3), (cx + 3, cy), (cx, cy + 3), (cx - 3, cy)], C["carpet"][1], stroke=False)
    return s


def casino_marble():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, C["marble"][0], stroke=False)
    s.path("M0 8 Q8 6 14 12 T32 14 M6 32 Q10 22 20 24 T32 20", None, stroke=C["marble_vein"], sw=1.0)
    s.path("M0 24 Q4 20 10 21", None, stroke=C["gold"][0], sw=0.6, opacity=0.6)
    return s


def casino_wood():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, C["wood"][0], stroke=False)
    for row, x in enumerate((10, 26, 4, 18)):
        y = row * 8
        s.line(0, y + 0.5, 32, y + 0.5, stroke=C["wood"][1], sw=1.0)
        s.line(x, y, x, y + 8, stroke=C["wood"][1], sw=1.0)
    return s


def casino_wall_gold():
    def stripes(s):
        for x in (4, 20):
            s.rect(x, 14, 8, 10, None, stroke=C["gold"][0], sw=1.0)
    return wall_face(C["wall"], C["wall_top"], C["wall"], C["gold"][0], stripes)


def slot_machine(light):
    s = Svg(32, 32)
    box(s, 2, 1, 28, 30, ("#c0463c", "#8e2a24"), rx=3)
    s.rect(5, 4, 22, 10, "#f5f0e6", sw=1.0, rx=1)
    for i, c in enumerate(("#e0483c", "#e3b23c", "#4ccf6a")):
        s.circle(9 + i * 7, 9, 2.2, c, sw=0.6)
    s.rect(7, 17, 18, 5, C["gold"][0], sw=0.9, rx=1)
    s.rect(10, 25, 12, 3, "#1c1a26", stroke=False, rx=1)
    if light:
        for x in (4, 28):
            s.circle(x, 3, 1.8, "#fff3a0", sw=0.6)
    return s


def roulette():
    s = Svg(64, 64)
    box(s, 1, 1, 62, 62, C["felt"], rx=6)
    ball(s, 32, 32, 24, C["wood"])
    for i in range(18):
        a1, a2 = i * math.pi / 9, (i + 1) * math.pi / 9
        c = "#c0202e" if i % 2 else "#242028"
        s.path(f"M32 32 L{32 + 19 * math.cos(a1):.2f} {32 + 19 * math.sin(a1):.2f} "
               f"A19 19 0 0 1 {32 + 19 * math.cos(a2):.2f} {32 + 19 * math.sin(a2):.2f} Z", c, stroke=False)
    s.circle(32, 32, 19, None, sw=1.0)
    ball(s, 32, 32, 9, C["gold"])
    s.circle(32, 32, 3, "#f5f0e6", sw=0.8)
    s.circle(46, 24, 1.8, "#ffffff", sw=0.6)
    return s


def card_table():
    s = Svg(64, 48)
    s.path("M6 2 L58 2 Q62 2 62 8 L62 26 Q62 46 32 46 Q2 46 2 26 L2 8 Q2 2 6 2 Z", vtone(s, *C["wood"]))
    s.path("M8 6 L56 6 L56 25 Q56 41 32 41 Q8 41 8 25 Z", tone(s, C["felt"][0], C["felt"][1]), sw=1.0)
    for x, a in [(24, -10), (32, 0), (40, 10)]:
        s.group(f"rotate({a} {x} 24)")
        s.rect(x - 3.5, 19, 7, 10, "#f5f0e6", sw=0.8, rx=1)
        s.circle(x, 24, 1.3, "#c0202e", stroke=False)
        s.end()
    for x, c in [(16, "#c0202e"), (48, "#3f6fb0")]:
        s.circle(x, 14, 3, c, sw=0.8)
        s.circle(x, 14, 1.6, None, stroke="#f5f0e6", sw=0.7)
    return s


def casino_bar():
    s = Svg(64, 32)
    box(s, 1, 8, 62, 23, C["wood"], rx=2)
    s.rect(1, 8, 62, 4, C["gold"][0], sw=1.0)
    for i, x in enumerate((8, 16, 24, 40, 48)):
        s.rect(x, 1, 4, 8, ["#3f8f5a", "#8a4f2a", "#c9d0d6"][i % 3], sw=0.8, rx=1.5)
    ball(s, 32, 20, 3.5, ("#dff3fb", "#a9c9d9"))
    return s


def stool():
    s = Svg(16, 16)
    ball(s, 8, 8, 6.5, ("#c0202e", "#8e1424"))
    s.circle(8, 8, 4, None, stroke=C["gold"][0], sw=1.0)
    return s


def sofa(colours):
    s2 = Svg(64, 32)
    c = colours
    box(s2, 1, 1, 62, 12, c, rx=4)
    box(s2, 1, 4, 9, 27, c, rx=4)
    box(s2, 54, 4, 9, 27, c, rx=4)
    box(s2, 10, 12, 44, 18, c, rx=2.5)
    for x in (21, 32, 43):
        s2.circle(x, 7, 0.9, C["gold"][0], stroke=False)
    return s2


def chip_stack():
    s = Svg(16, 16)
    for dx, dy, c in [(-2.5, 1.5, "#c0202e"), (2.5, 1.5, "#3f6fb0"), (0, -2.5, "#242028")]:
        s.circle(8 + dx, 8 + dy, 4.5, c, sw=1.0)
        s.circle(8 + dx, 8 + dy, 2.6, None, stroke="#f5f0e6", sw=0.8)
    return s


def casino_plant():
    g = Svg(24, 24)
    ball(g, 12, 12, 7, C["gold"])
    g.circle(12, 12, 5, "#3a2616", stroke=False)
    for dx, dy in [(0, -8), (7, -3), (5, 6), (-5, 6), (-7, -3)]:
        g.path(f"M12 12 Q{12 + dx * 0.3 - dy * 0.3:.1f} {12 + dy * 0.3 + dx * 0.3:.1f} {12 + dx:.1f} {12 + dy:.1f} "
               f"Q{12 + dx * 0.7 + dy * 0.25:.1f} {12 + dy * 0.7 - dx * 0.25:.1f} 12 12 Z",
               tone(g, "#2f8a4a", "#1f6a36"), sw=1.0)
    return g


def hotel_bed():
    return house.bed()


def door_set(w, prefix, colours):
    w.save(f"map/{prefix}", f"{prefix}_door_closed", house.door("closed", wood=colours))
    w.save(f"map/{prefix}", f"{prefix}_door_open", house.door("open", wood=colours))
    w.save(f"map/{prefix}", f"{prefix}_door_key", house.door("key", wood=colours))
    w.save(f"map/{prefix}", f"{prefix}_door_codelock", house.door("codelock", wood=colours))


class Lab:
    TILES = [("lab_floor_tile", False), ("lab_floor_dark", False), ("lab_floor_grate", False),
             ("lab_floor_hazard", False), ("lab_wall", True), ("lab_wall_panel", True), ("lab_wall_window", True),
             ("lab_wall_binary_off", True), ("lab_wall_binary_on", True)]
    PROPS = [("lab_desk", True), ("lab_server", True), ("lab_tank", True), ("lab_bench", True),
             ("lab_crate", True), ("lab_pillar", True), ("lab_chair", False)]


class Plane:
    TILES = [("plane_floor_carpet", False), ("plane_floor_aisle", False), ("plane_floor_metal", False),
             ("plane_wall", True), ("plane_wall_window", True), ("plane_wall_panel", True)]
    PROPS = [("plane_seat", True), ("plane_seat_row", True), ("plane_galley", True), ("plane_trolley", True),
             ("plane_cockpit", True), ("plane_cargo", True), ("plane_luggage", False)]


class Casino:
    TILES = [("casino_floor_carpet", False), ("casino_floor_marble", False), ("casino_floor_wood", False),
             ("casino_wall", True), ("casino_wall_gold", True)]
    PROPS = [("casino_slot_machine", True), ("casino_slot_machine_lit", True), ("casino_roulette", True),
             ("casino_card_table", True), ("casino_bar", True), ("casino_stool", False), ("casino_sofa", True),
             ("casino_chip_stack", False), ("casino_plant", True), ("casino_pillar", True), ("casino_bed", True)]


def build(w):
    t = "tiles"
    w.save(t, "lab_floor_tile", lab_floor_tile())
    w.save(t, "lab_floor_dark", lab_floor_dark())
    w.save(t, "lab_floor_grate", lab_floor_grate())
    w.save(t, "lab_floor_hazard", lab_floor_hazard())
    w.save(t, "lab_wall", wall_top(L["wall"], 31))
    w.save(t, "lab_wall_panel", lab_wall_panel())
    w.save(t, "lab_wall_window", lab_wall_window())
    w.save(t, "lab_wall_binary_off", lab_wall_binary(False))
    w.save(t, "lab_wall_binary_on", lab_wall_binary(True))
    door_set(w, "lab", L["metal"])
    w.save("map/lab", "lab_wall_cracked", cracked(wall_top(L["wall"], 31)))
    for name, fn in [("desk", lab_desk), ("server", lab_server), ("tank", lab_tank), ("bench", lab_bench),
                     ("crate", lab_crate), ("chair", lab_chair)]:
        w.save("map/lab", f"lab_{name}", fn())
    w.save("map/lab", "lab_pillar", pillar(L["metal"], L["accent"]))

    w.save(t, "plane_floor_carpet", plane_carpet())
    w.save(t, "plane_floor_aisle", plane_aisle())
    w.save(t, "plane_floor_metal", plane_floor_metal())
    w.save(t, "plane_wall", wall_top(PL["wall"], 41, contrast=0.5))
    w.save(t, "plane_wall_window", plane_wall_window())
    w.save(t, "plane_wall_panel", plane_wall_panel())
    door_set(w, "plane", PL["galley"])
    w.save("map/plane", "plane_wall_cracked", cracked(wall_top(PL["wall"], 41, contrast=0.5)))
    for name, fn in [("seat", plane_seat), ("seat_row", plane_seat_row), ("galley", plane_galley),
                     ("trolley", plane_trolley), ("cockpit", plane_cockpit), ("cargo", plane_cargo),
                     ("luggage", plane_luggage), ("ground", plane_ground)]:
        w.save("map/plane", f"plane_{name}", fn())
    for i in (1, 2, 3):
        w.save("map/plane", f"plane_cloud_{i}", plane_cloud(i))

    w.save(t, "casino_floor_carpet", casino_carpet())
    w.save(t, "casino_floor_marble", casino_marble())
    w.save(t, "casino_floor_wood", casino_wood())
    w.save(t, "casino_wall", wall_top(C["wall"], 51))
    w.save(t, "casino_wall_gold", casino_wall_gold())
    door_set(w, "casino", C["wood"])
    w.save("map/casino", "casino_wall_cracked", cracked(wall_top(C["wall"], 51)))
    w.save("map/casino", "casino_slot_machine", slot_machine(False))
    w.save("map/casino", "casino_slot_machine_lit", slot_machine(True))
    for name, fn in [("roulette", roulette), ("card_table", card_table), ("bar", casino_bar), ("stool", stool),
                     ("chip_stack", chip_stack), ("plant", casino_plant), ("bed", hotel_bed)]:
        w.save("map/casino", f"casino_{name}", fn())
    w.save("map/casino", "casino_sofa", sofa(("#c0202e", "#8e1424")))
    w.save("map/casino", "casino_pillar", pillar(C["gold"], C["wall"][0]))
