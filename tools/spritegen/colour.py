"""Hex colour arithmetic."""


def _rgb(h):
    h = h.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Colour a moved a fraction t toward b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def darken(c, t):
    return mix(c, "#1c1a26", t)


def lighten(c, t):
    return mix(c, "#ffffff", t)
