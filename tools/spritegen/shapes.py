"""Shared drawing helpers: the kit's two-tone shading and outlined shapes."""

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
