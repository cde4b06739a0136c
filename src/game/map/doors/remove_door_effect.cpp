/*
 * Gives its entity a door's rotation, scale and sprite through setSprite, then polls the animator
 * each frame and destroys the entity at "Idle"; position is not touched here.
 */
#include "game/map/doors/remove_door_effect.h"

#include "engine/components/sprite_animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

void RemoveDoorEffect::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(RemoveDoorEffect)

void RemoveDoorEffect::setSprite(const eng::SpriteRenderer* sprite, const eng::Entity& transform) {
  entity().setRotation(transform.rotation());
  entity().setLocalScale(transform.localScale());
  auto* own = entity().get<eng::SpriteRenderer>();
  // Rotation and scale are already applied, so they hold even without a sprite.
  if (!own || !sprite) return;
  own->sprite = sprite->sprite;
  own->size = sprite->size;
  own->flipX = sprite->flipX;
}

void RemoveDoorEffect::onFrame() {
  auto* anim = entity().get<eng::SpriteAnimator>();
  // Without an animator "Idle" could never come, so the effect goes at once.
  if (!anim || anim->currentStateName() == "Idle") world().destroy(&entity());
}

}  // namespace game
