"""House doors: what stands in a doorway two tiles wide, 64×32 px, filling the
gap in the one-tile wall exactly (rotate 90° for a doorway in a north–south wall).

Like the papered walls, a door is seen slightly from the south: the lintel's top
at the top edge, the door's face below it. Every look keeps the same frame, so
a bought door leaves its frame behind (`open`) and the four read apart by shape
and colour alone: the points door is a pair of warm wooden doors with a brass
coin on the seam, the key door one heavy green door with iron straps and a big
keyhole, the code-lock door grey steel with a keypad.
"""

import palette as P
from shapes import ball, box, detail, spark
from svg import Svg

H = P.HOUSE
W, HT = 64, 32
POST = 5.5          # width of the frame's side posts
LINTEL = 6          # height of the lintel above the door
TRIM = ("#efe4cc", "#c9b892")
BRASS = ("#f2c84b", "#b58f2e")
IRON = ("#5d656d", "#3f464d")


def frame(s):
    """The door frame: lintel (wall top, then a painted trim) and two posts."""
    s.rect(0, 0, W, 3, H["wall_top"], stroke=False)                    # wall top over the doorway
    box(s, 0.75, 2.5, W - 1.5, LINTEL - 1.5, TRIM, rx=0.8)             # lintel
    box(s, 0.75, 2.5, POST, HT - 3.25, TRIM, rx=0.8)                   # posts
    box(s, W - POST - 0.75, 2.5, POST, HT - 3.25, TRIM, rx=0.8)
    detail(s, f"M{POST - 1.5} {LINTEL + 1} L{POST - 1.5} {HT - 2}", colour=TRIM[1], sw=0.7)
    detail(s, f"M{W - POST + 1.5} {LINTEL + 1} L{W - POST + 1.5} {HT - 2}", colour=TRIM[1], sw=0.7)


def leaf_area():
    """x, y, width, height of the opening inside the frame."""
    return POST + 0.75, LINTEL + 0.5, W - 2 * POST - 1.5, HT - LINTEL - 1.25


def panelled_leaf(s, x, y, w, h, wood):
    box(s, x, y, w, h, wood, rx=0.8)
    inset = 3
    ph = (h - 3 * inset) / 2
    for i in range(2):
        py = y + inset + i * (ph + inset)
        s.rect(x + inset, py, w - 2 * inset, ph, H["wood_light"], stroke=wood[1], sw=0.9, rx=0.6)
        detail(s, f"M{x + inset + 1:.2f} {py + ph - 0.8:.2f} L{x + w - inset - 1:.2f} {py + ph - 0.8:.2f}",
               colour=wood[1], sw=0.6)


def points_door():
    """A pair of wooden doors, brass handles at the seam and a brass coin above them."""
    s = Svg(W, HT)
    frame(s)
    x, y, w, h = leaf_area()
    half = w / 2
    panelled_leaf(s, x, y, half, h, H["wood"])
    panelled_leaf(s, x + half, y, half, h, H["wood"])
    for hx in (x + half - 3, x + half + 3):
        s.rect(hx - 1, y + h / 2 - 1, 2, 5, BRASS[0], sw=0.7, rx=0.8)
    ball(s, W / 2, y + 4.2, 3.4, BRASS, sw=0.9)                        # the coin: this one is bought
    s.circle(W / 2, y + 4.2, 1.9, None, stroke=BRASS[1], sw=0.6)
    spark(s, W / 2 - 1.2, y + 3.2, 1.1)
    return s


def key_door():
    """One heavy painted door with iron straps and a large brass lock plate."""
    s = Svg(W, HT)
    frame(s)
    x, y, w, h = leaf_area()
    box(s, x, y, w, h, ("#4f7d62", "#37594a"), rx=0.8)
    detail(s, f"M{x + 9} {y + 1} L{x + 9} {y + h - 1} M{x + w - 9} {y + 1} L{x + w - 9} {y + h - 1}",
           colour="#37594a", sw=0.8)
    for sy in (y + 3.5, y + h - 5.5):                                   # iron straps with rivets
        s.rect(x - 0.5, sy, w + 1, 2.6, IRON[0], sw=0.8, rx=0.6)
        for rx in (x + 3, x + w / 2 - 9, x + w / 2 + 9, x + w - 3):
            s.circle(rx, sy + 1.3, 0.6, "#aab3bb", stroke=False)
    box(s, W / 2 - 4.5, y + h / 2 - 5, 9, 10, BRASS, rx=1.5)            # lock plate
    s.circle(W / 2, y + h / 2 - 1.4, 1.5, "#1c1a26", stroke=False)      # keyhole
    s.poly([(W / 2 - 0.9, y + h / 2 - 0.8), (W / 2 + 0.9, y + h / 2 - 0.8), (W / 2 + 1.4, y + h / 2 + 3),
            (W / 2 - 1.4, y + h / 2 + 3)], "#1c1a26", stroke=False)
    spark(s, W / 2 - 2.4, y + h / 2 - 3.4, 1.0)
    return s


def codelock_door():
    """A grey steel door with hazard edging and a keypad with its red light."""
    s = Svg(W, HT)
    frame(s)
    x, y, w, h = leaf_area()
    box(s, x, y, w, h, ("#9aa3ab", "#737c84"), rx=0.8)
    for i in range(0, int(w), 6):                                       # hazard stripes along the foot
        s.poly([(x + i, y + h - 0.6), (x + i + 3, y + h - 0.6), (x + i + 5.5, y + h - 4), (x + i + 2.5, y + h - 4)],
               "#e8c43a", stroke=False)
    s.line(x, y + h - 4, x + w, y + h - 4, sw=0.8)
    detail(s, f"M{x + 2} {y + 4} L{x + w - 2} {y + 4}", colour="#c3c9cf", sw=0.8)
    box(s, W / 2 - 6, y + 5.5, 12, 12, ("#3a3f46", "#262a30"), rx=1.2)  # keypad
    for row in range(3):
        for col in range(3):
            s.rect(W / 2 - 4.2 + col * 3, y + 7.2 + row * 3, 2.2, 2, "#cfe8ef", stroke=False, rx=0.3)
    s.circle(W / 2 + 8.5, y + 7.5, 1.3, "#e04848", sw=0.6)
    return s


def open_door():
    """What is left once a door is bought: the frame and a worn threshold."""
    s = Svg(W, HT)
    frame(s)
    x, y, w, h = leaf_area()
    s.rect(x, y + h - 3.5, w, 3, "#8a7a66", stroke="#6e6250", sw=0.7, rx=0.5)
    detail(s, f"M{x + 3} {y + h - 2} L{x + w - 3} {y + h - 2}", colour="#a89880", sw=0.6)
    return s


def build(w):
    w.save("map/house", "house_door_closed", points_door())
    w.save("map/house", "house_door_key", key_door())
    w.save("map/house", "house_door_codelock", codelock_door())
    w.save("map/house", "house_door_open", open_door())
