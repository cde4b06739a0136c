#pragma once
// Makes the pick-ups killed Grubbles drop (on the entity tagged
// "PowerUpsManager"). A drop that came up (PowerUpDropped) becomes one of the
// seven droppable kinds, drawn evenly from the gameplay random stream, as a
// child of this entity. The bulletproof vest is never dropped.
#include <string>

#include "engine/core/event_bus.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class PowerUpsController : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PowerUpsController)
  /// Templates of the pick-ups, by drop number (1 health kit ... 7 double damage).
  std::string healthKit = "HealthKit";
  std::string doublePoints = "DoublePoints";
  std::string speedBoost = "SpeedBoost";
  std::string inviPotion = "InviPotion";
  std::string ammoBox = "AmmoBox";
  std::string hourglass = "Hourglass";
  std::string doubleDamage = "DoubleDamage";

  /// The drop numbers, 1..7.
  static constexpr int kFirstDrop = 1, kLastDrop = 7;

  /// A pick-up of a kind drawn from 1..7 at (x, y).
  void spawnRandomPowerUp(float x, float y);
  /// The pick-up of drop number `type` at (x, y): 2 double points, 3 speed
  /// boost, 4 invisibility, 5 ammunition, 6 hourglass, 7 double damage, any
  /// other number the health kit.
  void spawnPowerUp(float x, float y, int type);
  /// The template of drop number `type`.
  const std::string& templateFor(int type) const;

  void onCreate() override;

 private:
  eng::EventBus::Subscription dropped_;
};

}  // namespace game
