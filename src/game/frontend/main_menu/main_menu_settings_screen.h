#pragma once
// The main menu's settings: music volume, brightness, high quality, bloom and
// auto-aim, each kept in the preferences ("musicVolume", "brightness" (the
// slider's value × 10), "HighQuality", "Bloom", "UseAutoAim") and flushed the
// moment it changes. When it starts, the controls show the stored values (a
// stored value that is no number or out of its range shows the default); on a
// phone bloom is switched off for good. Music and brightness apply to the menu
// at once, the rest in the maps.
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
  /// The menu's PostProcessVolume (bloom and colour grading); the main camera's when unset.
  eng::EntityRef volume;

  void setMusicVolume();
  void setHighQuality();
  void setBloom();
  void setBrightness();
  void setAutoAim();

  void onStart() override;
};

}  // namespace game
