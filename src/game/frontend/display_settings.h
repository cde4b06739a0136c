#pragma once
// The player's display settings, kept in the preferences and handed to the
// engine: the UI scale of every canvas ("uiScale", 70 % to 150 % in steps
// of 10 %) and the strength of the screen shake ("shakeStrength", 0 for
// none to 1 for full). The menu's settings screen and each map's
// QualitySettings apply them when they start; a change applies at once.
#include <string>

namespace game {

/// The UI scale's step on the settings screens.
inline constexpr float kUIScaleStep = 0.1f;

/// Reads both settings (a stored value out of range or of the wrong type
/// reads as its default or nearest end) and applies them.
void applyDisplaySettings();
/// Stores the strength (0..1) and applies it.
void storeShakeStrength(float strength);
/// The stored UI scale moved by `steps` steps, kept in range, stored and applied; returns it.
float stepUIScale(int steps);
/// A fraction as the settings show it: 1.2 → "120 %".
std::string percentText(float fraction);

}  // namespace game
