/*
 * Passes a name and a health fraction on to the HUD widgets, skipping a widget whose entity or
 * component is missing.
 */
#include "game/enemies/boss/boss_health_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"

namespace game {

void BossHealthBar::describe(eng::ClassBuilder& c) {
  c.field("bossNameText", &BossHealthBar::bossNameText)
      .field("healthBarFill", &BossHealthBar::healthBarFill)
      .operation("setBossNameText", &BossHealthBar::setBossNameText)
      .operation("setHealthBarFill", &BossHealthBar::setHealthBarFill);
}
GRUBBLES_COMPONENT(BossHealthBar)

void BossHealthBar::setBossNameText(const std::string& name) {
  if (eng::Entity* e = bossNameText.get())
    if (auto* text = e->get<eng::UIText>()) text->setText(name);
}

// Finiteness is tested before clamping because std::clamp hands a NaN straight back. So 1.2 fills
// the bar to 1, -0.1 gives 0, and infinity also gives 0, not 1.
void BossHealthBar::setHealthBarFill(float fraction) {
  // A boss below zero health, or a broken fraction, shows an empty bar.
  const float f = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
  if (eng::Entity* e = healthBarFill.get())
    if (auto* image = e->get<eng::UIImage>()) image->setFillAmount(f);
}

}  // namespace game
