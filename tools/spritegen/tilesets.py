"""Tiled tilesets (JSON, "collection of images") for each map's tiles and props."""

import json
import os
import re


def _size(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        head = f.read(400)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return int(w), int(h)


def tileset(name, entries, writer, tile_size=None):
    """entries: [(sprite name, properties dict)]."""
    tiles = []
    max_w = max_h = 0
    for i, (sprite, props) in enumerate(entries):
        rel = writer.written[sprite]
        w, h = _size(writer.root, rel)
        max_w, max_h = max(max_w, w), max(max_h, h)
        tile = {"id": i, "image": f"../sprites/{rel}", "imagewidth": w, "imageheight": h}
        if props:
            tile["properties"] = [{"name": k, "type": "bool", "value": v} for k, v in props.items()]
        tiles.append(tile)
    tw, th = tile_size or (max_w, max_h)
    return {
        "columns": 0, "grid": {"height": 1, "orientation": "orthogonal", "width": 1},
        "margin": 0, "name": name, "spacing": 0, "tilecount": len(tiles),
        "tiledversion": "1.10.2", "tileheight": th, "tilewidth": tw,
        "tiles": tiles, "type": "tileset", "version": "1.10",
    }


def write(out_dir, name, data):
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, f"{name}.tsj"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def build(out_dir, writer, maps):
    """maps: (prefix, holder of TILES and PROPS, both [(sprite name, solid)])."""
    for prefix, module in maps:
        tiles = [(n, {"solid": solid}) for n, solid in module.TILES]
        write(out_dir, prefix, tileset(prefix, tiles, writer, tile_size=(32, 32)))
        props = [(n, {"solid": solid}) for n, solid in module.PROPS]
        write(out_dir, f"{prefix}_props", tileset(f"{prefix}_props", props, writer))
