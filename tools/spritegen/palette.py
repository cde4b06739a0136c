"""Colours of the kit. Each entry is (base, shade) or a single hex value.

Light comes from the top-left: the shade tone sits on the lower-right of a shape.
"""

# Characters
SKIN = ("#f2c29b", "#d69a72")
HOODIE = ("#3b7dd8", "#2a5aa3")
HAIR = ("#6a4328", "#452a18")
EYE_WHITE = "#fbfbf4"
PUPIL = "#1c1a26"
BLOOD = ("#c8283a", "#8e1424")
BANDAGE = ("#f4ecd8", "#d3c6a6")

# Grubbles, per kind: body (base, shade), belly/pattern, accent
GRUBBLE = {
    "normal":   {"body": ("#7dc24b", "#56922f"), "belly": "#a6dc72", "accent": "#3c6b1f"},
    "red":      {"body": ("#e0483c", "#a92c25"), "belly": "#ff9a5c", "accent": "#ffd23f"},
    "slime":    {"body": ("#4fd6b0", "#2c9f82"), "belly": "#a8f2dc", "accent": "#1f7a62"},
    "splitter": {"body": ("#a066d6", "#7140a3"), "belly": "#caa2ef", "accent": "#4e2a75"},
    "stone":    {"body": ("#979089", "#6c665f"), "belly": "#b8b2a9", "accent": "#4f4a44"},
    "gold":     {"body": ("#f2c43a", "#c8921c"), "belly": "#ffe89a", "accent": "#fff6d0"},
    "fast":     {"body": ("#f5902e", "#c26118"), "belly": "#ffc27a", "accent": "#ffe14d"},
    "mini":     {"body": ("#b9e36b", "#86b043"), "belly": "#dcf5a8", "accent": "#5d8a2a"},
}
GOO = ("#d8e84a", "#a3b52a")       # what leaks out of a hurt Grubble
GRUB_EYE = ("#fff27a", "#d9c23a")

# Maps
HOUSE = {
    "wood": ("#b57c48", "#8d5a30"), "wood_light": "#c9935f", "wood_seam": "#6e4424",
    "carpet": ("#8e3b46", "#742c37"), "carpet_motif": "#a64e59",
    "tile": ("#ebe5d5", "#a8b5ba"), "grout": "#8c8577",
    "bath": ("#a9d4dd", "#86b9c6"), "bath_grout": "#6d9fac",
    "wall": ("#5d4535", "#402e23"), "wall_top": "#7a5d48",
    "wallpaper": ("#dcc79d", "#c2a877"), "wallpaper_stripe": "#b9776a",
    "skirting": "#f0e6d2",
    "fabric": ("#6f8f5a", "#537043"), "fabric2": ("#c9704a", "#9f5234"),
    "linen": ("#f1ede4", "#cfc8b8"), "blanket": ("#4f78b8", "#385a8f"),
    "grass": ("#6aa84f", "#548a3d"), "concrete": ("#a19d96", "#868179"),
    "counter": ("#e2ddd2", "#bdb6a8"), "metal": ("#c3c9cf", "#8e969e"),
    "leaf": ("#4fa04a", "#357a34"), "pot": ("#c4643c", "#97472a"),
    "siding": ("#cdbf9f", "#a8997a"), "plinth": ("#857d73"), "slab": ("#b9b2a6", "#aaa295"),
    "hedge": "#3d7a36",
}
LAB = {
    "floor": ("#c8d3db", "#aebcc7"), "grout": "#8797a4",
    "floor2": ("#9fb2c0", "#869aa9"),
    "wall": ("#45566a", "#2f3c4b"), "wall_top": "#5f7389",
    "panel": ("#dfe6ec", "#b5c1cb"), "accent": "#36c6e0", "hazard": "#e8c43a",
    "metal": ("#aab4bd", "#7d8892"), "glass": "#8fe3f0", "screen": "#123a4a",
    "red": "#e04848", "green": "#4ccf6a",
}
PLANE = {
    "carpet": ("#3e507c", "#334368"), "carpet_motif": "#566a9c",
    "aisle": ("#8b919b", "#737984"), "floor": ("#7d848d", "#676e77"),
    "wall": ("#d8dce1", "#aeb4bc"), "wall_top": "#eef0f3", "window": "#74b6e8",
    "seat": ("#2f6fb5", "#235690"), "headrest": "#e8e8e4",
    "metal": ("#b9c0c8", "#8b939c"), "galley": ("#c9ccd1", "#a3a8af"),
    "accent": "#e05a3a",
}
CASINO = {
    "carpet": ("#9c1f2e", "#7d1624"), "carpet_motif": "#d9a935",
    "marble": ("#2c1d22", "#221519"), "marble_vein": "#4a343b",
    "wall": ("#5e1421", "#3c0b15"), "wall_top": "#7c2232", "gold": ("#e3b23c", "#b5861e"),
    "felt": ("#1f7a4a", "#165c37"), "wood": ("#6b3a1f", "#4c2713"),
    "neon": "#ff4fa3", "chip": "#f5f0e6", "black": "#242028",
}

# Effects
FIRE = ("#ffb830", "#f0602a", "#fff1a8")
ICE = ("#bfeaff", "#7cc7ef", "#ffffff")
SMOKE = ("#8c8a90", "#5e5c63")
