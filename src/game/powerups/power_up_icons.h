#pragma once
// The HUD's row of power-up icons: one icon per timed effect, shown while the
// effect runs. Starting an icon switches it on, fires its animator's
// "StartAnim" and sets the float "LengthMultiplier" to 1 / length, so the
// countdown state lasts `length` seconds; stopping it switches it off. The
// icons that show sit side by side, centred on the row, in effect order, with
// no gaps.
#include <array>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/player/player_power_ups.h"

namespace eng {
class UIImage;
}

namespace game {

class PowerUpIcons : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PowerUpIcons)
  /// Icon entities (each with a UIRect and an animator), one per effect.
  eng::EntityRef doublePointsIcon;
  eng::EntityRef speedBoostIcon;
  eng::EntityRef inviPotionIcon;
  eng::EntityRef hourglassIcon;
  eng::EntityRef doubleDamageIcon;
  /// Reference pixels from one icon's centre to the next one's.
  float spacing = 96;

  /// Shows the effect's icon counting down over `length` seconds (nothing for 0 or less).
  void startAnimation(PowerUpEffect effect, float length);
  void stopAnimation(PowerUpEffect effect);
  eng::Entity* icon(PowerUpEffect effect) const;

  void startDoublePointsAnimation(float length) { startAnimation(PowerUpEffect::DoublePoints, length); }
  void startSpeedBoostAnimation(float length) { startAnimation(PowerUpEffect::SpeedBoost, length); }
  void startInviPotionAnimation(float length) { startAnimation(PowerUpEffect::InviPotion, length); }
  void startHourglassAnimation(float length) { startAnimation(PowerUpEffect::Hourglass, length); }
  void startDoubleDamageAnimation(float length) { startAnimation(PowerUpEffect::DoubleDamage, length); }
  void stopDoublePointsAnimation() { stopAnimation(PowerUpEffect::DoublePoints); }
  void stopSpeedBoostAnimation() { stopAnimation(PowerUpEffect::SpeedBoost); }
  void stopInviPotionAnimation() { stopAnimation(PowerUpEffect::InviPotion); }
  void stopHourglassAnimation() { stopAnimation(PowerUpEffect::Hourglass); }
  void stopDoubleDamageAnimation() { stopAnimation(PowerUpEffect::DoubleDamage); }

 private:
  /// Places the icons that show side by side.
  void layOut();
};

/// On a power-up icon: follows the animator's countdown state ("Countdown")
/// with a clock sweep of `timer` (a UIImage with a radial fill) from full to
/// empty, and blinks the icon through its last `blinkFrom` share.
class PowerUpIconCountdown : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PowerUpIconCountdown)
  /// The image whose fill shows the time left.
  eng::EntityRef timer;
  /// Share of the countdown after which the icon blinks, 0..1.
  float blinkFrom = 0.8f;
  /// Blinks per second of the countdown's last share, real time.
  float blinkRate = 4;

  /// Share of the countdown still to run, 1 at the start, 0 at its end.
  float left();

  void onFrame() override;
};

}  // namespace game
