"""House: the furniture that makes the rooms look lived in (bedroom, wardrobe,
bathroom, kitchen, hall, dining room). Seen from above, kit outline, two tones,
sized in multiples of 16 px; the side that stands against a wall is the top.
"""

import palette as P
from shapes import ball, box, detail, oval
from svg import Svg

H = P.HOUSE
BRASS = ("#e6c25a", "#b58f2e")
WHITE = ("#f4f6f8", "#cfd6dc")


def wardrobe():
    """A tall two-door wardrobe against the wall, 64×24."""
    s = Svg(64, 24)
    box(s, 1, 1, 62, 22, H["wood"], rx=1.5)
    s.rect(3.5, 3.5, 27.5, 16, H["wood_light"], stroke=H["wood_seam"], sw=0.8, rx=1)
    s.rect(33, 3.5, 27.5, 16, H["wood_light"], stroke=H["wood_seam"], sw=0.8, rx=1)
    detail(s, "M8 7 L26 7 M8 16 L26 16 M38 7 L56 7 M38 16 L56 16", colour=H["wood_seam"], sw=0.6)
    ball(s, 29, 12, 1.3, BRASS, sw=0.7)
    ball(s, 35, 12, 1.3, BRASS, sw=0.7)
    return s


def nightstand():
    """A bedside table with a small lamp and a book, 16×16."""
    s = Svg(16, 16)
    box(s, 0.75, 0.75, 14.5, 14.5, H["wood"], rx=1.5)
    s.rect(2.5, 9.5, 6, 4, "#3f6fb0", sw=0.7, rx=0.5)              # a book
    s.circle(10, 6, 3.6, "#fff3a0", stroke=False, opacity=0.45)    # lamp glow
    ball(s, 10, 6, 2.6, ("#f6ead0", "#d9c7a0"), sw=0.9)            # lamp shade
    return s


def clothes_rail():
    """A rail of hung clothes seen from above: coloured shoulders on hangers, 64×16."""
    s = Svg(64, 16)
    box(s, 1, 6.5, 62, 3, H["metal"], rx=1.5)
    colours = ["#3b7dd8", "#c8283a", "#f1ede4", "#5a9a4a", "#33363d", "#d9793a", "#8a4f9e", "#e0b23c"]
    for i, c in enumerate(colours):
        x = 4.5 + i * 7.2
        s.rect(x, 1.5, 5.5, 13, c, sw=0.8, rx=2)
        detail(s, f"M{x + 2.75:.2f} 3 L{x + 2.75:.2f} 13", colour="#1c1a26", sw=0.4, opacity=0.35)
    return s


def shoe_rack():
    """A low rack with pairs of shoes, 32×16."""
    s = Svg(32, 16)
    box(s, 0.75, 0.75, 30.5, 14.5, H["wood"], rx=1)
    for i, c in enumerate(["#6e4424", "#33363d", "#c8283a"]):
        x = 3 + i * 9.5
        s.ellipse(x + 2, 8, 1.8, 4.5, c, sw=0.7)
        s.ellipse(x + 6, 8, 1.8, 4.5, c, sw=0.7)
    return s


def vanity():
    """A washbasin on a small cabinet with a mirror edge at the wall, 32×16."""
    s = Svg(32, 16)
    box(s, 0.75, 0.75, 30.5, 14.5, H["counter"], rx=1.5)
    s.rect(2, 0.75, 28, 2.5, "#cfe8ef", sw=0.8)                     # mirror foot at the wall
    oval(s, 16, 9, 8, 4.5, WHITE, sw=1.0)
    s.ellipse(16, 9.5, 5.5, 3, "#a9dbe8", sw=0.8)
    s.circle(16, 10, 0.8, "#5d656d", stroke=False)
    s.rect(15, 3.2, 2, 3, H["metal"][1], sw=0.7)                    # tap
    s.rect(25, 4, 3, 7, "#e0b23c", sw=0.6, rx=1)                   # soap
    return s


def washing_machine():
    """A front-loading washer seen from above: lid, dial and the door's ring, 32×32."""
    s = Svg(32, 32)
    box(s, 0.75, 0.75, 30.5, 30.5, WHITE, rx=2)
    s.rect(2.5, 2.5, 27, 6, "#dfe5ea", sw=0.8, rx=1)                # control strip at the wall
    s.circle(7, 5.5, 1.8, "#8e969e", sw=0.7)
    s.rect(12, 4.3, 8, 2.4, "#36c6e0", sw=0.6, rx=0.5)
    ball(s, 16, 19.5, 8.5, ("#c3c9cf", "#8e969e"), sw=1.0)
    s.circle(16, 19.5, 6, "#5e86a0", sw=0.8)
    s.path("M12 18 q4 -3 8 0", None, stroke="#cfe8ef", sw=0.8)
    return s


def laundry_basket():
    """A wicker basket heaped with washing, a sleeve hanging over the rim, 16×16."""
    s = Svg(16, 16)
    ball(s, 8, 8, 7, ("#d8b77a", "#b0915a"), sw=1.2)
    s.circle(8, 8, 5.2, "#8d6e3e", stroke=False)
    for x, y, w, h, c in [(3.5, 4, 6, 4.5, "#f1ede4"), (7, 6, 5.5, 4.5, "#4fa0c8"), (4.5, 8, 5, 3.6, "#f2a0a8")]:
        s.rect(x, y, w, h, c, sw=0.7, rx=1.6)
    s.path("M12 9 q3 1 2.5 4", None, stroke="#4fa0c8", sw=1.6)          # a sleeve over the rim
    return s


def counter():
    """A plain worktop with a fruit bowl and a kettle, 32×32 (beside the sink counter)."""
    s = Svg(32, 32)
    box(s, 0.75, 0.75, 30.5, 30.5, H["counter"], rx=1)
    s.line(0.75, 6, 31.25, 6, stroke=H["counter"][1], sw=1.0)
    ball(s, 11, 18, 6, ("#f0f0ee", "#c8c8c4"), sw=1.0)              # fruit bowl
    for x, y, c in [(9, 16.5, "#e0483c"), (13, 17, "#e8c43a"), (10.5, 20, "#7dc24b")]:
        s.circle(x, y, 2, c, sw=0.6)
    ball(s, 23.5, 15, 4, ("#c3c9cf", "#8e969e"), sw=1.0)            # kettle
    s.rect(22.8, 9.5, 1.4, 2.5, "#33363d", sw=0.5)
    return s


def counter_microwave():
    """A worktop with the microwave standing at the wall, 32×32."""
    s = Svg(32, 32)
    box(s, 0.75, 0.75, 30.5, 30.5, H["counter"], rx=1)
    box(s, 3, 2, 26, 16, ("#3a3d44", "#26282e"), rx=1.5)
    s.rect(5.5, 4.5, 15, 10, "#1f2226", stroke="#5d656d", sw=0.7, rx=1)
    s.rect(22.5, 5, 4, 2, "#4ccf6a", stroke=False)
    for y in (9, 11.5):
        s.circle(24.5, y, 0.8, "#8e969e", stroke=False)
    oval(s, 12, 24, 4.5, 3, ("#f1ede4", "#cfc8b8"), sw=0.8)         # a tea towel
    return s


def side_table():
    """A narrow hall table with a vase of flowers and a bowl for keys, 32×16."""
    s = Svg(32, 16)
    box(s, 0.75, 0.75, 30.5, 14.5, H["wood"], rx=1.5)
    ball(s, 9, 8, 3.6, ("#5a86c8", "#3f6fb0"), sw=0.9)             # vase
    for dx, dy, c in [(-2, -2, "#f2c84b"), (2, -1.5, "#e0483c"), (0, 2.2, "#f5f0e6"), (2.6, 2, "#e0483c")]:
        s.circle(9 + dx, 8 + dy, 1.4, c, sw=0.5)
    oval(s, 22, 8, 5, 3.6, ("#d8d6cf", "#a9a69d"), sw=0.9)          # key bowl
    return s


def coat_rack():
    """A standing coat rack seen from above: coats hung from its hooks all round,
    a hat over the top of the pole, 24×24."""
    s = Svg(24, 24)
    for angle, colour in [(20, ("#6f8f5a", "#537043")), (125, ("#3f6fb0", "#2f5590")),
                          (235, ("#c9704a", "#9f5234")), (310, ("#5d656d", "#3f464d"))]:
        s.group(f"translate(12 12) rotate({angle})")
        box(s, 1.5, -3.5, 9.5, 7, colour, rx=3)                          # a coat's shoulders
        s.end()
    ball(s, 12, 12, 4.6, ("#33363d", "#1f2226"), sw=1.0)                 # hat brim
    s.circle(12, 12, 2.6, "#4a4e56", sw=0.7)                            # its crown
    return s


def floor_lamp():
    """A floor lamp's round shade, lit, 16×16."""
    s = Svg(16, 16)
    s.circle(8, 8, 7.6, "#fff3a0", stroke=False, opacity=0.35)
    ball(s, 8, 8, 5.5, ("#f6ead0", "#d9c7a0"), sw=1.2)
    s.circle(8, 8, 1.6, "#fff6c2", sw=0.6)
    return s


def sideboard():
    """A low dining-room sideboard with a bowl and two candles, 64×24."""
    s = Svg(64, 24)
    box(s, 1, 1, 62, 22, H["wood"], rx=1.5)
    for i in range(4):
        s.rect(3.5 + i * 14.5, 3.5, 13, 17, H["wood_light"], stroke=H["wood_seam"], sw=0.7, rx=1)
    oval(s, 22, 12, 7, 5, ("#e8e4da", "#c3bcad"), sw=0.9)
    for x, y, c in [(20, 11, "#e0483c"), (24, 12.5, "#e8c43a"), (21.5, 14, "#e0483c")]:
        s.circle(x, y, 1.8, c, sw=0.5)
    for x in (42, 50):
        s.circle(x, 12, 3, "#fff3a0", stroke=False, opacity=0.5)
        ball(s, x, 12, 1.6, ("#f5f0e6", "#d8d0c0"), sw=0.7)
    return s


def towel_rail():
    """Towels on a rail at the wall, 32×16."""
    s = Svg(32, 16)
    box(s, 1, 1, 30, 3, H["metal"], rx=1.5)
    s.rect(4, 2, 11, 12, "#f2a0a8", sw=1.0, rx=1.5)
    s.rect(17, 2, 11, 10, "#f1ede4", sw=1.0, rx=1.5)
    detail(s, "M4 11 L15 11 M17 9 L28 9", colour="#9a948a", sw=0.5)
    return s


def dining_table():
    """A long dining table laid for six, chairs round it, 64×96."""
    s = Svg(64, 96)
    for x, y in [(1, 16), (1, 41), (1, 66), (51, 16), (51, 41), (51, 66)]:
        box(s, x, y, 12, 14, H["wood"], rx=2)
        s.rect(x + (0 if x < 30 else 9), y + 1, 3, 12, H["wood"][1], sw=0.8, rx=1)   # chair backs, outside
    box(s, 32 - 8, 1, 16, 10, H["wood"], rx=2)                                        # a chair at each end
    box(s, 32 - 8, 85, 16, 10, H["wood"], rx=2)
    box(s, 9, 8, 46, 80, (H["wood_light"], H["wood"][0]), rx=2.5)
    s.rect(24, 10, 16, 76, "#f1ede4", sw=0.9, rx=1)                                    # runner
    for y in (24, 48, 72):
        for x in (17, 47):
            oval(s, x, y, 5, 4.5, ("#f0f0ee", "#c8c8c4"), sw=0.8)                        # plates
    for y in (36, 60):
        s.circle(32, y, 4, "#fff3a0", stroke=False, opacity=0.5)                         # candles
        ball(s, 32, y, 1.8, ("#f5f0e6", "#d8d0c0"), sw=0.7)
    return s


def kitchen_island():
    """A kitchen island with a worktop and two stools on its south side, 64×48."""
    s = Svg(64, 48)
    for x in (18, 46):
        ball(s, x, 40, 6, ("#33363d", "#1f2226"), sw=1.0)
        s.circle(x, 40, 3.5, "#8e3b46", stroke=False)
    box(s, 1, 1, 62, 30, H["counter"], rx=1.5)
    s.rect(3, 3, 58, 26, None, stroke=H["counter"][1], sw=0.6, rx=1)
    box(s, 8, 7, 14, 10, ("#c9935f", "#a8784a"), rx=1)                                 # chopping board
    s.circle(12, 12, 2, "#e0483c", sw=0.5)
    s.circle(16, 11, 1.6, "#7dc24b", sw=0.5)
    ball(s, 44, 15, 6, ("#c3c9cf", "#8e969e"), sw=1.0)                                  # a pot
    s.circle(44, 15, 4, "#6b4226", stroke=False)
    return s


def rug_large():
    """A large patterned rug under the dining table (lies flat, not solid), 96×128."""
    s = Svg(96, 128)
    s.rect(1, 1, 94, 126, "#3f6b8e", sw=1.2, rx=2)
    s.rect(6, 6, 84, 116, "#2f5272", stroke=False, rx=1.5)
    s.rect(11, 11, 74, 106, None, stroke="#c9a46a", sw=1.5)
    for y in range(22, 112, 16):
        s.poly([(48, y - 6), (56, y), (48, y + 6), (40, y)], "#c9a46a", stroke=False, opacity=0.8)
    for x in (1.5, 94.5):
        for y in range(6, 124, 6):
            s.line(x, y, x + (-2.5 if x < 50 else 2.5) * -1, y, stroke="#e0d2b0", sw=0.8)
    return s


def runner():
    """A long striped hall runner (lies flat, not solid), 128×32."""
    s = Svg(128, 32)
    s.rect(1, 1, 126, 30, "#8e3b46", sw=1.2, rx=1.5)
    s.rect(5, 5, 118, 22, None, stroke="#e0c48a", sw=1.2)
    for x in range(14, 118, 16):
        s.poly([(x, 16), (x + 5, 10), (x + 10, 16), (x + 5, 22)], "#c9704a", stroke=False)
    for y in range(3, 30, 3):
        s.line(0.2, y, 1.2, y, stroke="#e0d2b0", sw=0.8)
        s.line(126.8, y, 127.8, y, stroke="#e0d2b0", sw=0.8)
    return s


def build(w):
    for name, fn in [("wardrobe", wardrobe), ("nightstand", nightstand), ("clothes_rail", clothes_rail),
                     ("shoe_rack", shoe_rack), ("vanity", vanity), ("washing_machine", washing_machine),
                     ("laundry_basket", laundry_basket), ("counter", counter),
                     ("counter_microwave", counter_microwave), ("side_table", side_table),
                     ("coat_rack", coat_rack), ("floor_lamp", floor_lamp), ("sideboard", sideboard),
                     ("towel_rail", towel_rail), ("dining_table", dining_table), ("kitchen_island", kitchen_island),
                     ("rug_large", rug_large), ("runner", runner)]:
        w.save("map/house", f"house_{name}", fn())


# Whether each piece of this module blocks walking; house.PROPS gives their order in the tileset.
PROPS = [("house_wardrobe", True), ("house_nightstand", True), ("house_clothes_rail", True),
         ("house_shoe_rack", True), ("house_vanity", True), ("house_washing_machine", True),
         ("house_laundry_basket", True), ("house_counter", True), ("house_counter_microwave", True),
         ("house_side_table", True), ("house_coat_rack", True), ("house_floor_lamp", True),
         ("house_sideboard", True), ("house_towel_rail", True), ("house_dining_table", True),
         ("house_kitchen_island", True), ("house_rug_large", False), ("house_runner", False)]
