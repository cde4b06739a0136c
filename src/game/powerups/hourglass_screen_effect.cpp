/*
 * Polls the current player's hourglass speed each frame while switched on and writes a matching
 * saturation to the volume on its own entity, skipping frames that lack either one.
 */
#include "game/powerups/hourglass_screen_effect.h"

#include <algorithm>

#include "engine/lighting/post_process_volume.h"
#include "engine/scene/entity.h"
#include "game/player/player_script.h"

namespace game {

void HourglassScreenEffect::describe(eng::ClassBuilder& c) {
  c.field("on", &HourglassScreenEffect::on).operation("setHourglassEffect", &HourglassScreenEffect::setHourglassEffect);
}
GRUBBLES_COMPONENT(HourglassScreenEffect)

float HourglassScreenEffect::saturationFor(float hourglassSpeed) {
  // Before the hourglass's first tick its speed is still 0: as slow as it gets.
  return std::max(hourglassSpeed, PlayerPowerUps::kSlowestHourglass) * 100 - 125;
}

void HourglassScreenEffect::setHourglassEffect(bool enable) {
  on = enable;
  // Resets at once, because onFrame stops writing when the effect is off and the last drained
  // value would otherwise stay.
  if (auto* volume = entity().get<eng::PostProcessVolume>(); volume && !enable) volume->setSaturation(0);
}

void HourglassScreenEffect::onFrame() {
  if (!on) return;
  const PlayerScript* player = PlayerScript::current();
  auto* volume = entity().get<eng::PostProcessVolume>();
  if (!player || !volume) return;
  volume->setSaturation(saturationFor(player->getHourglassSpeed()));
}

}  // namespace game
