"""Achievement pictures, one per family of achievements (kills, games, maps,
rounds, puzzles, levels, points, difficulty, traps, upgrades, explosions), and
the padlock laid over a locked one. 64×64, drawn on a 24×24 frame like the HUD
icons; each sits on a round plate so the thirty read as one set."""

import math

import palette as P
from hud import _zoom
from shapes import ball, spark, tone, vtone

PLATE = ("#3a3346", "#2a2433")


def _plate(s, ring):
    s.circle(12, 12, 11.2, tone(s, *PLATE), stroke=ring, sw=1.6)


def _star(cx, cy, r_out, r_in, points=5, turn=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def kills(s):
    _plate(s, "#7dc24b")
    body = P.GRUBBLE["normal"]["body"]
    s.ellipse(12, 13.5, 7.5, 6.5, tone(s, *body))
    s.ellipse(12, 16, 4.5, 2.6, P.GRUBBLE["normal"]["belly"], stroke=False)
    for cx in (9, 15):  # crossed-out eyes
        s.line(cx - 1.6, 10, cx + 1.6, 13, sw=1.3)
        s.line(cx + 1.6, 10, cx - 1.6, 13, sw=1.3)


def games(s):
    _plate(s, "#3fa7ff")
    s.path("M5 10 Q5 7.5 8 7.5 L16 7.5 Q19 7.5 19 10 L20 15.5 Q20.5 18 18 18 Q16.5 18 15.5 16 L8.5 16 "
           "Q7.5 18 6 18 Q3.5 18 4 15.5 Z", vtone(s, "#dfe3ea", "#aab2bf"))
    s.rect(7, 10.4, 3.6, 1.2, "#1c1a26", stroke=False)
    s.rect(8.2, 9.2, 1.2, 3.6, "#1c1a26", stroke=False)
    s.circle(15.5, 10.2, 1, "#e0483c", stroke=False)
    s.circle(17, 12, 1, "#3fa7ff", stroke=False)


def maps(s):
    _plate(s, "#e3b23c")
    s.poly([(5, 7), (10, 5.5), (14, 7), (19, 5.5), (19, 17), (14, 18.5), (10, 17), (5, 18.5)],
           vtone(s, "#f0dfb4", "#cdb583"))
    s.line(10, 5.5, 10, 17, sw=0.8)
    s.line(14, 7, 14, 18.5, sw=0.8)
    s.path("M7 15 Q9 11 12 12.5 Q15 14 16.5 10", None, stroke="#c8283a", sw=1.1)
    s.line(15.5, 8.5, 17.5, 10.5, stroke="#c8283a", sw=1.2)
    s.line(17.5, 8.5, 15.5, 10.5, stroke="#c8283a", sw=1.2)


def rounds(s):
    _plate(s, "#e0483c")
    s.rect(7, 4.5, 1.6, 15, vtone(s, "#c3c9cf", "#8e969e"), rx=0.6)
    s.path("M8.6 5.5 Q12 4 14.5 6 Q17 8 19 6.5 L19 13 Q17 14.5 14.5 12.5 Q12 10.5 8.6 12 Z",
           vtone(s, "#e0483c", "#a92c25"))
    s.rect(5, 18.5, 5.6, 1.8, "#8d5a30", rx=0.6)


def puzzles(s):
    _plate(s, "#b48ae6")
    s.rect(6, 5, 12, 14, vtone(s, "#5a5466", "#403a4c"), rx=1.6)
    for row in range(3):
        for col in range(3):
            lit = (row, col) in ((0, 1), (1, 2), (2, 0))
            s.rect(7.6 + col * 3.3, 6.6 + row * 3.9, 2.3, 2.7, "#4fd6b0" if lit else "#dfe3ea", sw=0.6, rx=0.4)


def levels(s):
    _plate(s, "#f2c43a")
    s.poly(_star(12, 12.6, 8, 3.6), vtone(s, "#f2c43a", "#c8921c"))
    spark(s, 10, 10, 1.8, "#fff6d0")
    s.poly([(12, 1.8), (14.6, 4.4), (9.4, 4.4)], "#7dc24b", sw=0.7)


def points(s):
    _plate(s, "#f2c43a")
    for i, (x, y) in enumerate([(9, 15), (15, 15), (12, 9.5)]):
        ball(s, x, y, 4.4, ("#f2c43a", "#c8921c"))
        s.circle(x, y, 2.8, None, stroke="#c8921c", sw=0.7)
    spark(s, 12, 9.5, 1.8, "#fff6d0")


def difficulty(s):
    _plate(s, "#ff3a1a")
    s.path("M12 4 Q18.5 4 18.5 10.5 Q18.5 14 16 15.2 L16 18 L8 18 L8 15.2 Q5.5 14 5.5 10.5 Q5.5 4 12 4 Z",
           vtone(s, "#f4ecd8", "#d3c6a6"))
    s.ellipse(9.4, 10.6, 1.9, 2.2, "#1c1a26", stroke=False)
    s.ellipse(14.6, 10.6, 1.9, 2.2, "#1c1a26", stroke=False)
    s.poly([(12, 12.6), (13, 14.4), (11, 14.4)], "#1c1a26", stroke=False)
    for x in (10, 12, 14):
        s.line(x, 16, x, 18, sw=0.6)


def traps(s):
    _plate(s, "#aab4bd")
    s.rect(4.5, 15, 15, 3.6, vtone(s, "#8d5a30", "#6a4328"), rx=0.8)
    for i in range(4):
        x = 6 + i * 4
        s.poly([(x - 1.4, 15), (x, 6.5 + (i % 2) * 1.5), (x + 1.4, 15)], vtone(s, "#dfe3ea", "#9aa3ad"), sw=0.7)


def upgrades(s):
    _plate(s, "#4fd6b0")
    s.poly([(12, 3.8), (19, 11), (15, 11), (15, 19.5), (9, 19.5), (9, 11), (5, 11)],
           vtone(s, "#4fd6b0", "#2c9f82"))
    for y in (13.5, 16.5):
        s.line(10.2, y, 13.8, y, stroke="#a8f2dc", sw=0.9)


def explosions(s):
    _plate(s, "#f5902e")
    s.poly(_star(12, 12, 9.5, 5, points=9, turn=0.2), vtone(s, "#f5902e", "#e0483c"))
    s.poly(_star(12, 12, 5.8, 3, points=7, turn=0.5), "#ffe14d", stroke=False)
    s.circle(12, 12, 1.8, "#fff6d0", stroke=False)


def padlock(s):
    s.path("M8 11 L8 8 Q8 4 12 4 Q16 4 16 8 L16 11", None, sw=2.6)
    s.path("M8 11 L8 8 Q8 4 12 4 Q16 4 16 8 L16 11", None, stroke="#aab4bd", sw=1.4)
    s.rect(5.5, 10.5, 13, 10, vtone(s, "#f2c43a", "#c8921c"), rx=1.6)
    s.circle(12, 14.6, 1.6, "#1c1a26", stroke=False)
    s.rect(11.3, 15, 1.4, 3.2, "#1c1a26", stroke=False)


FAMILIES = [("kills", kills), ("games", games), ("maps", maps), ("rounds", rounds), ("puzzles", puzzles),
            ("levels", levels), ("points", points), ("difficulty", difficulty), ("traps", traps),
            ("upgrades", upgrades), ("explosions", explosions)]


def build(w):
    for name, painter in FAMILIES:
        w.save("hud/achievements", f"achievement_{name}", _zoom(painter, pad=2))
    w.save("hud/achievements", "achievement_lock", _zoom(padlock, pad=4))
