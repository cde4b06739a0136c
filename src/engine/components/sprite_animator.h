#pragma once
// Runs an animation state machine (assets/animations/<controller>.anim.json)
// on its entity: the current state's frame goes to the entity's
// SpriteRenderer, and the state's events call named operations of the
// entity's components ("Component.operation" or just "operation").
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class World;

class SpriteAnimator : public Component {
  GRUBBLES_COMPONENT_BODY(SpriteAnimator)
  /// Controller name: a path under assets/animations without ".anim.json".
  std::string controller;
  /// Playback speed; 0 freezes.
  float speed = 1;
  /// Plays on the real-time clock, for menus and minigames while the game stands still.
  bool useUnscaledTime = false;

  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  void setBool(const std::string& name, bool value);
  void setInt(const std::string& name, int value);
  void setFloat(const std::string& name, float value);
  bool getBool(const std::string& name);
  float getFloat(const std::string& name);
  void play(const std::string& state);
  void setSpeed(float s);
  std::string currentStateName();
  float currentStateLength();
  Animator* animator() { return animator_.get(); }

  void onCreate() override;

  /// Advances every live animator by one frame (after the frame tick).
  static void updateAll(World& world, float scaledDt, float unscaledDt);

 private:
  void advance(float dt);
  void runEvent(const AnimationEventRef& event);
  std::unique_ptr<Animator> animator_;
};

}  // namespace eng
