"""Effects: puddles, ice, fire, smoke, sparks, explosions, small particles."""

import math
import random

import palette as P
from colour import lighten
from shapes import detail, spark, tone
from svg import Svg, OUTLINE


def _blob(cx, cy, r, n, rnd, jitter=0.25):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        k = 1 + rnd.uniform(-jitter, jitter)
        pts.append((cx + r * k * math.cos(a), cy + r * 0.85 * k * math.sin(a)))
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
    for i in range(n):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % n]
        d += f" Q{x1 + (x2 - x1) / 2 + (y1 - y2) * 0.2:.1f} {y1 + (y2 - y1) / 2 + (x2 - x1) * 0.2:.1f} {x2:.1f} {y2:.1f}"
    return d + " Z"


def slime_puddle(size, seed):
    s = Svg(size[0], size[1])
    rnd = random.Random(seed)
    base, shade = P.GRUBBLE["slime"]["body"]
    cx, cy, r = size[0] / 2, size[1] / 2, min(size) / 2 - 3
    s.path(_blob(cx, cy, r, 9, rnd), tone(s, base, shade), sw=1.5, opacity=0.85)
    s.path(_blob(cx - r * 0.2, cy - r * 0.15, r * 0.45, 7, rnd), lighten(base, 0.35), stroke=False, opacity=0.7)
    for _ in range(3):
        s.circle(cx + rnd.uniform(-r, r) * 0.6, cy + rnd.uniform(-r, r) * 0.5, rnd.uniform(1, 2.2), "#ffffff",
                 stroke=False, opacity=0.7)
    return s


def ice_block():
    """Laid over a frozen Grubble, 36×36."""
    s = Svg(36, 36)
    s.poly([(6, 3), (30, 2), (34, 10), (33, 31), (27, 34), (4, 33), (2, 24), (3, 8)],
           tone(s, P.ICE[0], P.ICE[1]), stroke="#4a8fc0", sw=1.5, opacity=0.6)
    s.poly([(7, 5), (18, 4.5), (9, 14)], "#ffffff", stroke=False, opacity=0.75)
    s.line(24, 8, 30, 20, stroke="#ffffff", sw=1.2, opacity=0.8)
    detail(s, "M12 30 l5 -6 l4 2 M28 26 l-3 -3", colour="#4a8fc0", sw=0.9)
    return s


def ice_shard():
    s = Svg(10, 10)
    s.poly([(5, 0.8), (8.5, 5), (5, 9.2), (1.5, 5)], P.ICE[0], stroke="#4a8fc0", sw=1.0)
    s.line(5, 2, 5, 8, stroke="#ffffff", sw=0.7)
    return s


def flame(frame):
    """A flame tongue, 20×24, tip up; three frames that flicker."""
    s = Svg(20, 24)
    lean = [-1.5, 0.0, 1.8][frame]
    h = [2.5, 1.0, 3.2][frame]
    outer, mid, core = P.FIRE[1], P.FIRE[0], P.FIRE[2]
    s.path(f"M10 23 Q2 21 3 14 Q4 9 {7 + lean} {5 + h} Q{8 + lean} 9 10 9 Q{11 + lean} {2 + h} {10 + lean} {0.8 + h} "
           f"Q{17 + lean} 7 17 14 Q18 21 10 23 Z", outer, sw=1.2)
    s.path(f"M10 21.5 Q5 20 5.8 15 Q6.5 11 {9 + lean} {8 + h} Q{10.5 + lean} 11 12 10.5 Q15.5 14 14.5 17.5 "
           f"Q13.5 21 10 21.5 Z", mid, stroke=False)
    s.ellipse(10 + lean * 0.3, 17.5, 2.8, 3.6, core, stroke=False)
    return s


def burning():
    """Little flames around a burning Grubble, 36×36 overlay."""
    s = Svg(36, 36)
    for x, y, k in [(6, 18, 0.55), (28, 14, 0.6), (18, 5, 0.5), (14, 27, 0.45), (27, 28, 0.5)]:
        s.group(f"translate({x - 10 * k:.1f} {y - 12 * k:.1f}) scale({k})")
        s.include(flame(int(x) % 3))
        s.end()
    return s


def _puff(s, cx, cy, r, colour, alpha, core=0.5):
    """One soft ball of smoke: even in the middle, fading to nothing at its rim."""
    fill = s.radial([(0, colour, alpha), (core, colour, alpha * 0.9), ((1 + core) / 2, colour, alpha * 0.45),
                     (1, colour, 0)])
    s.circle(cx, cy, r, fill, stroke=False)


def _cloud(s, cx, cy, spread, radius, alpha, rnd, count, glow=None):
    """A lumpy cloud of soft puffs lit from the top-left: shadow puffs low-right,
    the body, then light puffs high-left. radius is (min, max) of one puff."""
    base, shade = P.SMOKE
    light = lighten(base, 0.4)
    spots = []
    for i in range(count):
        a = 2 * math.pi * i / count + rnd.uniform(-0.3, 0.3)
        d = spread * (0.5 + 0.5 * rnd.random()) if i else 0
        spots.append((cx + d * math.cos(a), cy + d * math.sin(a) * 0.85, rnd.uniform(*radius)))
    k = radius[1] * 0.18
    for x, y, r in spots:
        _puff(s, x + k, y + k, r, shade, alpha * 0.8)
    for x, y, r in spots:
        _puff(s, x, y, r * 0.9, base, alpha)
    if glow:
        _puff(s, cx, cy, spread, glow, 0.55, core=0.3)
    for x, y, r in spots[: max(2, count // 2)]:
        _puff(s, x - k, y - k, r * 0.6, light, alpha * 0.7, core=0.3)


def smoke(frame):
    """A rising puff, 24×24, in three frames: dense and small, then wider and thinner."""
    s = Svg(24, 24)
    rnd = random.Random(11 + frame)
    spread = [2.5, 4, 5][frame]
    radius = [(4.5, 5.5), (5.5, 6.5), (6, 7)][frame]
    alpha = [0.9, 0.7, 0.45][frame]
    _cloud(s, 12, 12, spread, radius, alpha, rnd, 4 + frame)
    return s


def spark_particle():
    s = Svg(8, 8)
    spark(s, 4, 4, 3.8, "#ffe14d")
    s.circle(4, 4, 1.2, "#ffffff", stroke=False)
    return s


def sparks_burst():
    s = Svg(24, 24)
    for i in range(8):
        a = i * math.pi / 4 + 0.2
        r1, r2 = 4, 10 + (i % 3)
        s.line(12 + r1 * math.cos(a), 12 + r1 * math.sin(a), 12 + r2 * math.cos(a), 12 + r2 * math.sin(a),
               stroke="#ffd23f", sw=1.4)
    s.circle(12, 12, 2.5, "#ffffff", stroke=False)
    return s


def muzzle_flash():
    s = Svg(16, 20)
    s.poly([(8, 0.5), (10, 7), (15, 5), (11, 11), (13, 19), (8, 14), (3, 19), (5, 11), (1, 5), (6, 7)],
           "#ffd23f", stroke="#f0602a", sw=1.0)
    s.ellipse(8, 11, 2.6, 3.4, "#ffffff", stroke=False)
    return s


def hit_effect():
    s = Svg(16, 16)
    s.poly([(8, 0.5), (9.8, 6.2), (15.5, 8), (9.8, 9.8), (8, 15.5), (6.2, 9.8), (0.5, 8), (6.2, 6.2)],
           "#fff3a0", stroke="#f0a020", sw=1.0)
    return s


def goo_splat():
    s = Svg(24, 24)
    rnd = random.Random(5)
    s.path(_blob(12, 12, 7, 8, rnd, 0.35), tone(s, *P.GOO), sw=1.2)
    for a in range(5):
        ang = a * 1.3
        s.circle(12 + 9.5 * math.cos(ang), 12 + 9 * math.sin(ang), 1.4, P.GOO[0], sw=0.7)
    return s


def particle(colour, size=6):
    s = Svg(size, size)
    s.circle(size / 2, size / 2, size / 2 - 0.8, colour, sw=0.8)
    return s


def shell_casing():
    s = Svg(4, 8)
    s.rect(1, 1, 2, 6, P.GRUBBLE["gold"]["body"][0], sw=0.7, rx=0.5)
    return s


def dust():
    s = Svg(16, 16)
    for x, y, r in [(6, 9, 4), (10.5, 7, 3.5), (9, 11, 3)]:
        s.circle(x, y, r, "#cfc6b5", stroke=False, opacity=0.7)
    return s


def sleep_z():
    s = Svg(12, 12)
    for sw, col in ((3, OUTLINE), (1.4, "#ffffff")):
        s.path("M2.5 3 L9.5 3 L2.5 9.5 L9.5 9.5", None, stroke=col, sw=sw)
    return s


def stun_star():
    s = Svg(10, 10)
    s.poly([(5, 0.6), (6.3, 3.6), (9.5, 3.8), (7, 5.9), (7.9, 9.3), (5, 7.5), (2.1, 9.3), (3, 5.9), (0.5, 3.8),
            (3.7, 3.6)], "#ffe14d", sw=0.9)
    return s


def scream_ring():
    s = Svg(48, 48)
    s.circle(24, 24, 21, None, stroke="#ffffff", sw=2.0, opacity=0.8)
    s.circle(24, 24, 15, None, stroke="#ffffff", sw=1.4, opacity=0.6)
    return s


def speed_trail():
    s = Svg(16, 32)
    for x, op in ((4, 0.5), (8, 0.8), (12, 0.5)):
        s.line(x, 2, x, 30, stroke="#ffe14d", sw=1.6, opacity=op)
    return s


def shadow(w=20, h=10):
    s = Svg(w, h)
    s.ellipse(w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5, "#000000", stroke=False, opacity=0.28)
    return s


def glow(colour, size=32):
    s = Svg(size, size)
    s.circle(size / 2, size / 2, size / 2, s.radial([(0, colour), (1, colour)]), stroke=False, opacity=0.25)
    s.circle(size / 2, size / 2, size / 3, colour, stroke=False, opacity=0.3)
    return s


def explosion(frame):
    """Five frames, 96×96: flash, fireball, biggest fireball, smoke with embers, fading smoke."""
    s = Svg(96, 96)
    rnd = random.Random(40 + frame)
    if frame == 1:
        s.circle(48, 48, 18, "#ffe98a", stroke=False, opacity=0.6)
        s.path(_blob(48, 48, 14, 10, rnd, 0.3), "#fff6c8", stroke="#ffb830", sw=1.5)
        return s
    if frame in (2, 3):
        r = 28 if frame == 2 else 40
        s.path(_blob(48, 48, r, 12, rnd, 0.18), P.FIRE[1], sw=1.5)
        s.path(_blob(48, 47, r * 0.72, 10, rnd, 0.2), P.FIRE[0], stroke=False)
        s.path(_blob(47, 46, r * 0.4, 8, rnd, 0.25), P.FIRE[2], stroke=False)
        if frame == 3:
            for _ in range(7):
                a = rnd.uniform(0, 2 * math.pi)
                _puff(s, 48 + 40 * math.cos(a), 48 + 36 * math.sin(a), rnd.uniform(4, 6), P.SMOKE[0], 0.8)
        return s
    if frame == 4:
        # Dark smoke still glowing inside, with embers drifting out of it.
        _cloud(s, 48, 48, 27, (15, 19), 0.85, rnd, 9, glow=P.FIRE[1])
        for _ in range(7):
            a = rnd.uniform(0, 2 * math.pi)
            d = rnd.uniform(10, 34)
            x, y = 48 + d * math.cos(a), 48 + d * math.sin(a)
            _puff(s, x, y, 3.5, P.FIRE[0], 0.6, core=0.2)
            s.circle(x, y, 1.3, P.FIRE[2], stroke=False)
        return s
    _cloud(s, 48, 48, 30, (14, 17), 0.42, rnd, 10)   # the last, thinning smoke
    return s


def scorch():
    s = Svg(64, 64)
    rnd = random.Random(9)
    s.path(_blob(32, 32, 28, 14, rnd, 0.22), "#1c1a1c", stroke=False, opacity=0.45)
    s.path(_blob(32, 32, 16, 10, rnd, 0.25), "#1c1a1c", stroke=False, opacity=0.4)
    return s


def teleport_ring():
    s = Svg(48, 48)
    s.circle(24, 24, 20, None, stroke="#7ff3ff", sw=3.0, opacity=0.8)
    s.circle(24, 24, 13, None, stroke="#ffffff", sw=1.6, opacity=0.7)
    for i in range(6):
        a = i * math.pi / 3
        spark(s, 24 + 20 * math.cos(a), 24 + 20 * math.sin(a), 2.6, "#ffffff")
    return s


def pointer():
    """The bouncing arrow over something usable, 16×16, pointing down at it."""
    s = Svg(16, 16)
    s.poly([(8, 15), (1.5, 7), (5.5, 7), (5.5, 1), (10.5, 1), (10.5, 7), (14.5, 7)], "#ffffff", sw=1.5)
    return s


def build(w):
    w.save("fx", "fx_slime_puddle", slime_puddle((48, 40), 2))
    w.save("fx", "fx_slime_small", slime_puddle((24, 20), 4))
    w.save("fx", "fx_ice", ice_block())
    w.save("fx", "fx_ice_shard", ice_shard())
    for i in range(3):
        w.save("fx", f"fx_fire_{i + 1}", flame(i))
    w.save("fx", "fx_burning", burning())
    for i in range(3):
        w.save("fx", f"fx_smoke_{i + 1}", smoke(i))
    w.save("fx", "fx_spark", spark_particle())
    w.save("fx", "fx_sparks", sparks_burst())
    w.save("fx", "fx_muzzle_flash", muzzle_flash())
    w.save("fx", "fx_hit", hit_effect())
    w.save("fx", "fx_goo_splat", goo_splat())
    w.save("fx", "fx_goo_drop", particle(P.GOO[0]))
    w.save("fx", "fx_ember", particle(P.FIRE[0], 4))
    w.save("fx", "fx_debris", particle("#8a7a66"))
    w.save("fx", "fx_shell", shell_casing())
    w.save("fx", "fx_dust", dust())
    w.save("fx", "fx_sleep_z", sleep_z())
    w.save("fx", "fx_stun_star", stun_star())
    w.save("fx", "fx_scream_ring", scream_ring())
    w.save("fx", "fx_speed_trail", speed_trail())
    w.save("fx", "fx_shadow", shadow())
    w.save("fx", "fx_glow", glow("#ffffff"))
    for i in range(1, 6):
        w.save("fx", f"explosion_{i}", explosion(i))
    w.save("fx", "fx_scorch", scorch())
    w.save("fx", "fx_teleport", teleport_ring())
    w.save("fx", "fx_pointer", pointer())
