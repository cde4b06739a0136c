"""House: warm wood, wallpaper, carpet. Floor and wall tiles, doors, furniture.

Tiles are 32×32 and seamless (no outline on their edges); furniture is drawn
as seen from above with the kit outline, sized in multiples of 16 px.
"""

import random

import house_doors
import house_outdoor
import house_rooms
import palette as P
from shapes import ball, box, detail, oval, seamless_texture, tone, vtone
from svg import Svg, OUTLINE

H = P.HOUSE


# ---------------------------------------------------------------- tiles
def floor_wood():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, H["wood"][0], stroke=False)
    joints = [21, 7, 27, 13]
    for row in range(4):
        y = row * 8
        s.rect(0, y + 5.5, 32, 2.5, H["wood"][1], stroke=False, opacity=0.35)   # plank's shaded side
        s.line(0, y + 0.5, 32, y + 0.5, stroke=H["wood_seam"], sw=1.0)
        x = joints[row]
        s.line(x, y + 0.5, x, y + 8, stroke=H["wood_seam"], sw=1.0)
        s.path(f"M{(x + 5) % 32} {y + 3.2} q4 -0.8 8 0", None, stroke=H["wood_light"], sw=0.7)
    return s


def floor_carpet():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, H["carpet"][0], stroke=False)
    # Diamonds inside the tile and a dot on its centre, so edges stay clean next to other floors.
    for cx, cy in [(8, 8), (24, 8), (8, 24), (24, 24)]:
        s.poly([(cx, cy - 5), (cx + 5, cy), (cx, cy + 5), (cx - 5, cy)], H["carpet_motif"], stroke=False)
        s.circle(cx, cy, 1.4, H["carpet"][1], stroke=False)
    s.circle(16, 16, 1.6, H["carpet_motif"], stroke=False)
    return s


def floor_tile():
    s = Svg(32, 32)
    light, dark = H["tile"]
    for i in range(2):
        for j in range(2):
            s.rect(i * 16, j * 16, 16, 16, light if (i + j) % 2 == 0 else dark, stroke=False)
    for v in (0.5, 16):
        s.line(v, 0, v, 32, stroke=H["grout"], sw=1.0)
        s.line(0, v, 32, v, stroke=H["grout"], sw=1.0)
    s.line(2.5, 3, 6, 3, stroke="#ffffff", sw=0.8, opacity=0.7)
    s.line(18.5, 19, 22, 19, stroke="#ffffff", sw=0.8, opacity=0.5)
    return s


def floor_bathroom():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, H["bath"][0], stroke=False)
    for v in range(0, 32, 8):
        s.line(v + 0.5, 0, v + 0.5, 32, stroke=H["bath_grout"], sw=0.8)
        s.line(0, v + 0.5, 32, v + 0.5, stroke=H["bath_grout"], sw=0.8)
    for x, y in [(8, 0), (24, 16), (0, 24), (16, 8)]:
        s.rect(x + 1, y + 1, 7, 7, H["bath"][1], stroke=False)
    return s


def floor_concrete():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, H["concrete"][0], stroke=False)
    rnd = random.Random(7)
    for _ in range(14):
        s.circle(rnd.uniform(1, 31), rnd.uniform(1, 31), rnd.uniform(0.4, 1.0), H["concrete"][1], stroke=False)
    s.path("M4 26 l5 -3 l3 1 l4 -4", None, stroke=H["concrete"][1], sw=0.8)
    return s


def floor_grass():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, H["grass"][0], stroke=False)
    rnd = random.Random(3)
    for _ in range(18):
        x, y = rnd.uniform(2, 30), rnd.uniform(3, 30)
        s.path(f"M{x:.1f} {y:.1f} l-1 -2.5 M{x:.1f} {y:.1f} l1.2 -2.2", None, stroke=H["grass"][1], sw=0.9)
    return s


def floor_porch():
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, "#9b7452", stroke=False)
    for col in range(4):
        x = col * 8
        s.rect(x + 5.5, 0, 2.5, 32, "#7b5838", stroke=False, opacity=0.5)
        s.line(x + 0.5, 0, x + 0.5, 32, stroke="#5a3f28", sw=1.0)
        s.circle(x + 4, 3, 0.6, "#4a3220", stroke=False)
        s.circle(x + 4, 29, 0.6, "#4a3220", stroke=False)
    return s


def wall_top():
    """Top of a wall: what the camera sees of a solid wall. Walls run both ways
    and many tiles thick, so the tile is an even grain without bands or marks."""
    s = Svg(32, 32)
    seamless_texture(s, H["wall"][0], seed=21)
    return s


def wall_wallpaper():
    """A wall seen slightly from the south: wall top above, papered face and skirting below."""
    s = Svg(32, 32)
    s.rect(0, 0, 32, 12, H["wall"][0], stroke=False)
    s.rect(0, 0, 32, 2.5, H["wall_top"], stroke=False)
    s.rect(0, 12, 32, 16, H["wallpaper"][0], stroke=False)
    for x in (2, 10, 18, 26):
        s.rect(x, 12, 2.5, 16, H["wallpaper_stripe"], stroke=False, opacity=0.55)
        s.circle(x + 5.2, 18, 0.9, H["wallpaper"][1], stroke=False)
    s.rect(0, 24, 32, 4, H["wallpaper"][1], stroke=False, opacity=0.6)
    s.rect(0, 28, 32, 4, H["skirting"], stroke=False)
    s.line(0, 12, 32, 12, stroke=OUTLINE, sw=1.0)
    s.line(0, 28, 32, 28, stroke=H["wallpaper"][1], sw=0.8)
    return s


def wall_window():
    """A papered wall face with a window onto the night garden and drawn curtains at its sides."""
    s = wall_wallpaper()
    s.rect(6, 13, 20, 11, "#2c3a5c", sw=1.2)                     # night sky through the glass
    s.rect(6, 13, 20, 3.5, "#3e5078", stroke=False)
    s.circle(21, 16.5, 1.1, "#e8ecff", stroke=False, opacity=0.8)   # the moon
    s.line(16, 13, 16, 24, sw=1.0)
    s.rect(5, 23.5, 22, 2.5, H["skirting"], sw=0.9)              # sill
    for x in (3, 25):                                            # curtains
        s.rect(x, 12.5, 4, 14, H["fabric2"][0], sw=0.9, rx=1)
        detail(s, f"M{x + 2} 13.5 L{x + 2} 25.5", colour=H["fabric2"][1], sw=0.6)
    return s


def wall_exterior():
    """An outer wall seen from the garden: wall top, painted siding boards and a stone plinth."""
    s = Svg(32, 32)
    s.rect(0, 0, 32, 12, H["wall"][0], stroke=False)
    s.rect(0, 0, 32, 2.5, H["wall_top"], stroke=False)
    s.rect(0, 12, 32, 15, H["siding"][0], stroke=False)
    for y in (15.5, 19.5, 23.5):
        s.rect(0, y, 32, 1.4, H["siding"][1], stroke=False)
    s.rect(0, 27, 32, 5, H["plinth"], stroke=False)
    for x in (3, 13, 24):
        s.line(x, 27, x, 32, stroke="#5f5a54", sw=0.8)
    s.line(0, 12, 32, 12, stroke=OUTLINE, sw=1.0)
    s.line(0, 27, 32, 27, stroke="#5f5a54", sw=0.8)
    return s


def wall_exterior_window():
    """The siding with a lit window: warm lamplight from the rooms behind."""
    s = wall_exterior()
    s.rect(6, 13.5, 20, 11, "#ffd98a", sw=1.2)
    s.rect(6, 13.5, 20, 4, "#ffe9b8", stroke=False)
    s.line(16, 13.5, 16, 24.5, sw=1.0)
    s.line(6, 19, 26, 19, sw=0.8)
    s.rect(4.5, 24, 23, 2.5, H["skirting"], sw=0.9)
    return s


def garden_path():
    """Paving slabs laid on the lawn; the joints line up with the tile, so a path tiles cleanly."""
    s = Svg(32, 32)
    s.rect(0, 0, 32, 32, H["grass"][1], stroke=False)
    rnd = random.Random(17)
    for x, y, w, h in [(1, 1, 14, 14), (17, 1, 14, 9), (17, 12, 14, 19), (1, 17, 14, 14)]:
        shade = rnd.choice(H["slab"])
        s.rect(x, y, w, h, shade, stroke="#7d766c", sw=0.8, rx=1.5)
        s.circle(x + w * 0.3, y + h * 0.4, 0.7, "#8a8275", stroke=False)
    return s


def hedge():
    """The top of a clipped hedge round the garden: an even leafy grain that tiles both ways."""
    s = Svg(32, 32)
    seamless_texture(s, H["hedge"], seed=31, blotches=16, specks=40, contrast=1.6)
    return s


# ---------------------------------------------------------------- doors
def door(kind, wood=H["wood"], w=32, h=12):
    """The other maps' simple doors (recoloured per map), 32×12, spanning the doorway
    left to right; the House draws its own in house_doors."""
    s = Svg(w, h)
    if kind == "open":
        # Only the frame posts and the threshold stay once the door is gone.
        s.rect(0.75, 0.75, 4, h - 1.5, wood[1], rx=0.8)
        s.rect(w - 4.75, 0.75, 4, h - 1.5, wood[1], rx=0.8)
        s.rect(4.75, h / 2 - 1, w - 9.5, 2, "#8a7a66", stroke=False, opacity=0.7)
        return s
    box(s, 0.75, 1.5, w - 1.5, h - 3, wood, rx=1.5)
    s.rect(3.5, 3.5, w / 2 - 5, h - 7, None, stroke=wood[1], sw=1.0)
    s.rect(w / 2 + 1.5, 3.5, w / 2 - 5, h - 7, None, stroke=wood[1], sw=1.0)
    if kind == "closed":
        ball(s, w - 6, h / 2, 1.6, ("#e6c25a", "#b58f2e"), sw=1.0)
    elif kind == "key":
        s.rect(0.75, h / 2 - 1.5, w - 1.5, 3, "#8e969e", sw=1.0)
        ball(s, w / 2, h / 2, 3.6, ("#f2c84b", "#c2951f"), sw=1.0)
        s.circle(w / 2, h / 2 - 0.8, 0.9, OUTLINE, stroke=False)
        s.rect(w / 2 - 0.45, h / 2 - 0.5, 0.9, 2, OUTLINE, stroke=False)
    elif kind == "codelock":
        s.rect(0.75, 1.5, w - 1.5, h - 3, None, sw=1.0)
        box(s, w / 2 - 5, 2.5, 10, h - 5, ("#4b525c", "#343a42"), rx=1)
        for i in range(3):
            s.rect(w / 2 - 3.6 + i * 2.6, 4, 1.6, 1.4, "#cfe8ef", stroke=False)
            s.rect(w / 2 - 3.6 + i * 2.6, 6.3, 1.6, 1.4, "#cfe8ef", stroke=False)
        s.circle(w / 2 + 3.8, h - 4, 0.8, "#e04848", stroke=False)
    return s


def wall_cracked():
    s = wall_top()
    detail(s, "M16 2 l-3 7 l4 4 l-5 6 l3 5 l-2 6", sw=1.4)
    detail(s, "M13 9 l-6 -2 M17 13 l7 -1 l3 3 M12 19 l-6 3 M15 24 l6 2", sw=1.0)
    s.poly([(14, 12), (18, 14), (15, 17)], "#2a1f18", stroke=False)
    return s


# ---------------------------------------------------------------- furniture
def couch():
    s = Svg(64, 32)
    c = H["fabric"]
    box(s, 1, 1, 62, 12, c, rx=4)                       # back rest at the wall (top)
    box(s, 1, 4, 9, 27, c, rx=4)                        # arm rests
    box(s, 54, 4, 9, 27, c, rx=4)
    box(s, 10, 12, 22, 18, (c[0], c[1]), rx=2.5)        # two seat cushions
    box(s, 32, 12, 22, 18, (c[0], c[1]), rx=2.5)
    ball(s, 45, 21, 3.5, H["fabric2"], sw=1.0)          # a throw pillow
    return s


def armchair():
    s = Svg(32, 32)
    c = H["fabric2"]
    box(s, 1, 1, 30, 11, c, rx=4)
    box(s, 1, 4, 7, 27, c, rx=3.5)
    box(s, 24, 4, 7, 27, c, rx=3.5)
    box(s, 8, 11, 16, 19, c, rx=2.5)
    return s


def table():
    """Dining table with four chairs, 64×48."""
    s = Svg(64, 48)
    for x, y in [(10, 1), (40, 1), (10, 37), (40, 37)]:
        box(s, x, y, 14, 10, H["wood"], rx=2)
    box(s, 4, 8, 56, 32, (H["wood_light"], H["wood"][0]), rx=2.5)
    detail(s, "M6 16 L58 16 M6 24 L58 24 M6 32 L58 32", colour=H["wood"][1], sw=0.7)
    oval(s, 32, 24, 6, 4, ("#e8e4da", "#c3bcad"), sw=1.0)   # a plate
    return s


def coffee_table():
    """A low wooden table with magazines fanned out on it, a mug and the remote, 32×16."""
    s = Svg(32, 16)
    box(s, 1, 1, 30, 14, H["wood"], rx=2.5)
    s.rect(3, 3, 26, 10, None, stroke=H["wood_seam"], sw=0.6, rx=1.5)          # bevel of the top
    detail(s, "M5 7 q4 -1 8 0 M15 11 q5 0.8 10 -0.4", colour=H["wood_light"], sw=0.6)
    for angle, cover in ((9, "#3f6fb0"), (-14, "#c8283a")):                     # two magazines, fanned
        s.group(f"rotate({angle} 9.5 8)")
        s.rect(5, 4, 9, 7.5, "#f1ede4", sw=0.8, rx=0.5)
        s.rect(5, 4, 9, 2.2, cover, sw=0.8, rx=0.5)
        detail(s, "M6.5 8 L12.5 8 M6.5 9.6 L11 9.6", colour="#9a948a", sw=0.5)
        s.end()
    s.group("rotate(-20 18.5 11)")                                               # the remote
    s.rect(16.5, 9.8, 5, 2.4, "#33363d", sw=0.7, rx=0.8)
    s.circle(20.5, 11, 0.5, "#e0483c", stroke=False)
    s.end()
    s.path("M25.5 5.6 q2.6 0.4 2.6 2.4 q0 2 -2.6 2.4", None, sw=1.8)           # mug handle, then the mug
    s.path("M25.5 5.6 q2.6 0.4 2.6 2.4 q0 2 -2.6 2.4", None, stroke="#f0f0ee", sw=0.7)
    ball(s, 24, 8, 3, ("#f0f0ee", "#c8c8c4"), sw=0.9)
    s.circle(24, 8, 2, "#6b4226", stroke=False)                                 # coffee
    s.circle(23.4, 7.4, 0.6, "#a8785a", stroke=False)
    return s


def bed():
    """Bed with the headboard at the top, 48×64."""
    s = Svg(48, 64)
    box(s, 1, 1, 46, 62, H["wood"], rx=2.5)
    box(s, 4, 4, 40, 56, H["linen"], rx=2)
    box(s, 7, 6, 16, 9, ("#ffffff", "#dcd6c8"), rx=3)
    box(s, 25, 6, 16, 9, ("#ffffff", "#dcd6c8"), rx=3)
    box(s, 3, 22, 42, 39, H["blanket"], rx=2.5)
    s.path("M3 27 L45 27", None, stroke="#7fa2d8", sw=1.5)
    return s


def dresser():
    s = Svg(48, 24)
    box(s, 1, 1, 46, 22, H["wood"], rx=1.5)
    for i in range(3):
        x = 3 + i * 14.3
        s.rect(x, 4, 13, 16, H["wood_light"], stroke=H["wood_seam"], sw=0.8, rx=1)
        ball(s, x + 6.5, 12, 1.3, ("#e6c25a", "#b58f2e"), sw=0.7)
    return s


def bookshelf():
    """Bookshelf against a wall (top), 64×16; books seen from above as coloured spines."""
    s = Svg(64, 16)
    box(s, 1, 1, 62, 14, H["wood"], rx=1.5)
    colours = ["#c0463c", "#3f6fb0", "#e0b23c", "#5a9a4a", "#8a4f9e", "#d9793a", "#2f8f8a"]
    x = 3.0
    i = 0
    while x < 59:
        w = 2.4 + (i * 7 % 5) * 0.5
        h = 8 + (i * 3 % 4)
        s.rect(x, 3, w, h, colours[i % len(colours)], stroke=OUTLINE, sw=0.6)
        x += w + 0.3
        i += 1
    return s


def kitchen_counter():
    s = Svg(32, 32)
    box(s, 0.75, 0.75, 30.5, 30.5, H["counter"], rx=1)
    s.line(0.75, 6, 31.25, 6, stroke=H["counter"][1], sw=1.0)     # back splash edge
    oval(s, 10, 18, 6, 5, H["metal"], sw=1.0)                        # sink
    s.circle(10, 18, 1, "#5d656d", stroke=False)
    s.rect(9, 7, 2, 6, H["metal"][1], sw=0.8)                         # tap
    s.rect(20, 12, 9, 13, "#c9935f", sw=1.0, rx=1)                   # chopping board
    return s


def stove():
    s = Svg(32, 32)
    box(s, 0.75, 0.75, 30.5, 30.5, ("#eceae6", "#c8c4bc"), rx=1)
    for cx, cy in [(9, 11), (23, 11), (9, 23), (23, 23)]:
        s.circle(cx, cy, 5, "#2e2c30", sw=1.0)
        s.circle(cx, cy, 3, None, stroke="#6b6870", sw=0.8)
    return s


def fridge():
    s = Svg(32, 32)
    box(s, 0.75, 0.75, 30.5, 30.5, ("#f4f6f8", "#c9d0d6"), rx=2)
    s.line(2, 21, 30, 21, stroke="#aab3bb", sw=1.0)
    s.rect(24, 6, 2, 10, "#aab3bb", sw=0.8)
    s.rect(6, 6, 5, 4, "#e0483c", sw=0.7, rx=0.7)    # a magnet note
    return s


# Leaves of the potted plant: (angle°, length, half width, lighter); spread unevenly
# and overlapping the pot's rim, so it reads as a bush and not as a wheel.
PLANT_LEAVES = [(-150, 10.5, 3.4, False), (-100, 11, 3.6, False), (-40, 8.5, 3.2, False), (8, 11, 3.8, False),
                (62, 10.5, 3.4, False), (128, 11.2, 3.8, False), (178, 8.5, 3.0, False),
                (-128, 7, 2.8, True), (-66, 8.5, 3.0, True), (32, 7.5, 3.0, True), (98, 6.5, 2.6, True),
                (150, 7.8, 2.8, True), (-12, 5, 2.2, True)]


def plant():
    """A potted plant seen from above: leaves spilling over a terracotta rim, 24×24."""
    s = Svg(24, 24)
    ball(s, 12, 12, 8, H["pot"])
    s.circle(12, 12, 6.2, "#4a3020", sw=0.8)                                     # soil
    dark, light = H["leaf"][1], H["leaf"][0]
    for angle, length, half, lighter in PLANT_LEAVES:
        fill = vtone(s, "#7cc46a", light, 0.5) if lighter else vtone(s, light, dark, 0.5)
        s.group(f"translate({12.5 if lighter else 12} {11.5 if lighter else 12}) rotate({angle})")
        s.path(f"M0.5 0 Q{length * 0.45:.1f} {-half} {length} 0 Q{length * 0.45:.1f} {half} 0.5 0 Z", fill, sw=0.9)
        s.line(1.5, 0, length * 0.8, 0, stroke=dark if lighter else "#2a5f2a", sw=0.5)
        s.end()
    return s


def tv():
    """A wide flat TV on a low cabinet, its lit screen tipped towards the camera, 48×16
    (as wide as the couch's seat that faces it)."""
    s = Svg(48, 16)
    box(s, 1, 8, 46, 7.25, H["wood"], rx=1.5)                                    # cabinet
    detail(s, "M16 9.5 L16 14 M32 9.5 L32 14", colour=H["wood_seam"], sw=0.7)
    for x in (14.2, 17.8, 30.2, 33.8):
        s.circle(x, 11.8, 0.7, "#e6c25a", sw=0.5)
    s.rect(21, 7, 6, 2.5, "#33363d", sw=0.8, rx=0.5)                              # stand
    s.rect(4, 0.75, 40, 8.5, "#26262c", sw=1.2, rx=1)                             # bezel
    s.rect(5.6, 2, 36.8, 6, s.linear([(0, "#8fd0ff"), (0.55, "#5ea8e8"), (0.55, "#5fae4a"), (1, "#3f8a36")]),
           stroke=False)                                                          # the picture: sky over a field
    s.circle(35, 3.6, 1.1, "#fff3a0", stroke=False)
    s.poly([(8, 2), (13, 2), (9.5, 8), (5.6, 8), (5.6, 4.5)], "#ffffff", stroke=False, opacity=0.3)   # glare
    s.circle(42.4, 8.6, 0.45, "#e0483c", stroke=False)                            # standby light
    return s


def rug():
    s = Svg(64, 48)
    s.rect(1, 1, 62, 46, "#c9a46a", sw=1.2, rx=2)
    s.rect(5, 5, 54, 38, "#8a4f3a", stroke=False, rx=1.5)
    s.rect(9, 9, 46, 30, None, stroke="#e0c48a", sw=1.2)
    s.poly([(32, 14), (44, 24), (32, 34), (20, 24)], "#e0c48a", stroke=False)
    return s


def bathtub():
    s = Svg(32, 64)
    box(s, 1, 1, 30, 62, ("#f4f6f8", "#cfd6dc"), rx=6)
    s.rect(5, 6, 22, 52, "#a9dbe8", sw=1.0, rx=5)
    s.circle(16, 52, 1.3, "#5d656d", stroke=False)
    s.rect(14, 2.5, 4, 3, H["metal"][1], sw=0.8)
    return s


def toilet():
    s = Svg(16, 24)
    box(s, 1, 1, 14, 7, ("#f4f6f8", "#cfd6dc"), rx=1.5)
    oval(s, 8, 15.5, 6.5, 7.5, ("#f4f6f8", "#cfd6dc"))
    s.ellipse(8, 16, 4, 5, "#a9dbe8", sw=1.0)
    return s


def lamp(on):
    """A bulb seen from above: LightBulbOn / LightBulbOff, 16×16."""
    s = Svg(16, 16)
    if on:
        s.circle(8, 8, 7.5, "#fff3a0", stroke=False, opacity=0.45)
        ball(s, 8, 8, 4.5, ("#fff6c2", "#f2d35a"))
    else:
        ball(s, 8, 8, 4.5, ("#d8d6cf", "#a9a69d"))
    s.path("M6.4 8.8 L7.4 6.8 L8.6 9 L9.6 6.8", None, stroke="#8a7a4a" if on else "#6c685e", sw=0.7)
    return s


def build(w):
    w.save("tiles", "house_floor_wood", floor_wood())
    w.save("tiles", "house_floor_carpet", floor_carpet())
    w.save("tiles", "house_floor_tile", floor_tile())
    w.save("tiles", "house_floor_bathroom", floor_bathroom())
    w.save("tiles", "house_floor_concrete", floor_concrete())
    w.save("tiles", "house_floor_porch", floor_porch())
    w.save("tiles", "house_grass", floor_grass())
    w.save("tiles", "house_wall", wall_top())
    w.save("tiles", "house_wall_wallpaper", wall_wallpaper())
    w.save("tiles", "house_wall_window", wall_window())
    w.save("tiles", "house_wall_exterior", wall_exterior())
    w.save("tiles", "house_wall_exterior_window", wall_exterior_window())
    w.save("tiles", "house_path", garden_path())
    w.save("tiles", "house_hedge", hedge())
    house_doors.build(w)
    w.save("map/house", "house_wall_cracked", wall_cracked())
    for name, fn in [("couch", couch), ("armchair", armchair), ("table", table), ("coffee_table", coffee_table),
                     ("bed", bed), ("dresser", dresser), ("bookshelf", bookshelf),
                     ("kitchen_counter", kitchen_counter), ("stove", stove), ("fridge", fridge),
                     ("plant", plant), ("tv", tv), ("rug", rug), ("bathtub", bathtub), ("toilet", toilet)]:
        w.save("map/house", f"house_{name}", fn())
    w.save("map/house", "LightBulbOn", lamp(True))
    w.save("map/house", "LightBulbOff", lamp(False))
    house_rooms.build(w)
    house_outdoor.build(w)


# Tiles of this map for its tileset: (sprite name, solid).
TILES = [("house_floor_wood", False), ("house_floor_carpet", False), ("house_floor_tile", False),
         ("house_floor_bathroom", False), ("house_floor_concrete", False), ("house_floor_porch", False),
         ("house_grass", False), ("house_wall", True), ("house_wall_wallpaper", True),
         ("house_wall_window", True), ("house_wall_exterior", True), ("house_wall_exterior_window", True),
         ("house_path", False), ("house_hedge", True)]
# Props of this map for its props tileset: (sprite name, solid). Maps name a prop by its
# place in this list, so new pieces go at the end.
_SOLID = dict(house_rooms.PROPS + house_outdoor.PROPS)
PROPS = [("house_couch", True), ("house_armchair", True), ("house_table", True), ("house_coffee_table", True),
         ("house_bed", True), ("house_dresser", True), ("house_bookshelf", True), ("house_kitchen_counter", True),
         ("house_stove", True), ("house_fridge", True), ("house_plant", True), ("house_tv", True),
         ("house_rug", False), ("house_bathtub", True), ("house_toilet", True)] + [(n, _SOLID[n]) for n in [
             "house_wardrobe", "house_nightstand", "house_clothes_rail", "house_shoe_rack", "house_vanity",
             "house_washing_machine", "house_laundry_basket", "house_counter", "house_counter_microwave",
             "house_side_table", "house_coat_rack", "house_floor_lamp", "house_sideboard", "house_towel_rail",
             "house_car", "house_workbench", "house_shelves", "house_tool_chest", "house_oil_stain",
             "house_garage_door", "house_tree", "house_bush", "house_flower_bed", "house_garden_bench",
             "house_doormat", "house_bin", "house_barbecue", "house_potted_flowers",
             "house_dining_table", "house_kitchen_island", "house_rug_large", "house_shed", "house_trampoline",
             "house_lawnmower", "house_bicycle", "house_boxes", "house_lamp_post", "house_runner", "house_pond",
             "house_gate", "house_driveway_gate"]]
if set(_SOLID) - {n for n, _ in PROPS}:
    raise ValueError(f"House props missing from the tileset order: {sorted(set(_SOLID) - {n for n, _ in PROPS})}")
