#include "game/frontend/main_menu/main_menu_fade.h"

#include "engine/components/sprite_animator.h"
#include "engine/scene/entity.h"

namespace game {

void MainMenuFAde::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(MainMenuFAde)

void MainMenuFAde::onStart() {
  if (auto* animator = entity().get<eng::SpriteAnimator>()) animator->setTrigger("Boot_Fade");
}

}  // namespace game
