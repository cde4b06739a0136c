#pragma once
// Draws one sprite at its entity, turned and scaled with it.
#include <string>

#include "engine/components/draw_lookups.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class SpriteRenderer : public Component {
  GRUBBLES_COMPONENT_BODY(SpriteRenderer)
  /// Sprite name (file stem under assets/sprites); empty draws nothing.
  std::string sprite;
  /// Tint multiplied into the sprite's colours and alpha.
  Color color;
  /// Drawn size in world units; (0, 0) keeps the sprite's own size.
  Vec2 size;
  std::string sortingLayer = "Default";
  /// Order within the sorting layer; higher draws on top.
  int order = 0;
  bool flipX = false;

  void setSprite(const std::string& name) { sprite = name; }
  /// Sets the tint's alpha, 0..1 (animations fade sprites with it).
  void setAlpha(float a) { color.a = a; }
  /// The sprite's look-up, cached until the name changes; null if unknown.
  const SpriteInfo* info() const;
  int sortingLayerIndex() const;

 private:
  mutable SpriteLookup spriteLookup_;
  mutable SortingLayerLookup layerLookup_;
};

}  // namespace eng
