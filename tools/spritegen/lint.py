"""Finds SVG constructs that SDL2_image's rasteriser draws differently from a
browser, in generated and hand-made sprites alike.

- Gradient geometry in the shape's box (the default units) must be in percent:
  the rasteriser reads plain numbers there as pixels, so x2="1" collapses the
  gradient and the whole shape takes its last stop.
- Filters (blur, shadows), masks, clip paths, text, embedded images, patterns
  and <style> sheets are skipped without a word: the shape is drawn sharp,
  unclipped or not at all.
"""

import os
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"
GEOMETRY = {"linearGradient": ("x1", "y1", "x2", "y2"), "radialGradient": ("cx", "cy", "r", "fx", "fy")}
NOT_DRAWN = {"filter", "mask", "clipPath", "text", "image", "style", "foreignObject", "pattern"}
NOT_DRAWN_ATTRS = {"filter", "mask", "clip-path"}


def problems_in(text):
    """The problems of one SVG document, as short sentences."""
    try:
        root = ET.fromstring(text)
    except ET.ParseError as e:
        return [f"not well-formed XML ({e})"]
    found = []
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag in NOT_DRAWN:
            found.append(f"<{tag}> is not drawn by the game's rasteriser")
        for attr in NOT_DRAWN_ATTRS & set(el.attrib):
            found.append(f"<{tag} {attr}=...> is not drawn by the game's rasteriser")
        if tag in GEOMETRY and el.get("gradientUnits", "objectBoundingBox") == "objectBoundingBox":
            for attr in GEOMETRY[tag]:
                value = el.get(attr)
                if value is not None and not value.strip().endswith("%"):
                    found.append(f'<{tag} id="{el.get("id", "")}"> {attr}="{value}" must be a percentage '
                                 "(plain numbers are read as pixels)")
    return found


def lint(root):
    """Every problem under a sprites folder, as 'relative/path.svg: problem'."""
    report = []
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(".svg"):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            report.extend(f"{rel}: {p}" for p in problems_in(text))
    return sorted(report)
