"""Tiny SVG writer for the sprite kit.

Only what SDL2_image's rasteriser reads well: paths, rects, circles, ellipses,
polygons, lines, groups with transforms and simple linear/radial gradients.

Gradient geometry is written in percent of the shape's box: SDL2_image's
rasteriser takes plain numbers there as pixels, so a gradient given as 0..1
collapses and paints its last stop over the whole shape.
"""

import os

OUTLINE = "#1c1a26"   # the one outline colour of the whole kit
STROKE = 1.5          # the one outline width, in sprite px (100 px = 1 world unit)


def pct(v):
    """A fraction of the shape's box as a percentage (see the module note)."""
    return f"{num(v * 100)}%"


def num(v):
    """Short decimal text for a coordinate."""
    if isinstance(v, int):
        return str(v)
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{num(value) if isinstance(value, (int, float)) else value}"')
    return " ".join(parts)


def style(fill, stroke, sw, opacity, scale=1.0):
    """Fill/stroke attributes; stroke=True means the kit outline."""
    if stroke is True:
        stroke = OUTLINE
    out = {"fill": fill if fill else "none"}
    if stroke:
        out["stroke"] = stroke
        out["stroke_width"] = (STROKE if sw is None else sw) * scale
        out["stroke_linejoin"] = "round"
        out["stroke_linecap"] = "round"
    if opacity is not None:
        out["opacity"] = opacity
    return out


class Svg:
    """One sprite: a canvas of width × height px with a matching viewBox."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []
        self._ids = 0
        self.sw_scale = 1.0   # multiplies every stroke width (icons drawn zoomed keep thin lines)

    # --- gradients -------------------------------------------------------
    @staticmethod
    def _stops(stops):
        """(offset, colour) or (offset, colour, opacity 0..1) entries as <stop> elements."""
        out = []
        for stop in stops:
            offset, colour = stop[0], stop[1]
            alpha = f' stop-opacity="{num(stop[2])}"' if len(stop) > 2 else ""
            out.append(f'<stop offset="{num(offset)}" stop-color="{colour}"{alpha}/>')
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Vertical (default) linear gradient over the shape's box; returns a fill value."""
        self._ids += 1
        gid = f"g{self._ids}"
        s = self._stops(stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{pct(x1)}" y1="{pct(y1)}" '
                         f'x2="{pct(x2)}" y2="{pct(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        """Radial gradient over the shape's box (centre and radius as fractions of it)."""
        self._ids += 1
        gid = f"g{self._ids}"
        s = self._stops(stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{pct(cx)}" cy="{pct(cy)}" '
                         f'r="{pct(r)}">{s}</radialGradient>')
        return f"url(#{gid})"

    # --- shapes ----------------------------------------------------------
    def add(self, text):
        self.body.append(text)
        return self

    def rect(self, x, y, w, h, fill, stroke=True, rx=None, sw=None, opacity=None):
        return self.add(f"<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, **style(fill, stroke, sw, opacity, self.sw_scale))}/>")

    def circle(self, cx, cy, r, fill, stroke=True, sw=None, opacity=None):
        return self.add(f"<circle {attrs(cx=cx, cy=cy, r=r, **style(fill, stroke, sw, opacity, self.sw_scale))}/>")

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, sw=None, opacity=None):
        return self.add(f"<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **style(fill, stroke, sw, opacity, self.sw_scale))}/>")

    def path(self, d, fill, stroke=True, sw=None, opacity=None):
        return self.add(f"<path {attrs(d=d, **style(fill, stroke, sw, opacity, self.sw_scale))}/>")

    def poly(self, points, fill, stroke=True, sw=None, opacity=None):
        pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
        return self.add(f"<polygon {attrs(points=pts, **style(fill, stroke, sw, opacity, self.sw_scale))}/>")

    def line(self, x1, y1, x2, y2, stroke=OUTLINE, sw=None, opacity=None, dash=None):
        st = style(None, stroke, sw, opacity, self.sw_scale)
        return self.add(f"<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, stroke_dasharray=dash, **st)}/>")

    def polyline(self, points, stroke=OUTLINE, sw=None, opacity=None):
        pts = " ".join(f"{num(x)},{num(y)}" for x, y in points)
        return self.add(f"<polyline {attrs(points=pts, **style(None, stroke, sw, opacity, self.sw_scale))}/>")

    def group(self, transform=None, opacity=None):
        """Starts a <g>; close it with end()."""
        return self.add(f"<g {attrs(transform=transform, opacity=opacity)}>".replace("<g >", "<g>"))

    def end(self):
        return self.add("</g>")

    def include(self, other):
        """Copies another sprite's shapes and gradients (for composites)."""
        offset = len(self.defs)
        for d in other.defs:
            self.defs.append(d)
        body = list(other.body)
        if offset:
            # Renumber the other sprite's gradient ids so they stay unique here.
            for i in range(len(other.defs), 0, -1):
                old, new = f"g{i}", f"g{i + self._ids}"
                self.defs[offset + i - 1] = self.defs[offset + i - 1].replace(f'id="{old}"', f'id="{new}"')
                body = [b.replace(f"url(#{old})", f"url(#{new})") for b in body]
        self._ids += other._ids
        self.body.extend(body)
        return self

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(self.width)}" '
                f'height="{num(self.height)}" viewBox="0 0 {num(self.width)} {num(self.height)}">')
        lines = [head]
        if self.defs:
            lines.append("<defs>")
            lines.extend(self.defs)
            lines.append("</defs>")
        lines.extend(self.body)
        lines.append("</svg>")
        return "\n".join(lines) + "\n"


class Writer:
    """Writes sprites under the sprites root and remembers every name written."""

    def __init__(self, root):
        self.root = root
        self.written = {}   # name -> relative path

    def save(self, folder, name, svg):
        if name in self.written:
            raise ValueError(f"sprite name {name} used twice ({self.written[name]} and {folder})")
        directory = os.path.join(self.root, folder)
        os.makedirs(directory, exist_ok=True)
        rel = f"{folder}/{name}.svg"
        with open(os.path.join(self.root, rel), "w", encoding="utf-8") as f:
            f.write(svg.text())
        self.written[name] = rel
        return rel
