"""House: the garage (the car, workbench, shelves) and the garden round the
house (trees, bushes, hedges, beds, a bench, the bins). Seen from above with
the kit outline and two tones; a car faces up like every sprite.
"""

import math
import random

import palette as P
from colour import darken
from shapes import ball, box, detail, spark
from svg import Svg

H = P.HOUSE
TYRE = ("#2e2c30", "#1f1d22")


def car():
    """The family car parked nose up, seen from above, 64×112."""
    s = Svg(64, 112)
    paint = ("#3b6fb8", "#2a5290")
    for x, y in [(2, 18), (54, 18), (2, 80), (54, 80)]:              # tyres peeking out
        s.rect(x, y, 8, 16, TYRE[0], sw=1.0, rx=2)
    box(s, 5, 2, 54, 108, paint, rx=16)                               # body
    s.path("M12 8 q20 -6 40 0", None, stroke="#5b8fd8", sw=1.2)      # bonnet crease light
    detail(s, "M16 12 L16 30 M48 12 L48 30", colour="#2a5290", sw=0.8)
    s.path("M11 34 q21 -8 42 0 l-3 16 q-18 -4 -36 0 z", "#7fb6dc", sw=1.2)   # windscreen
    s.path("M14 36 l8 -2 l-4 12 l-5 1 z", "#ffffff", stroke=False, opacity=0.35)
    box(s, 12, 50, 40, 30, ("#4a7fc8", "#3b6fb8"), rx=4)               # roof
    s.path("M13 82 q19 5 38 0 l2 12 q-21 6 -42 0 z", "#6fa4cc", sw=1.2)      # rear window
    s.rect(6, 36, 4, 40, "#6fa4cc", sw=0.9, rx=1.5)                   # side windows
    s.rect(54, 36, 4, 40, "#6fa4cc", sw=0.9, rx=1.5)
    s.ellipse(3.5, 38, 2.5, 2, paint[1], sw=0.9)                      # mirrors
    s.ellipse(60.5, 38, 2.5, 2, paint[1], sw=0.9)
    for x in (13, 51):                                                # headlights, tail lights
        s.ellipse(x, 5.5, 5, 2.2, "#fff6c2", sw=0.8)
        s.ellipse(x, 106.5, 5, 2, "#e0483c", sw=0.8)
    s.rect(24, 106, 16, 4, "#e8e8e4", sw=0.7, rx=0.8)                 # number plate
    return s


def workbench():
    """A wooden workbench with a vice, a saw and a hammer, 64×32."""
    s = Svg(64, 32)
    box(s, 1, 1, 62, 30, ("#c49a62", "#9b7442"), rx=1.5)
    detail(s, "M2 11 L62 11 M2 21 L62 21", colour="#8a6536", sw=0.6)
    box(s, 4, 6, 12, 10, ("#6e7a86", "#4f5a66"), rx=1)                # vice
    s.rect(6, 16, 8, 3, "#4f5a66", sw=0.8)
    s.group("rotate(-12 34 16)")                                      # saw
    s.path("M24 12 l18 0 l0 6 l-18 3 z", "#c3c9cf", sw=0.9)
    s.rect(42, 11, 6, 8, "#c8283a", sw=0.9, rx=1.5)
    s.end()
    s.rect(50, 20, 10, 2.4, "#8d5a30", sw=0.8, rx=0.8)               # hammer
    s.rect(57, 17.5, 4, 7.5, "#5d656d", sw=0.8, rx=0.6)
    for x, y in [(20, 25), (23, 26.5), (26, 24.5)]:                   # loose screws
        s.circle(x, y, 0.8, "#8e969e", stroke=False)
    return s


def shelves():
    """Metal garage shelving against the wall: paint tins, boxes, a fuel can, 64×24."""
    s = Svg(64, 24)
    box(s, 1, 1, 62, 22, ("#8e969e", "#6c747c"), rx=1)
    detail(s, "M3 12 L61 12", colour="#5d656d", sw=0.8)
    for x, c in [(5, "#e0483c"), (11, "#3f6fb0"), (17, "#e8c43a")]:   # paint tins
        ball(s, x + 2, 6.5, 3, (c, darken(c, 0.3)), sw=0.9)
        s.circle(x + 2, 6.5, 1.4, "#d8d6cf", stroke=False)
    box(s, 24, 2.5, 14, 8, ("#c9935f", "#a8784a"), rx=0.8)           # cardboard boxes
    detail(s, "M24 6.5 L38 6.5", colour="#8a6536", sw=0.6)
    box(s, 40, 3, 10, 7.5, ("#c9935f", "#a8784a"), rx=0.8)
    box(s, 52, 2.5, 8, 8.5, ("#c8283a", "#8e1424"), rx=1)            # a fuel can
    for x in range(5, 60, 9):                                        # jars and tins below
        ball(s, x, 17.5, 2.6, ("#cfe8ef", "#9fc4cf"), sw=0.8)
    return s


def tool_chest():
    """A red rolling tool chest, 32×16."""
    s = Svg(32, 16)
    box(s, 0.75, 0.75, 30.5, 14.5, ("#d0463c", "#a0302a"), rx=1.5)
    for y in (4, 8, 12):
        s.line(3, y, 29, y, stroke="#7a2420", sw=0.7)
        s.rect(13, y - 1.2, 6, 1.4, "#c3c9cf", sw=0.5, rx=0.5)
    return s


def oil_stain():
    """A dark oil patch on the garage floor (lies flat, not solid), 48×32."""
    s = Svg(48, 32)
    s.ellipse(24, 16, 20, 12, "#3a3430", stroke=False, opacity=0.35)
    s.ellipse(20, 14, 11, 7, "#2a2420", stroke=False, opacity=0.4)
    s.ellipse(33, 20, 5, 3, "#2a2420", stroke=False, opacity=0.35)
    return s


def garage_door():
    """The roller door in the garage's outer wall, seen edge-on from above, 32×128."""
    s = Svg(32, 128)
    s.rect(0.75, 0.75, 30.5, 126.5, "#8e969e", rx=1)
    for y in range(6, 124, 8):
        s.line(3, y, 29, y, stroke="#6c747c", sw=0.9)
    s.rect(3, 2, 26, 4, "#5d656d", sw=0.8)
    s.rect(3, 122, 26, 4, "#5d656d", sw=0.8)
    s.rect(12, 60, 8, 8, "#e8c43a", sw=0.8, rx=1)                     # handle plate
    return s


def tree():
    """A garden tree's crown seen from above: round leaf clusters under one outline
    (drawn outlined, then filled again without it), lit from the top-left, its
    shadow on the lawn to the lower right, 64×64."""
    s = Svg(64, 64)
    clusters = [(31, 31, 15), (20, 24, 10), (41, 22, 10), (44, 38, 11), (30, 45, 11), (18, 38, 10), (31, 17, 9)]
    for x, y, r in clusters:
        s.circle(x + 4, y + 4, r, "#1c1a26", stroke=False, opacity=0.2)
    for x, y, r in clusters:
        s.circle(x, y, r, "#2f6e2e", sw=1.5)
    for x, y, r in clusters:
        s.circle(x, y, r, "#2f6e2e", stroke=False)
    for x, y, r in clusters:
        s.circle(x - r * 0.18, y - r * 0.2, r * 0.78, "#43913c", stroke=False)
    for x, y, r in clusters:
        s.circle(x - r * 0.35, y - r * 0.38, r * 0.38, "#5fae52", stroke=False)
    detail(s, "M22 31 q5 3 10 0 M34 27 q4 3 8 0 M26 40 q4 2 8 0", colour="#2f6e2e", sw=0.9)
    return s


def lamp_post():
    """A garden lamp seen from above: a lantern cap in its own pool of light, 16×16."""
    s = Svg(16, 16)
    s.circle(8, 8, 7.8, "#fff3a0", stroke=False, opacity=0.4)
    ball(s, 8, 8, 4, ("#33363d", "#1f2226"), sw=1.0)
    s.circle(8, 8, 1.8, "#fff6c2", stroke=False)
    return s


def shed():
    """A wooden garden shed seen from above: two roof planes of shingles meeting at
    the ridge, the lit one to the left, the door's sill peeking out to the south, 64×64."""
    s = Svg(64, 64)
    s.rect(22, 57, 20, 6, H["wood"][1], sw=1.0, rx=0.8)                      # door sill
    s.rect(2, 2, 60, 57, "#6a4630", sw=1.5, rx=1.5)
    s.rect(2.75, 2.75, 29.25, 55.5, "#8a5e40", stroke=False)                 # lit plane
    for row, y in enumerate(range(6, 58, 6)):
        for x0, colour in ((3, "#6a4630"), (33, "#4f3424")):
            offset = 3.5 if row % 2 else 0
            detail(s, f"M{x0} {y} L{x0 + 28} {y}", colour=colour, sw=0.8)
            for x in range(int(x0 + 4 + offset), x0 + 28, 7):
                detail(s, f"M{x} {y - 6} L{x} {y}", colour=colour, sw=0.6)
    s.rect(30, 2, 4, 57, "#4f3424", sw=1.0)                                  # ridge cap
    return s


def trampoline():
    """A children's trampoline: a black mat in a padded blue ring, 64×64."""
    s = Svg(64, 64)
    s.circle(34, 34, 29, "#1c1a26", stroke=False, opacity=0.22)
    ball(s, 31, 31, 29, ("#3f8ad8", "#2a64a8"), sw=1.5)
    s.circle(31, 31, 22, "#26282e", sw=1.0)
    for i in range(16):
        a = math.pi * i / 8
        s.line(31 + 22 * math.cos(a), 31 + 22 * math.sin(a), 31 + 25 * math.cos(a), 31 + 25 * math.sin(a),
               stroke="#c3c9cf", sw=0.8)
    spark(s, 22, 20, 2.5, opacity=0.4)
    return s


def lawnmower():
    """A push mower with its handle bar, 32×32."""
    s = Svg(32, 32)
    box(s, 5, 12, 22, 18, ("#e0483c", "#a92c25"), rx=3)
    for x, y in [(4, 13), (24, 13), (4, 25), (24, 25)]:
        s.rect(x, y, 4, 5, TYRE[0], sw=0.8, rx=1)
    s.circle(16, 21, 4.5, "#5d656d", sw=0.9)
    s.path("M8 12 L8 3 L24 3 L24 12", None, stroke="#33363d", sw=2.2)
    s.path("M8 12 L8 3 L24 3 L24 12", None, stroke="#8e969e", sw=0.9)
    return s


def bicycle():
    """A bicycle leaning on the wall, seen from above: two thin tyres and the bar, 16×48."""
    s = Svg(16, 48)
    for y in (4, 30):
        s.rect(6, y, 4, 14, TYRE[0], sw=0.9, rx=2)
    s.line(8, 11, 8, 37, stroke="#3f8a4a", sw=2.4)
    s.line(2, 10, 14, 10, stroke="#33363d", sw=1.8)                          # handlebar
    s.rect(6, 30.5, 4, 6, "#33363d", sw=0.7, rx=1.5)                        # saddle
    return s


def boxes():
    """A stack of cardboard boxes, 32×32."""
    s = Svg(32, 32)
    for x, y, w, h in [(2, 12, 16, 18), (15, 3, 15, 15), (17, 17, 13, 13)]:
        box(s, x, y, w, h, ("#c9935f", "#a8784a"), rx=0.8)
        detail(s, f"M{x + w / 2} {y + 0.8} L{x + w / 2} {y + h - 0.8}", colour="#8a6536", sw=0.7)
        s.rect(x + w / 2 - 1.5, y + 0.8, 3, h - 1.6, "#e8d8b0", stroke=False, opacity=0.55)   # tape
    return s


def bush():
    """A round shrub, 32×32."""
    s = Svg(32, 32)
    for x, y, r in [(11, 13, 8), (20, 12, 8), (16, 20, 9), (22, 21, 6.5)]:
        ball(s, x, y, r, ("#4fa04a", "#357a34"), sw=1.1)
    for x, y in [(12, 11), (19, 17), (14, 21)]:
        s.circle(x, y, 1.2, "#f2a0c8", sw=0.4)
    return s


def flower_bed():
    """A flower bed edged with stones (walkable), 64×32."""
    s = Svg(64, 32)
    s.rect(1, 1, 62, 30, "#6b4a30", stroke="#9a948a", sw=2.2, rx=6)
    rnd = random.Random(5)
    colours = ["#e0483c", "#f2c84b", "#f5f0e6", "#c06ad0", "#f2a0c8"]
    for i in range(26):
        x, y = rnd.uniform(6, 58), rnd.uniform(6, 26)
        s.circle(x, y, 2.6, "#4fa04a", stroke=False)
        s.circle(x + 0.4, y - 0.4, 1.4, colours[i % len(colours)], sw=0.4)
    return s


def garden_bench():
    """A slatted wooden garden bench, back at the top, 64×24."""
    s = Svg(64, 24)
    box(s, 2, 1, 60, 6, H["wood"], rx=1.5)
    for i in range(4):
        s.rect(2, 8.5 + i * 3.5, 60, 3, H["wood_light"], stroke=H["wood_seam"], sw=0.7, rx=1)
    s.rect(1, 6, 4, 17, "#33363d", sw=0.9, rx=1)
    s.rect(59, 6, 4, 17, "#33363d", sw=0.9, rx=1)
    return s


def doormat():
    """A bristle doormat (walkable), 48×16."""
    s = Svg(48, 16)
    s.rect(1, 1, 46, 14, "#9b7a4a", sw=1.0, rx=1.5)
    s.rect(4, 3.5, 40, 9, None, stroke="#6e5630", sw=1.0, rx=1)
    detail(s, "M10 8 L38 8", colour="#6e5630", sw=1.4)
    return s


def bin_():
    """A wheelie bin seen from above, lid hinge at the top, 24×24."""
    s = Svg(24, 24)
    box(s, 1, 1, 22, 22, ("#3f8a4a", "#2d6a36"), rx=2)
    s.rect(1, 1, 22, 4, "#2d6a36", sw=1.0, rx=1.5)
    s.rect(8, 17, 8, 3, "#2d6a36", sw=0.8, rx=1)
    return s


def barbecue():
    """A kettle barbecue on the patio, 32×32."""
    s = Svg(32, 32)
    ball(s, 16, 16, 12, ("#33363d", "#1f2226"), sw=1.2)
    s.circle(16, 16, 8, None, stroke="#5d656d", sw=0.8)
    s.rect(14, 6, 4, 2.5, "#8e969e", sw=0.6, rx=0.8)
    spark(s, 11, 11, 2.2, opacity=0.6)
    return s


def potted_flowers():
    """A terracotta pot of flowers for the porch steps, 16×16."""
    s = Svg(16, 16)
    ball(s, 8, 8, 6.5, H["pot"], sw=1.1)
    for x, y, c in [(6, 6.5, "#e0483c"), (10, 7, "#f2c84b"), (8, 10, "#f2a0c8"), (7.5, 8, "#4fa04a")]:
        s.circle(x, y, 2, c, sw=0.5)
    return s


def pond():
    """A small garden pond ringed with stones, lily pads on it, 96×64."""
    s = Svg(96, 64)
    s.ellipse(48, 32, 46, 30, "#8e8a82", sw=1.5)                                # stone rim
    rnd = random.Random(9)
    for i in range(22):
        a = 2 * math.pi * i / 22
        s.circle(48 + 43 * math.cos(a), 32 + 27 * math.sin(a), rnd.uniform(3, 4.5), rnd.choice(H["slab"]), sw=0.8)
    s.ellipse(48, 32, 38, 23, "#2f5e7e", sw=1.0)
    s.ellipse(44, 28, 28, 15, "#3d7396", stroke=False)
    for x, y, r in [(34, 36, 5), (58, 26, 4), (62, 38, 5.5)]:
        s.path(f"M{x} {y} l{r} {-r * 0.3:.1f} a{r} {r} 0 1 1 {-r * 0.2:.1f} {-r * 0.8:.1f} z", "#5aa84e", sw=0.8)
    s.circle(60, 37, 1.6, "#f2a0c8", sw=0.5)
    spark(s, 40, 24, 2.2, opacity=0.6)
    return s


def gate(width):
    """A closed wooden garden gate set into the hedge, seen from above: posts and the
    gate's top rail, boards showing between, as wide as the path it closes."""
    s = Svg(width, 32)
    s.rect(0.75, 10, width - 1.5, 12, "#6b4a30", sw=1.0)                      # gap in the hedge
    for x in range(4, width - 4, 5):
        s.rect(x, 11, 3.6, 10, H["wood"][0], stroke=H["wood_seam"], sw=0.7, rx=0.6)
    s.rect(3, 14.5, width - 6, 3, H["wood"][1], sw=0.9, rx=0.8)               # top rail
    for x in (0.75, width - 7.75):
        box(s, x, 7, 7, 18, ("#8d5a30", "#6e4424"), rx=1.2)                   # posts
        s.circle(x + 3.5, 10.5, 1.6, "#6e4424", stroke=False)
    s.circle(width / 2 + 2, 16, 1.4, "#33363d", sw=0.6)                       # latch
    return s


def build(w):
    for name, fn in [("car", car), ("workbench", workbench), ("shelves", shelves), ("tool_chest", tool_chest),
                     ("oil_stain", oil_stain), ("garage_door", garage_door), ("tree", tree), ("bush", bush),
                     ("flower_bed", flower_bed), ("garden_bench", garden_bench), ("doormat", doormat),
                     ("bin", bin_), ("barbecue", barbecue), ("potted_flowers", potted_flowers), ("shed", shed),
                     ("trampoline", trampoline), ("lawnmower", lawnmower), ("bicycle", bicycle), ("boxes", boxes),
                     ("lamp_post", lamp_post), ("pond", pond), ("gate", lambda: gate(64)),
                     ("driveway_gate", lambda: gate(160))]:
        w.save("map/house", f"house_{name}", fn())


# Whether each piece of this module blocks walking; house.PROPS gives their order in the tileset.
PROPS = [("house_car", True), ("house_workbench", True), ("house_shelves", True), ("house_tool_chest", True),
         ("house_oil_stain", False), ("house_garage_door", True), ("house_tree", True), ("house_bush", True),
         ("house_flower_bed", False), ("house_garden_bench", True), ("house_doormat", False), ("house_bin", True),
         ("house_barbecue", True), ("house_potted_flowers", True), ("house_shed", True), ("house_trampoline", True),
         ("house_lawnmower", True), ("house_bicycle", True), ("house_boxes", True), ("house_lamp_post", True),
         ("house_pond", True), ("house_gate", True), ("house_driveway_gate", True)]
