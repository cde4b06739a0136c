#include "engine/app/world_drawing.h"

#include <algorithm>
#include <cmath>

#include "engine/components/camera.h"
#include "engine/components/drawable.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/text_label.h"
#include "engine/components/tile_layer.h"
#include "engine/effects/camera_impulse.h"
#include "engine/lighting/lighting_system.h"
#include "engine/render/renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

namespace {

/// Line pitch of a label of several lines, in line heights.
constexpr float kLabelLineSpacing = 1.15f;

// One line of a label, over its outline when it has one.
void drawLabelLine(TextLabel& t, Renderer& r, std::string_view line, Vec2 at, TextAlign align) {
  if (t.outline.a > 0) {
    // Four diagonal copies under the letters, drawn first (same layer and order keep submission order).
    const float w = t.outlineWidth;
    for (Vec2 off : {Vec2{-w, -w}, Vec2{w, -w}, Vec2{-w, w}, Vec2{w, w}})
      r.drawText(line, at + off, t.height, t.outline, align, t.sortingLayerIndex(), t.order);
  }
  r.drawText(line, at, t.height, t.color, align, t.sortingLayerIndex(), t.order);
}

// A label's lines ("\n" breaks them) stack downwards, the block centred on the entity.
void drawLabelLines(TextLabel& t, Renderer& r) {
  const std::string_view text = t.text;
  const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
  const float pitch = t.height * kLabelLineSpacing;
  Vec2 at = t.entity().position();
  at.y += (lines - 1) * pitch / 2;
  const TextAlign align = textAlignNamed(t.align);
  for (std::size_t from = 0;;) {
    const std::size_t end = text.find('\n', from);
    const std::string_view line =
        text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
    if (!line.empty()) drawLabelLine(t, r, line, at, align);
    if (end == std::string_view::npos) break;
    from = end + 1;
    at.y -= pitch;
  }
}

void drawTiles(TileLayer& t, Renderer& r, Rect view) {
  const MapTileLayer* l = t.layer();
  const MapData* map = t.map();
  if (!l || !l->visible) return;
  int layer = t.sortingLayerIndex();
  const std::vector<const SpriteInfo*>& sprites = t.tileSprites();
  Vec2 origin = t.entity().position();
  // Only the cells the camera sees, plus one cell of margin for big tiles.
  int c0 = std::max(0, static_cast<int>(std::floor((view.x - origin.x) / map->tileWidth)) - 1);
  int c1 = std::min(l->width - 1, static_cast<int>(std::ceil((view.x + view.w - origin.x) / map->tileWidth)) + 1);
  int r0 = std::max(0, static_cast<int>(std::floor(-(view.y + view.h - origin.y) / map->tileHeight)) - 1);
  int r1 = std::min(l->height - 1, static_cast<int>(std::ceil(-(view.y - origin.y) / map->tileHeight)) + 1);
  Color tint{1, 1, 1, l->opacity};
  for (int row = r0; row <= r1; ++row)
    for (int col = c0; col <= c1; ++col) {
      int cell = l->cells[row * l->width + col];
      if (cell < 0) continue;
      const TileInfo& tile = map->tiles[cell];
      SpriteDraw d;
      d.sprite = sprites[cell];
      // A tile image taller than its cell stands on the cell's bottom edge, as in Tiled.
      Vec2 size{tile.imageSize.x / kMapPixelsPerUnit, tile.imageSize.y / kMapPixelsPerUnit};
      d.position = origin + Vec2{col * map->tileWidth + size.x / 2, -((row + 1) * map->tileHeight) + size.y / 2};
      d.tint = tint;
      d.sortingLayer = layer;
      d.order = t.order;
      r.drawSprite(d);
    }
}

}  // namespace

void drawWorld(World& world, Renderer& renderer, LightingSystem& lighting) {
  Camera* cam = Camera::main();
  Vec2 screen = renderer.screenSize();
  Camera2D view;
  Color clear{0, 0, 0, 1};
  if (cam) {
    view = cam->view(screen);
    // Shakes move only the picture; aiming keeps to the steady camera.
    view.position += CameraImpulseListener::currentOffset();
    // A shake near the map's edge is damped on that side rather than show the void.
    if (const auto& bounds = world.sceneBounds()) {
      Rect shown = visibleWorldRect(view, screen);
      view.position = keepViewInside(view.position, {shown.w, shown.h}, *bounds);
    }
    clear = cam->backgroundColor;
  } else {
    view.viewport = cropViewport(screen.x, screen.y, 16.0f / 9.0f);
  }
  renderer.beginFrame(clear);
  renderer.setCamera(view);
  // A map without a global light draws unlit.
  lighting.collect(world, renderer);
  if (!cam) return;
  Rect visible = visibleWorldRect(view, screen);

  for (TileLayer* t : world.each<TileLayer>()) drawTiles(*t, renderer, visible);
  for (SpriteRenderer* s : world.each<SpriteRenderer>()) {
    const SpriteInfo* info = s->info();
    if (!info) continue;
    SpriteDraw d;
    d.sprite = info;
    Entity& e = s->entity();
    d.position = e.position();
    Vec2 scale = e.lossyScale();
    if (s->size.x > 0 && s->size.y > 0 && info->worldSize.x > 0 && info->worldSize.y > 0)
      scale = {scale.x * s->size.x / info->worldSize.x, scale.y * s->size.y / info->worldSize.y};
    d.scale = scale;
    d.rotation = e.rotation();
    d.tint = s->color;
    d.sortingLayer = s->sortingLayerIndex();
    d.order = s->order;
    d.flipX = s->flipX;
    renderer.drawSprite(d);
  }
  for (Drawable* d : world.each<Drawable>()) d->draw(renderer, visible);
  for (TextLabel* t : world.each<TextLabel>()) {
    if (t->text.empty()) continue;
    drawLabelLines(*t, renderer);
  }
}

}  // namespace eng
