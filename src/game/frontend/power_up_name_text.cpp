/*
 * Animates a floating label from its age: each frame turns the scaled time since start into a
 * fraction of the lifetime, from which height and opacity follow, and removes the text once that
 * fraction reaches 1.
 */
#include "game/frontend/power_up_name_text.h"

#include "engine/app/engine.h"
#include "engine/components/text_label.h"
#include "engine/scene/world.h"

namespace game {

void PowerUpNameText::describe(eng::ClassBuilder& c) {
  c.field("parentObject", &PowerUpNameText::parentObject)
      .field("lifetime", &PowerUpNameText::lifetime)
      .field("rise", &PowerUpNameText::rise)
      .operation("setPowerUpName", &PowerUpNameText::setPowerUpName);
}
GRUBBLES_COMPONENT(PowerUpNameText)

void PowerUpNameText::setPowerUpName(const std::string& text) {
  if (auto* label = entity().get<eng::TextLabel>()) label->setText(text + "!");
}

void PowerUpNameText::onStart() { startY_ = entity().localPosition().y; }

void PowerUpNameText::onFrame() {
  age_ += eng::engine().time.deltaTime();
  // A lifetime of zero or less counts as already over, which also avoids the division.
  const float t = lifetime > 0 ? age_ / lifetime : 1;
  if (t >= 1) {
    eng::Entity* gone = parentObject.get();
    world().destroy(gone ? gone : &entity());
    return;
  }
  eng::Vec2 p = entity().localPosition();
  // Fast at first, then slowing: half way through, 1 - 0.5 * 0.5 = 0.75 of the rise is done.
  entity().setLocalPosition({p.x, startY_ + rise * (1 - (1 - t) * (1 - t))});
  // Opaque for the first 60% of the lifetime, then a straight fade: at t = 0.8 the alpha is 0.5.
  if (auto* label = entity().get<eng::TextLabel>()) label->color.a = t < 0.6f ? 1 : (1 - t) / 0.4f;
}

}  // namespace game
