"""Traps with five wear looks (_1 new … _5 broken) and a placement ghost.

Wear adds rust, bends and cracks step by step and darkens the base; _5 is the
wreck. The ghost is the new look at half opacity; trap_ghost_border is the red
dashed frame the ghost shows while something is in its way.
"""

import math
import random

import palette as P
from colour import darken
from shapes import ball, box, detail, htone, spark, tone, vtone
from svg import Svg, OUTLINE

RUST = "#8a4a26"
METAL = ("#8e979f", "#646d75")
DARKM = ("#4a4f57", "#33373e")


def _rust(s, stage, w, h, seed):
    rnd = random.Random(seed)
    for _ in range((stage - 1) * 3):
        s.circle(rnd.uniform(w * 0.2, w * 0.8), rnd.uniform(h * 0.2, h * 0.8), rnd.uniform(0.8, 1.8), RUST,
                 stroke=False, opacity=0.75)


def nailtrap(stage):
    s = Svg(32, 32)
    wood = (darken(P.HOUSE["wood"][0], 0.08 * (stage - 1)), darken(P.HOUSE["wood"][1], 0.08 * (stage - 1)))
    if stage == 5:
        s.poly([(2, 4), (15, 3), (13, 28), (3, 29)], vtone(s, *wood))
        s.poly([(18, 6), (30, 5), (29, 27), (16, 30)], vtone(s, *wood))
        for x, y, a in [(7, 10, 30), (24, 20, -50), (9, 22, 80), (21, 11, 10)]:
            s.group(f"rotate({a} {x} {y})")
            s.line(x - 3, y, x + 3, y, stroke="#9aa3ac", sw=1.2)
            s.circle(x - 3, y, 1.1, "#c3c9cf", sw=0.6)
            s.end()
        return s
    box(s, 1.5, 1.5, 29, 29, wood, rx=2)
    detail(s, "M1.5 11 L30.5 11 M1.5 21 L30.5 21", colour=wood[1], sw=1.0)
    rnd = random.Random(stage)
    nails = [(x, y) for x in (7, 13, 19, 25) for y in (6, 16, 26)]
    missing = {1: 0, 2: 1, 3: 3, 4: 6}[stage]
    bent = {1: 0, 2: 2, 3: 3, 4: 3}[stage]
    rnd.shuffle(nails)
    for i, (x, y) in enumerate(nails):
        if i < missing:
            s.circle(x, y, 0.8, "#3a2616", stroke=False)   # empty nail hole
            continue
        if i < missing + bent:
            s.line(x, y, x + 3, y + 1.5, stroke="#9aa3ac", sw=1.2)
        s.circle(x, y, 1.9, tone(s, "#d5dbe0", "#8e969e"), sw=0.8)
    if stage >= 3:
        detail(s, "M4 4 l5 6 l-2 5 l4 4", colour="#3a2616", sw=1.0)
    _rust(s, stage, 32, 32, 10 + stage)
    return s


def icetrap(stage):
    s = Svg(32, 32)
    if stage == 5:
        box(s, 3, 3, 26, 26, ("#5a636b", "#3f464d"), rx=4)
        for pts in ([(10, 10), (15, 9), (12, 15)], [(17, 14), (23, 12), (21, 19)], [(11, 18), (16, 22), (10, 23)]):
            s.poly(pts, "#9fc9df", sw=0.8)
        return s
    plate = (darken(METAL[0], 0.07 * (stage - 1)), darken(METAL[1], 0.07 * (stage - 1)))
    box(s, 2, 2, 28, 28, plate, rx=4)
    frost = {1: 8, 2: 6, 3: 4, 4: 2}[stage]
    for i in range(frost):
        a = i * 2 * math.pi / 8 + 0.4
        x, y = 16 + 11 * math.cos(a), 16 + 11 * math.sin(a)
        spark(s, x, y, 2.4, "#eaf8ff")
    glow = {1: P.ICE[0], 2: P.ICE[0], 3: P.ICE[1], 4: "#5d8fae"}[stage]
    ball(s, 16, 16, 7, (glow, darken(glow, 0.2)))
    s.poly([(16, 11), (19.5, 16), (16, 21), (12.5, 16)], "#ffffff", stroke=False, opacity=0.7 if stage < 4 else 0.3)
    if stage >= 3:
        detail(s, "M11 13 l3 2 l-1 3 M20 19 l-2 -2", sw=0.9)
    if stage >= 4:
        detail(s, "M4 26 l6 -4 M26 5 l-3 5", sw=1.0)
    _rust(s, stage, 32, 32, 20 + stage)
    return s


def firetrap(stage):
    s = Svg(32, 32)
    if stage == 5:
        s.path("M4 8 Q8 3 16 4 Q27 3 28 10 L29 24 Q24 30 16 29 Q6 30 3 23 Z", vtone(s, "#3a3538", "#252124"))
        detail(s, "M8 12 L24 12 M7 17 L20 18 M9 22 L25 21", colour="#6a5a50", sw=1.2)
        s.circle(22, 17, 2, "#f0602a", stroke=False, opacity=0.8)
        return s
    base = (darken(DARKM[0], 0.06 * (stage - 1)), darken(DARKM[1], 0.06 * (stage - 1)))
    box(s, 2, 2, 28, 28, base, rx=3)
    for y in (8, 13, 18, 23):
        s.line(6, y, 26, y, stroke="#1c1a26", sw=2.0)
        s.line(6, y - 0.6, 26, y - 0.6, stroke="#7a7f88", sw=0.8)
    for x, y in [(9, 10.5), (16, 15.5), (23, 10.5), (9, 20.5), (23, 20.5)]:
        s.circle(x, y, 2, "#ffb830" if stage < 4 else "#b06a2a", sw=0.8)
    for i in range(stage - 1):
        s.ellipse(8 + i * 6, 26 - i * 5, 3.5, 2.2, "#1c1a1c", stroke=False, opacity=0.5)   # soot
    s.rect(2, 2, 28, 28, None, rx=3)
    return s


def luremine(stage):
    s = Svg(24, 24)
    if stage == 5:
        s.path("M3 12 L6 5 L12 3 L18 5 L21 12 L17 20 L7 20 Z", vtone(s, "#4a4f57", "#33373e"))
        detail(s, "M8 8 L15 16 M15 8 L10 13", colour="#1c1a26", sw=1.2)
        return s
    body = (darken("#6b7a3a", 0.07 * (stage - 1)), darken("#4f5a28", 0.07 * (stage - 1)))
    ball(s, 12, 12, 9.5, body)
    s.circle(12, 12, 6, None, stroke=body[1], sw=1.2)
    for a in range(6):
        ang = a * math.pi / 3
        s.circle(12 + 7.8 * math.cos(ang), 12 + 7.8 * math.sin(ang), 0.9, "#2e3320", stroke=False)
    s.circle(12, 12, 3, "#ff3b3b" if stage < 4 else "#8e2a2a", sw=1.0)
    if stage < 4:
        s.circle(11.2, 11.2, 0.9, "#ffd0d0", stroke=False)
    if stage >= 3:
        detail(s, "M5 9 l3 1 M17 17 l2 -3", sw=0.9)
    _rust(s, stage, 24, 24, 30 + stage)
    return s


def luremine_blink():
    s = luremine(1)
    s.circle(12, 12, 6, "#ff3b3b", stroke=False, opacity=0.45)
    s.circle(12, 12, 3, "#ffffff", sw=1.0)
    return s


def turret(stage):
    """The turret's base (the head is its own sprite, turning on top)."""
    s = Svg(32, 32)
    if stage == 5:
        s.poly([(5, 8), (14, 4), (27, 7), (29, 20), (22, 28), (8, 27), (3, 18)], vtone(s, "#4a4f57", "#33373e"))
        s.path("M10 12 q4 4 10 0 M9 20 q6 -3 12 2", None, stroke="#e0483c", sw=1.0)
        spark(s, 22, 12, 3, "#ffe14d")
        return s
    plate = (darken(METAL[0], 0.07 * (stage - 1)), darken(METAL[1], 0.07 * (stage - 1)))
    for a in (45, 135, 225, 315):   # tripod feet
        ang = math.radians(a)
        s.line(16, 16, 16 + 14 * math.cos(ang), 16 + 14 * math.sin(ang), stroke=OUTLINE, sw=4.4)
        s.line(16, 16, 16 + 13.6 * math.cos(ang), 16 + 13.6 * math.sin(ang), stroke=plate[1], sw=2.4)
    ball(s, 16, 16, 10, plate)
    s.circle(16, 16, 6.5, None, stroke=plate[1], sw=1.2)
    s.rect(13.5, 24, 5, 2.5, "#e8c43a", sw=0.8)
    if stage >= 3:
        detail(s, "M9 12 l3 2 l-1 3 M22 20 l-3 -1", sw=0.9)
    _rust(s, stage, 32, 32, 40 + stage)
    return s


def turret_head(worn=False):
    """The rotating head, 20×28, barrel up; pivot at the centre of its ring."""
    s = Svg(20, 28)
    col = DARKM if not worn else (darken(DARKM[0], 0.15), darken(DARKM[1], 0.15))
    s.rect(8.5, 0.8, 3, 12, htone(s, *METAL), rx=0.6)
    s.rect(7.8, 0.8, 4.4, 2.5, DARKM[1], sw=1.0, rx=0.5)
    box(s, 3, 10, 14, 14, col, rx=3)
    s.rect(5.5, 12.5, 3, 2, "#ff3b3b" if not worn else "#8e2a2a", sw=0.7)
    s.rect(5, 19, 10, 2.5, "#e8c43a", sw=0.7)
    if worn:
        detail(s, "M12 13 l2 3 l-1 3", sw=0.9)
    return s


def barrel(stage):
    s = Svg(24, 24)
    red = (darken("#d9452f", 0.07 * (stage - 1)), darken("#a52f20", 0.07 * (stage - 1)))
    if stage == 5:
        s.path("M3 12 L5 5 L9 7 L12 2 L15 7 L20 4 L21 12 L19 19 L13 17 L9 21 L5 18 Z", vtone(s, *red))
        s.circle(12, 12, 4.5, "#1c1a1c", stroke=False)
        return s
    ball(s, 12, 12, 10.5, red)
    s.circle(12, 12, 8, None, stroke=red[1], sw=1.2)
    s.poly([(12, 6.5), (17, 15.5), (7, 15.5)], "#ffd23f", sw=1.0)
    s.rect(11.3, 9.5, 1.4, 3.2, OUTLINE, stroke=False)
    s.circle(12, 14, 0.8, OUTLINE, stroke=False)
    s.circle(18, 7.5, 1.4, DARKM[0], sw=0.7)   # cap
    if stage >= 2:
        detail(s, "M3.5 14 q2 1 3 3", sw=0.9)
    if stage >= 3:
        detail(s, "M18.5 16 q-2 1 -2.5 3 M4 8 l2.5 1", sw=0.9)
    if stage >= 4:
        s.ellipse(20.5, 20.5, 3, 2, "#5a8f2a", stroke=OUTLINE, sw=0.7)   # leaking
    _rust(s, stage, 24, 24, 50 + stage)
    return s


def ghost(sprite):
    s = Svg(sprite.width, sprite.height)
    s.group(opacity=0.5)
    s.include(sprite)
    s.end()
    return s


def ghost_border():
    s = Svg(32, 32)
    s.rect(1.5, 1.5, 29, 29, "none", stroke=True, rx=3, sw=3)
    s.add('<rect x="1.5" y="1.5" width="29" height="29" rx="3" fill="none" stroke="#e5483a" '
          'stroke-width="2" stroke-dasharray="5 3"/>')
    return s


TRAPS = [("nailtrap", nailtrap), ("icetrap", icetrap), ("firetrap", firetrap), ("luremine", luremine),
         ("turret", turret), ("explosivebarrel", barrel)]


def build(w):
    for name, painter in TRAPS:
        for stage in range(1, 6):
            w.save("traps", f"{name}_{stage}", painter(stage))
        w.save("traps", f"{name}_ghost", ghost(painter(1)))
    w.save("traps", "luremine_blink", luremine_blink())
    w.save("traps", "turret_head", turret_head())
    w.save("traps", "turret_head_worn", turret_head(worn=True))
    w.save("traps", "trap_ghost_border", ghost_border())
