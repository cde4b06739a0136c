#include "engine/components/sprite_renderer.h"

#include "engine/app/engine.h"
#include "engine/core/log.h"

namespace eng {

void SpriteRenderer::describe(ClassBuilder& c) {
  c.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("size", &SpriteRenderer::size)
      .field("sortingLayer", &SpriteRenderer::sortingLayer)
      .field("order", &SpriteRenderer::order)
      .field("flipX", &SpriteRenderer::flipX)
      .operation("setSprite", &SpriteRenderer::setSprite);
}
GRUBBLES_COMPONENT(SpriteRenderer)

const SpriteInfo* SpriteRenderer::info() const {
  unsigned generation = engine().atlas.generation();
  if (sprite != cachedName_ || generation != cachedGeneration_) {
    bool renamed = sprite != cachedName_;
    cachedName_ = sprite;
    cachedGeneration_ = generation;
    cached_ = sprite.empty() ? nullptr : engine().atlas.find(sprite);
    if (!cached_ && !sprite.empty() && renamed) logWarning("no sprite named \"" + sprite + "\" (on " + entity().name() + ")");
  }
  return cached_;
}

int SpriteRenderer::sortingLayerIndex() const {
  if (sortingLayer != cachedLayerName_) {
    cachedLayerName_ = sortingLayer;
    cachedLayer_ = engine().project.sortingLayerIndex(sortingLayer);
  }
  return cachedLayer_;
}

}  // namespace eng
