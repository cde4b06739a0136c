"""Shared drawing helpers: the kit's two-tone shading and outlined shapes."""

import random

from colour import darken, lighten
from svg import OUTLINE


def tone(svg, base, shade, cut=0.72):
    """Two-tone fill for a round shape: flat base, shade crescent lower-right."""
    return svg.radial([(0, base), (cut, base), (cut, shade), (1, shade)], cx=0.4, cy=0.36, r=0.72)


def vtone(svg, base, shade, cut=0.7):
    """Two-tone fill for a box: flat base, shade band at the bottom."""
    return svg.linear([(0, base), (cut, base), (cut, shade), (1, shade)])


def htone(svg, base, shade, cut=0.7):
    """Two-tone fill for a box lit from the left: shade band at the right."""
    return svg.linear([(0, base), (cut, base), (cut, shade), (1, shade)], x1=0, y1=0, x2=1, y2=0)


def ball(svg, cx, cy, r, colours, stroke=True, sw=None, opacity=None):
    base, shade = colours
    svg.circle(cx, cy, r, tone(svg, base, shade), stroke=stroke, sw=sw, opacity=opacity)


def oval(svg, cx, cy, rx, ry, colours, stroke=True, sw=None, opacity=None):
    base, shade = colours
    svg.ellipse(cx, cy, rx, ry, tone(svg, base, shade), stroke=stroke, sw=sw, opacity=opacity)


def box(svg, x, y, w, h, colours, rx=1.5, stroke=True, sw=None, opacity=None):
    base, shade = colours
    svg.rect(x, y, w, h, vtone(svg, base, shade), stroke=stroke, rx=rx, sw=sw, opacity=opacity)


def detail(svg, d, colour=OUTLINE, sw=1.0, opacity=None):
    """A thin inner line (seams, cracks): thinner than the outline."""
    svg.path(d, None, stroke=colour, sw=sw, opacity=opacity)


def spark(svg, cx, cy, r, colour="#ffffff", opacity=None):
    """Four-point highlight star."""
    k = r * 0.28
    pts = [(cx, cy - r), (cx + k, cy - k), (cx + r, cy), (cx + k, cy + k),
           (cx, cy + r), (cx - k, cy + k), (cx - r, cy), (cx - k, cy - k)]
    svg.poly(pts, colour, stroke=False, opacity=opacity)


def wrapped(size, x, y, reach):
    """The offsets at which a mark of the given reach around (x, y) must be drawn
    so that it continues across the edges of a size × size tile."""
    out = []
    for dx in (-size, 0, size):
        for dy in (-size, 0, size):
            if -reach < x + dx < size + reach and -reach < y + dy < size + reach:
                out.append((dx, dy))
    return out


def seamless_texture(svg, base, seed, size=32, blotches=12, specks=34, contrast=1.0):
    """Fills a tile with a low-contrast, direction-free grain (soft blotches and
    specks of lighter and darker tone) that wraps around every edge. Nothing in
    it stands out, so a wall of many copies reads as one surface, not as blocks."""
    rnd = random.Random(seed)
    svg.rect(0, 0, size, size, base, stroke=False)
    for i in range(blotches):
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        rx, ry = rnd.uniform(3, 6), rnd.uniform(2.5, 5)
        colour = lighten(base, 0.05) if i % 2 else darken(base, 0.1)
        for dx, dy in wrapped(size, x, y, max(rx, ry)):
            svg.ellipse(x + dx, y + dy, rx, ry, colour, stroke=False, opacity=round(0.55 * contrast, 2))
    for i in range(specks):
        x, y = rnd.uniform(0, size), rnd.uniform(0, size)
        r = rnd.uniform(0.35, 0.9)
        colour = lighten(base, 0.16) if i % 3 == 0 else darken(base, 0.3)
        for dx, dy in wrapped(size, x, y, r):
            svg.circle(x + dx, y + dy, r, colour, stroke=False, opacity=round(rnd.uniform(0.35, 0.7) * contrast, 2))
