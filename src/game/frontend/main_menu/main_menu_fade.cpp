/*
 * Drives the menu cover's animator through triggers and keeps one callback pending until the
 * animation reports, through the fadedOut operation, that the cover is black.
 */
#include "game/frontend/main_menu/main_menu_fade.h"

#include <utility>

#include "engine/components/sprite_animator.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_layout.h"

namespace game {

void MainMenuFAde::describe(eng::ClassBuilder& c) { c.operation("fadedOut", &MainMenuFAde::fadedOut); }
GRUBBLES_COMPONENT(MainMenuFAde)

void MainMenuFAde::onStart() {
  if (auto* animator = entity().get<eng::SpriteAnimator>()) animator->setTrigger("Boot_Fade");
}

void MainMenuFAde::fadeOutThen(std::function<void()> then) {
  if (then_ || !then) return;
  then_ = std::move(then);
  auto* animator = entity().get<eng::SpriteAnimator>();
  // Without a running animator no animation would ever call fadedOut, so the waiting call runs
  // here at once instead of being stuck in then_.
  if (!animator || !isActiveAndEnabled()) {
    fadedOut();
    return;
  }
  // The buttons under the cover take no more presses.
  if (auto* group = entity().get<eng::CanvasGroup>()) group->blocksRaycasts = true;
  animator->setTrigger("Fade_Out");
}

void MainMenuFAde::fadedOut() {
  // Taken first: the call loads another scene.
  std::function<void()> then = std::exchange(then_, nullptr);
  if (then) then();
}

}  // namespace game
