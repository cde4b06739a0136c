/*
 * Runs the banner from one timestamp: setText fills the label, sets off the effects and stores the
 * real-clock time in shownAt_, and onFrame turns the elapsed time into an opacity until
 * disableObject makes shownAt_ negative again. Hiding only sets the CanvasGroup's alpha to 0; the
 * entity itself is not deactivated here.
 */
#include "game/records/achievement_hud.h"

#include <algorithm>

#include "engine/core/time_service.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/sound/audio_source.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/names.h"
#include "game/player/player_script.h"

namespace game {

void AchievementHUD::describe(eng::ClassBuilder& c) {
  c.field("txtName", &AchievementHUD::txtName)
      .field("playerScript", &AchievementHUD::playerScript)
      .field("showTime", &AchievementHUD::showTime)
      .field("fadeTime", &AchievementHUD::fadeTime)
      .operation("setText", &AchievementHUD::setText)
      .operation("disableObject", &AchievementHUD::disableObject);
}
GRUBBLES_COMPONENT(AchievementHUD)

void AchievementHUD::onCreate() {
  showTime = std::max(showTime, 0.1f);
  // Capping the fade at half the show time lets the two ramps meet at full opacity: with showTime
  // 4, a fadeTime of 3 becomes 2.
  fadeTime = std::clamp(fadeTime, 0.0f, showTime / 2);
  setAlpha(0);
}

void AchievementHUD::setText(const std::string& achievementName) {
  if (eng::Entity* e = txtName.get())
    if (auto* text = e->get<eng::UIText>()) text->setText("Achievement unlocked: " + achievementName);
  if (auto* sound = entity().get<eng::AudioSource>()) sound->play();
  if (!playerScript)
    if (eng::Entity* p = world().findWithTag(tags::kPlayer)) playerScript = eng::EntityRef(p);
  if (eng::Entity* p = playerScript.get())
    if (auto* player = p->get<PlayerScript>())
      if (eng::Entity* c = player->confettiParticles.get())
        if (auto* confetti = c->get<eng::ParticleSystem>()) confetti->play();
  shownAt_ = eng::time().realClock();
  setAlpha(fadeTime > 0 ? 0 : 1);
}

void AchievementHUD::disableObject() {
  shownAt_ = -1;
  setAlpha(0);
}

void AchievementHUD::onFrame() {
  if (shownAt_ < 0) return;
  const float age = static_cast<float>(eng::time().realClock() - shownAt_);
  if (age >= showTime) {
    disableObject();
    return;
  }
  float alpha = 1;
  // The smallest of the two ramps and 1 wins. With the defaults 4 and 0.35, age 0.07 and age 3.93
  // both give 0.2. The test keeps a zero fadeTime from dividing.
  if (fadeTime > 0) alpha = std::min({1.0f, age / fadeTime, (showTime - age) / fadeTime});
  setAlpha(alpha);
}

void AchievementHUD::setAlpha(float alpha) {
  if (auto* group = entity().get<eng::CanvasGroup>()) group->setAlpha(alpha);
}

}  // namespace game
