#pragma once
// The small components that complete the player: touch-control switch, the
// on-screen use button, footsteps and the body sprite by health.
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class PlayerScript;

/// Switches the touch controls on for phones, with --touch, or when the console drives a stick;
/// they go while a screen that stops play is open.
class JoystickHandler : public eng::Component {
  GRUBBLES_COMPONENT_BODY(JoystickHandler)
  /// Force touch controls on any platform.
  bool useAndroidControls = false;
  eng::EntityRef moveJoystick;
  eng::EntityRef shootJoystick;
  eng::EntityRef touchButtons;

  void onStart() override;
  void onFrame() override;

 private:
  void apply(bool on);
  bool wanted() const;
  bool applied_ = false;
  bool on_ = false;
};

/// The on-screen use button.
class InteractTouchButton : public eng::Component {
  GRUBBLES_COMPONENT_BODY(InteractTouchButton)
  void onStart() override;
  void pressed();

 private:
  eng::EntityRef player_;
};

/// Dust and a footstep sound every 0.65 units walked. Each step picks one of
/// the footstep clips (never the one just played) and varies its pitch and
/// volume a little, from the presentation random stream, so a walk does not
/// tick like a clock.
class PlayerFootsteps : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PlayerFootsteps)
  /// Units walked since the last step.
  float distanceMoved = 0;
  /// Last position.
  eng::Vec2 pos;
  /// Footstep clips (sound file stems), checked when the player loads.
  std::vector<std::string> footstepSounds = {"footstep1", "footstep2", "footstep3", "footstep4"};
  /// 0..1, the average step's volume.
  float volume = 0.35f;
  /// The clip of the last step ("" before the first).
  const std::string& lastFootstep() const { return last_ < 0 ? kNone : footstepSounds[std::size_t(last_)]; }

  void onCreate() override;
  void onStart() override;
  void onFixedStep() override;
  void onDestroy() override;

 private:
  static inline const std::string kNone;
  eng::SourceId source_{};
  int last_ = -1;  // index into footstepSounds of the last step
};

/// The eyes narrow while the player aims.
class PlayerEyesScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PlayerEyesScript)
  eng::EntityRef eyeLeft;
  eng::EntityRef eyeRight;

  void onStart() override;
  void onFrame() override;

 private:
  PlayerScript* player_ = nullptr;
};

/// Picks the body sprite from the player's health while the body is idle.
class PlayerBodyScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PlayerBodyScript)
  eng::EntityRef player;
  std::string player1 = "player1";
  std::string player2 = "player2";
  std::string player3 = "player3";
  std::string playerDead = "playerDead";
  std::string playerInvi = "playerInvi";
  std::string playerBlownUp = "playerBlownUp";
  bool blownUp = false;

  /// The sprite the rules choose for the player's state now.
  std::string chooseSprite() const;
  void setBlownUpSprite();
  void onLateFrame() override;
};

/// On a sprite of the player that is hidden while the player shoots or
/// reloads: every fixed step it hands the player's speed to its parent's
/// animator ("Speed") and shows its renderer only while the player neither
/// tries to shoot nor reloads.
class IdleOrMovingAnimScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(IdleOrMovingAnimScript)
  /// The player's weapon entity (tagged "WeaponController").
  eng::EntityRef weaponController;

  void onStart() override;
  void onFixedStep() override;

 private:
  PlayerScript* player_ = nullptr;
};

}  // namespace game
