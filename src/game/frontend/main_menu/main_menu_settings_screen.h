#pragma once
// The main menu's settings: music volume, brightness, high quality, bloom,
// auto-aim, the screen shake's strength and the UI scale, each kept in the
// preferences ("musicVolume", "brightness" (the slider's value × 10),
// "HighQuality", "Bloom", "UseAutoAim", "shakeStrength", "uiScale") and
// flushed the moment it changes. When it starts, the controls show the stored
// values (a stored value that is no number or out of its range shows the
// default) and the shake strength and UI scale apply; on a phone bloom is
// switched off for good. Music, brightness, shake and UI scale apply at once,
// the rest in the maps. The UI scale steps with two arrows rather than a
// slider, so the screen does not grow under a dragging pointer.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class MainMenu_SettingsScreen : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenu_SettingsScreen)
  /// The menu's music (an AudioSource); found by MainMenu_Music when unset.
  eng::EntityRef music;
  /// UISlider entities, both 0..1.
  eng::EntityRef musicVolumeSlider;
  eng::EntityRef brightnessSlider;
  /// UIToggle entities.
  eng::EntityRef highQualityToggle;
  eng::EntityRef bloomToggle;
  eng::EntityRef autoAimToggle;
  /// UISlider entity, 0..1, and the UIText showing it as a percentage.
  eng::EntityRef shakeStrengthSlider;
  eng::EntityRef shakeStrengthText;
  /// UIText showing the UI scale as a percentage.
  eng::EntityRef uiScaleText;
  /// The menu's PostProcessVolume (bloom and colour grading); the main camera's when unset.
  eng::EntityRef volume;

  void setMusicVolume();
  void setHighQuality();
  void setBloom();
  void setBrightness();
  void setAutoAim();
  void setShakeStrength();
  /// The UI scale one step larger or smaller.
  void uiScaleUp();
  void uiScaleDown();

  void onStart() override;

 private:
  void showDisplaySettings();
};

}  // namespace game
