/*
 * Moves the UI scale and the shake strength between the stored preferences and the engine. A
 * change is written to the preferences first and then handed to the engine.
 */
#include "game/frontend/display_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/effects/camera_impulse.h"
#include "engine/ui/ui_layout.h"
#include "game/flow/save_keys.h"

namespace game {

void applyDisplaySettings() {
  eng::setUIScale(saveKeys::read(saveKeys::kUIScale));
  eng::setShakeStrength(saveKeys::read(saveKeys::kShakeStrength));
}

void storeShakeStrength(float strength) {
  saveKeys::write(saveKeys::kShakeStrength, std::clamp(strength, 0.0f, 1.0f));
  // Read back rather than passed on, so the engine gets the value the next applyDisplaySettings
  // would give it.
  eng::setShakeStrength(saveKeys::read(saveKeys::kShakeStrength));
}

float stepUIScale(int steps) {
  const auto& row = saveKeys::kPreferenceRows[saveKeys::kUIScale.row];
  const float lo = static_cast<float>(row.min), hi = static_cast<float>(row.max);
  // Counted in whole steps from the lowest, so a hand-edited 1.23 lands on a step.
  const float from = std::round((saveKeys::read(saveKeys::kUIScale) - lo) / kUIScaleStep);
  // With a low end of 0.7, 1.23 counts as step 5 (5.3 rounded), so one step up gives 1.3.
  const float scale = std::clamp(lo + (from + static_cast<float>(steps)) * kUIScaleStep, lo, hi);
  saveKeys::write(saveKeys::kUIScale, scale);
  eng::setUIScale(scale);
  return scale;
}

// Rounds instead of cutting off: 0.699 shows as "70 %", not "69 %".
std::string percentText(float fraction) { return std::to_string(static_cast<int>(std::lround(fraction * 100))) + " %"; }

}  // namespace game
