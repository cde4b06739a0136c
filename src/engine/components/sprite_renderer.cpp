/*
 * Registers the component's fields and operations by name, and resolves its sprite and sorting
 * layer names through cached lookups.
 */
#include "engine/components/sprite_renderer.h"

namespace eng {

void SpriteRenderer::describe(ClassBuilder& c) {
  c.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("size", &SpriteRenderer::size)
      .field("sortingLayer", &SpriteRenderer::sortingLayer)
      .field("order", &SpriteRenderer::order)
      .field("flipX", &SpriteRenderer::flipX)
      .operation("setSprite", &SpriteRenderer::setSprite)
      .operation("setAlpha", &SpriteRenderer::setAlpha);
}
GRUBBLES_COMPONENT(SpriteRenderer)

const SpriteInfo* SpriteRenderer::info() const { return spriteLookup_.find(sprite, entity()); }

// The lookup compares names on each call, so assigning sortingLayer directly takes effect here
// without a setter.
int SpriteRenderer::sortingLayerIndex() const { return layerLookup_.index(sortingLayer); }

}  // namespace eng
