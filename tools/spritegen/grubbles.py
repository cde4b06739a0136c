"""Grubbles: eight kinds × four health stages, the splitter's half, eyes.

A Grubble is a fat larva seen from above: head with mandibles at the front
(top), three back segments, stubby legs. Canvas 32×32 (mini 24×24), pivot at
the centre. The eye sprites sit at (±3.2, −7.5) px from the centre, i.e.
(±0.032, +0.075) world units (mini: (±2.2, −5) px).

Stages: 1 unhurt, 2 cracked, 3 bitten and darker, 4 torn and leaking.
"""

import math

import palette as P
from colour import darken, lighten
from shapes import detail, spark, tone
from svg import Svg, OUTLINE


def _outline_points(cx, cy, rx, ry, notch=None, wobble=0.0, lumps=0, n=56):
    """Points of the body outline; notch = (angle°, depth px, width°) bites a piece out."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1.0 + wobble * math.sin(a * lumps)
        if notch:
            na, depth, width = notch
            d = math.degrees(abs((a - math.radians(na) + math.pi) % (2 * math.pi) - math.pi))
            if d < width:
                k -= depth / rx * (1 - d / width) ** 0.7
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return pts


def _path(pts):
    return "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in pts) + " Z"


def _shape(kind, size):
    """Body geometry per kind: centre, radii, head radius, outline character."""
    s = size / 32
    rx = {"fast": 8.3, "mini": 9.0, "stone": 10.5}.get(kind, 9.8) * s
    ry = {"mini": 8.5, "fast": 12.5}.get(kind, 11.8) * s
    return {"cx": size / 2, "cy": size / 2 + 2.2 * s, "rx": rx, "ry": ry, "head": 6.4 * s * (1.05 if kind == "mini" else 1),
            "wobble": {"slime": 0.05, "stone": 0.04}.get(kind, 0.0), "lumps": {"slime": 7, "stone": 9}.get(kind, 0),
            "s": s}


def _legs(svg, g, col):
    for i, dy in enumerate((-3.5, 1.5, 6.5)):
        y = g["cy"] + dy * g["s"]
        for side in (-1, 1):
            x = g["cx"] + side * (g["rx"] - 0.8 * g["s"])
            svg.line(x, y, x + side * 3.2 * g["s"], y + (1.2 - i * 0.4) * g["s"], stroke=OUTLINE, sw=2.6 * g["s"])
            svg.line(x, y, x + side * 3.0 * g["s"], y + (1.2 - i * 0.4) * g["s"], stroke=col, sw=1.2 * g["s"])


def _mandibles(svg, g, col, missing=False):
    hx, hy = g["cx"], g["cy"] - g["ry"] + 1.0 * g["s"]
    for side in (-1, 1):
        if missing and side == 1:
            continue
        s = g["s"]
        svg.path(f"M{hx + side * 2.6 * s:.2f} {hy + 1 * s:.2f} Q{hx + side * 4.2 * s:.2f} {hy - 3 * s:.2f} "
                 f"{hx + side * 1.2 * s:.2f} {hy - 3.6 * s:.2f}", None, stroke=OUTLINE, sw=2.4 * s)
        svg.path(f"M{hx + side * 2.6 * s:.2f} {hy + 1 * s:.2f} Q{hx + side * 4.2 * s:.2f} {hy - 3 * s:.2f} "
                 f"{hx + side * 1.2 * s:.2f} {hy - 3.6 * s:.2f}", None, stroke=col, sw=1.0 * s)


def _segments(svg, g, col, count=3):
    for i in range(count):
        y = g["cy"] - 1.5 * g["s"] + i * 4.6 * g["s"]
        t = (y - g["cy"]) / g["ry"]
        half = g["rx"] * math.sqrt(max(0.0, 1 - t * t)) - 0.8 * g["s"]
        svg.path(f"M{g['cx'] - half:.2f} {y:.2f} Q{g['cx']:.2f} {y + 3 * g['s']:.2f} {g['cx'] + half:.2f} {y:.2f}",
                 None, stroke=col, sw=1.0 * g["s"])


def _kind_marks(svg, kind, g, c):
    s, cx, cy = g["s"], g["cx"], g["cy"]
    if kind == "red":
        for dx, dy in [(-4, 1), (3.5, 3), (-1, 7), (4, 8.5)]:
            svg.circle(cx + dx * s, cy + dy * s, 1.6 * s, c["accent"], stroke=darken(c["body"][1], 0.3), sw=0.6 * s)
        svg.path(f"M{cx:.2f} {cy + g['ry'] - 0.5 * s:.2f} q1.5 2.5 -0.5 4", None, stroke=OUTLINE, sw=1.2 * s)
        spark(svg, cx - 0.5 * s, cy + g["ry"] + 3.8 * s, 1.8 * s, "#ffd23f")
    elif kind == "slime":
        for dx, dy, r in [(-g["rx"] - 0.5, 4, 1.6), (g["rx"] + 0.3, -1, 1.3), (-2, g["ry"] + 1.2, 1.4),
                          (5, g["ry"] - 0.5, 1.1)]:
            svg.circle(cx + dx * s if abs(dx) < 9 else cx + dx, cy + dy * s if abs(dy) < 9 else cy + dy, r * s,
                       c["body"][0], stroke=OUTLINE, sw=0.8 * s)
        svg.ellipse(cx - 3.5 * s, cy - 1 * s, 2.2 * s, 3.2 * s, c["belly"], stroke=False, opacity=0.7)
    elif kind == "splitter":
        svg.line(cx, cy - g["ry"] + 5.5 * s, cx, cy + g["ry"] - 0.5 * s, stroke=c["accent"], sw=1.4 * s)
        for i in range(5):
            y = cy - 4 * s + i * 3 * s
            svg.line(cx - 1.4 * s, y, cx + 1.4 * s, y + 0.6 * s, stroke=c["belly"], sw=0.8 * s)
    elif kind == "stone":
        for pts in ([(-7, -1), (-1, -2), (-2, 4), (-8, 4)], [(1, -2), (7, -1), (8, 4), (2, 4)],
                    [(-6, 6), (0, 5), (0, 10), (-4, 11)], [(1, 5), (6, 6), (4, 11), (1, 10)]):
            svg.poly([(cx + x * s, cy + y * s) for x, y in pts], c["belly"], stroke=c["accent"], sw=0.8 * s)
    elif kind == "gold":
        svg.ellipse(cx - 3.5 * s, cy - 1.5 * s, 2 * s, 3.4 * s, c["belly"], stroke=False)
        spark(svg, cx + 4.5 * s, cy + 2 * s, 2.6 * s, c["accent"])
        spark(svg, cx - 3 * s, cy + 7.5 * s, 1.8 * s, c["accent"])
    elif kind == "fast":
        for dy in (0, 4.5, 9):
            svg.path(f"M{cx - 4.5 * s:.2f} {cy + (dy - 1) * s:.2f} L{cx:.2f} {cy + (dy + 1.2) * s:.2f} "
                     f"L{cx + 4.5 * s:.2f} {cy + (dy - 1) * s:.2f}", None, stroke=c["accent"], sw=1.6 * s)
    else:  # normal, mini
        svg.ellipse(cx - 3.2 * s, cy - 0.5 * s, 1.8 * s, 3 * s, c["belly"], stroke=False, opacity=0.8)


def _damage(svg, g, stage, goo=P.GOO):
    s, cx, cy = g["s"], g["cx"], g["cy"]
    if stage >= 2:
        detail(svg, f"M{cx + 5 * s:.2f} {cy - 4 * s:.2f} l-2 {2.5 * s:.2f} l1.5 {1.5 * s:.2f} l-2.5 {2 * s:.2f}",
               sw=1.0 * s)
        svg.circle(cx + 7.5 * s, cy + 4 * s, 1.2 * s, goo[0], stroke=OUTLINE, sw=0.6 * s)
    if stage >= 3:
        detail(svg, f"M{cx - 6 * s:.2f} {cy + 5 * s:.2f} l2 {2 * s:.2f} l-1 {2 * s:.2f} l2.5 {1 * s:.2f}", sw=1.0 * s)
        svg.ellipse(cx - 2 * s, cy + 1 * s, 2.2 * s, 1.3 * s, goo[1], stroke=OUTLINE, sw=0.7 * s)
    if stage >= 4:
        wound = [(1, 5), (4, 3.5), (6, 5.5), (5, 8.5), (1.5, 9)]   # an open wound, px at full size
        svg.poly([(cx + x * s, cy + y * s) for x, y in wound], "#5a1f2a", stroke=OUTLINE, sw=0.8 * s)
        for dx, dy, r in [(-9.5, 2, 1.3), (10.5, 7, 1.1), (3, g["ry"] / s + 1.5, 1.5)]:
            svg.circle(cx + dx * s, cy + dy * s, r * s, goo[0], stroke=OUTLINE, sw=0.6 * s)


def grubble(kind, stage, size=None):
    size = size or (24 if kind == "mini" else 32)
    svg = Svg(size, size)
    c = P.GRUBBLE[kind]
    g = _shape(kind, size)
    darkness = {1: 0.0, 2: 0.0, 3: 0.14, 4: 0.3}[stage]
    base, shade = darken(c["body"][0], darkness), darken(c["body"][1], darkness)
    notch = {3: (25, 2.2 * g["s"], 28), 4: (-35, 3.2 * g["s"], 34)}.get(stage)
    _legs(svg, g, shade)
    _mandibles(svg, g, darken(c["accent"], 0.1) if kind != "gold" else "#b8861a", missing=stage == 4)
    body = _outline_points(g["cx"], g["cy"], g["rx"], g["ry"], notch=notch, wobble=g["wobble"], lumps=g["lumps"])
    svg.path(_path(body), tone(svg, base, shade), stroke=True, sw=1.5)
    # Head: the front bulge, carrying the eyes.
    svg.ellipse(g["cx"], g["cy"] - g["ry"] + g["head"] * 0.95, g["head"] * 1.12, g["head"] * 0.9,
                tone(svg, lighten(base, 0.08), base), stroke=OUTLINE, sw=1.0 * g["s"])
    _segments(svg, g, shade)
    _kind_marks(svg, kind, g, c)
    _damage(svg, g, stage)
    return svg


def splitter_half(stage):
    """The left half of a split splitter: flat, stitched cut on its right."""
    size = 32
    svg = Svg(20, size)
    c = P.GRUBBLE["splitter"]
    darkness = {1: 0.0, 2: 0.0, 3: 0.14, 4: 0.3}[stage]
    base, shade = darken(c["body"][0], darkness), darken(c["body"][1], darkness)
    cx, cy, rx, ry = 14, 18, 10, 11.8
    pts = [(cx + rx * math.cos(a), cy + ry * math.sin(a)) for a in
           [math.pi / 2 + math.pi * i / 28 for i in range(29)]]
    zig = [(cx + (0.9 if i % 2 else -0.4), cy - ry + i * (2 * ry / 10)) for i in range(11)]
    svg.line(4.5, 13, 1, 12, sw=2.6)
    svg.line(4.5, 13, 1.2, 12, stroke=shade, sw=1.2)
    svg.line(4, 20, 0.8, 20.5, sw=2.6)
    svg.line(4, 20, 1, 20.5, stroke=shade, sw=1.2)
    svg.path(_path(pts + zig), tone(svg, base, shade), stroke=True)
    svg.ellipse(cx - 1.5, cy - ry + 6, 5.5, 5, tone(svg, lighten(base, 0.08), base), stroke=OUTLINE, sw=1.0)
    svg.line(cx + 0.5, cy - ry + 2, cx + 0.5, cy + ry - 1, stroke=c["accent"], sw=1.4)
    svg.path("M6 17 Q10 19 13 17 M5 22 Q9 24 13 22", None, stroke=shade, sw=1.0)
    if stage >= 2:
        detail(svg, "M8 13 l-2 2.5 l1.5 1.5", sw=1.0)
    if stage >= 3:
        svg.ellipse(8, 24, 2, 1.2, P.GOO[1], stroke=OUTLINE, sw=0.7)
    if stage >= 4:
        svg.circle(3, 27, 1.3, P.GOO[0], stroke=OUTLINE, sw=0.6)
        svg.circle(16, 30.5, 1.2, P.GOO[0], stroke=OUTLINE, sw=0.6)
    return svg


def grub_eye(state):
    """6×6 Grubble eye: yellow with a slit pupil."""
    s = Svg(6, 6)
    if state == "closed":
        s.ellipse(3, 3, 2.4, 2.4, P.GRUB_EYE[1], sw=0.9)
        s.path("M1 3.2 Q3 4.6 5 3.2", None, stroke=OUTLINE, sw=0.9)
        return s
    s.circle(3, 3, 2.4, tone(s, *P.GRUB_EYE), sw=0.9)
    s.ellipse(3, 2.6, 0.7, 1.6, P.PUPIL, stroke=False)
    if state == "angry":
        s.path("M0.4 1.4 L5.6 2.8 L5.6 0.2 L0.4 0.2 Z", "#c8283a", stroke=False)
        s.line(0.4, 1.4, 5.6, 2.8, sw=0.9)
    return s


KINDS = ["normal", "red", "slime", "splitter", "stone", "gold", "fast", "mini"]


def build(w):
    for kind in KINDS:
        for stage in range(1, 5):
            w.save("grubbles", f"grubble_{kind}_{stage}", grubble(kind, stage))
    for stage in range(1, 5):
        w.save("grubbles", f"grubble_splitter_half_{stage}", splitter_half(stage))
    for state in ("open", "closed", "angry"):
        w.save("grubbles", "grubble_eye" if state == "open" else f"grubble_eye_{state}", grub_eye(state))
