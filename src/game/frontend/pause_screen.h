#pragma once
// The pause screen: an overlay that stands the game still (time scale 0)
// while the player changes settings or leaves for the main menu. The player's
// "Pause" press opens it (PlayerScript.setPaused); "Pause" again or the resume
// button plays its "Hide" animation on real time and closes it when the
// animator reaches "Idle". Three panels: the main one (resume, settings,
// quit), the settings (music volume, brightness, high quality, bloom,
// auto-aim, screen-shake strength: each stored in the preferences at once) and the quit question,
// whose confirm saves the run and returns to the menu, so it can be continued.
#include <optional>

#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/frontend/overlays/overlay.h"

namespace eng {
class SpriteAnimator;
}

namespace game {

class PlayerScript;

class PauseScreen : public Overlay {
  GRUBBLES_COMPONENT_BODY(PauseScreen)
  /// The panels; one shows at a time.
  eng::EntityRef mainPauseScreen;
  eng::EntityRef settingsScreen;
  eng::EntityRef quitScreen;
  /// The map's music (a Music with its AudioSource); found by class when unset.
  eng::EntityRef musicObject;
  /// UISlider entities: music volume 0..1, brightness 0..1 (stored × 10).
  eng::EntityRef musicVolumeSlider;
  eng::EntityRef brightnessSlider;
  /// UISlider entity, 0..1 (none to full shake), and the UIText showing it as a percentage.
  eng::EntityRef shakeStrengthSlider;
  eng::EntityRef shakeStrengthText;
  /// UIToggle entities.
  eng::EntityRef highQualityToggle;
  eng::EntityRef bloomToggle;
  eng::EntityRef autoAimToggle;
  /// The map's PostProcessVolume, whose brightness the slider sets; found by class when unset.
  eng::EntityRef volume;
  /// The hide animation is running; the screen closes when it reaches "Idle".
  bool unpausing = false;

  /// On: open (the game stands still), the music pauses, the main panel shows.
  /// Off: closed; the music resumes and the player is un-paused.
  void setPaused(bool on);
  /// Resume: starts the hide animation (once; a second press while it runs does nothing).
  void unpause();
  /// Quit confirmed: the run is saved, then the main menu loads.
  void exitGame();
  /// The settings, each stored in the preferences at once.
  void setMusicVolume();
  void setBrightness();
  void setHighQuality();
  void setBloom();
  void setAutoAim();
  void setShakeStrength();
  /// Which panel shows.
  void showMainPanel();
  void showSettings();
  void showQuit();

  std::optional<float> wantedTimeScale() const override { return 0.0f; }
  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  void showPanel(const eng::EntityRef& panel);
  void pauseMusic(bool paused);
  void showShakeStrength();
  PlayerScript* player() const;
  eng::SpriteAnimator* animator_ = nullptr;
  eng::EntityRef player_;
};

}  // namespace game
