/*
 * Switches the icons of timed effects on and off and draws how much of each countdown is left.
 * PowerUpIcons resolves an effect to its icon entity, starts the icon's animator at a rate derived
 * from the effect's length, and spaces the row again after each start or stop.
 * PowerUpIconCountdown keeps no clock of its own: each frame it reads the animator's progress and
 * turns it into a fill amount and a blink. The animator state is what links the two.
 */
#include "game/powerups/power_up_icons.h"

#include <cmath>

#include "engine/components/sprite_animator.h"
#include "engine/core/time_service.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"

namespace game {

namespace {
/// The animator state that counts an icon down.
constexpr const char* kCountdownState = "Countdown";
}  // namespace

void PowerUpIcons::describe(eng::ClassBuilder& c) {
  c.field("doublePointsIcon", &PowerUpIcons::doublePointsIcon)
      .field("speedBoostIcon", &PowerUpIcons::speedBoostIcon)
      .field("inviPotionIcon", &PowerUpIcons::inviPotionIcon)
      .field("hourglassIcon", &PowerUpIcons::hourglassIcon)
      .field("doubleDamageIcon", &PowerUpIcons::doubleDamageIcon)
      .field("spacing", &PowerUpIcons::spacing)
      .operation("startDoublePointsAnimation", &PowerUpIcons::startDoublePointsAnimation)
      .operation("startSpeedBoostAnimation", &PowerUpIcons::startSpeedBoostAnimation)
      .operation("startInviPotionAnimation", &PowerUpIcons::startInviPotionAnimation)
      .operation("startHourglassAnimation", &PowerUpIcons::startHourglassAnimation)
      .operation("startDoubleDamageAnimation", &PowerUpIcons::startDoubleDamageAnimation)
      .operation("stopDoublePointsAnimation", &PowerUpIcons::stopDoublePointsAnimation)
      .operation("stopSpeedBoostAnimation", &PowerUpIcons::stopSpeedBoostAnimation)
      .operation("stopInviPotionAnimation", &PowerUpIcons::stopInviPotionAnimation)
      .operation("stopHourglassAnimation", &PowerUpIcons::stopHourglassAnimation)
      .operation("stopDoubleDamageAnimation", &PowerUpIcons::stopDoubleDamageAnimation);
}
GRUBBLES_COMPONENT(PowerUpIcons)

eng::Entity* PowerUpIcons::icon(PowerUpEffect effect) const {
  switch (effect) {
    case PowerUpEffect::DoublePoints: return doublePointsIcon.get();
    case PowerUpEffect::SpeedBoost: return speedBoostIcon.get();
    case PowerUpEffect::InviPotion: return inviPotionIcon.get();
    case PowerUpEffect::Hourglass: return hourglassIcon.get();
    // Leaves the switch for the final return, so a value outside the enumerators also gets this
    // icon.
    case PowerUpEffect::DoubleDamage: break;
  }
  return doubleDamageIcon.get();
}

void PowerUpIcons::startAnimation(PowerUpEffect effect, float length) {
  // A countdown of no time would divide by zero; the effect ends at its next tick.
  if (!(length > 0)) return;
  eng::Entity* i = icon(effect);
  if (!i) return;
  // Must come before layOut(), which counts and places only active icons.
  i->setActive(true);
  if (auto* anim = i->get<eng::SpriteAnimator>()) {
    anim->setTrigger("StartAnim");
    // A length of 20 gives 0.05, which stretches the countdown over 20 seconds.
    anim->setFloat("LengthMultiplier", 1 / length);
  }
  layOut();
}

void PowerUpIcons::stopAnimation(PowerUpEffect effect) {
  if (eng::Entity* i = icon(effect)) i->setActive(false);
  layOut();
}

void PowerUpIcons::layOut() {
  // The count has to be known before the first icon is placed. With spacing 96 and three icons, x
  // starts at -96 and the centres fall at -96, 0 and 96; a single icon sits at 0.
  int shown = 0;
  for (PowerUpEffect e : kPowerUpEffects)
    if (eng::Entity* i = icon(e); i && i->activeSelf()) ++shown;
  // Centred on the row's anchor, in effect order.
  float x = -0.5f * spacing * static_cast<float>(shown - 1);
  for (PowerUpEffect e : kPowerUpEffects) {
    eng::Entity* i = icon(e);
    if (!i || !i->activeSelf()) continue;
    // An icon without a UIRect cannot be moved but still takes up a slot, because it was counted
    // and x advances for it too.
    if (auto* rect = i->get<eng::UIRect>()) rect->setPosition({x, rect->position.y});
    x += spacing;
  }
}

void PowerUpIconCountdown::describe(eng::ClassBuilder& c) {
  c.field("timer", &PowerUpIconCountdown::timer)
      .field("blinkFrom", &PowerUpIconCountdown::blinkFrom)
      .field("blinkRate", &PowerUpIconCountdown::blinkRate);
}
GRUBBLES_COMPONENT(PowerUpIconCountdown)

float PowerUpIconCountdown::left() {
  auto* anim = entity().get<eng::SpriteAnimator>();
  const eng::Animator* a = anim ? anim->animator() : nullptr;
  // Any other animator state reads as nothing left, so the sweep is drawn empty.
  if (!a || !a->isInState(kCountdownState)) return 0;
  const float done = a->normalizedTime();
  // Progress past 1 is held at 0 left, so the fill amount never turns negative.
  return done >= 1 ? 0 : 1 - done;
}

void PowerUpIconCountdown::onFrame() {
  const float share = left();
  if (eng::Entity* t = timer.get())
    if (auto* fill = t->get<eng::UIImage>()) fill->setFillAmount(share);
  // The last stretch blinks, on real time so a slowed game still shows it.
  if (auto* image = entity().get<eng::UIImage>()) {
    // With blinkFrom at 0.8 this holds once less than 0.2 is left, the last 4 seconds of a
    // 20-second effect.
    const bool ending = share < 1 - blinkFrom;
    const double phase = eng::time().realClock() * blinkRate;
    // The fractional part of the phase is the place within one blink. At a rate of 4 a blink takes
    // 0.25 s, dim for the first half and full for the second.
    const bool dim = ending && phase - std::floor(phase) < 0.5;
    image->color.a = dim ? 0.35f : 1.0f;
  }
}

}  // namespace game
