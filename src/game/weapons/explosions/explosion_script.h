#pragma once
// The one explosion of the game, made by rockets, grenades, barrels, mines
// and exploding red Grubbles. Its box trigger is the blast area: whatever is
// inside or enters within the first 0.15 s of game clock is caught, once per
// entity: barrels go off in turn, the player loses one heart and is thrown
// back, enemies take the blast's damage and are driven away from the centre,
// cracked walls open and props break. After 1.25 s the explosion is gone (back
// to its pool). The template gives the blast a body that never moves: a
// trigger hears only moving bodies unless it has one, and barrels, cracked
// walls and props stand still.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {
class BoxCollider2D;
class Light2D;
}  // namespace eng

namespace game {

class ExplosionScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(ExplosionScript)
  /// Damage to each enemy in the blast; doubled at the start while the player's double damage runs.
  float attackDamage = 10;
  /// Blast sound (a clip name).
  std::string explosionSound = "explosion";
  /// Game-clock value when the blast started.
  double timer = 0;
  /// Made by an exploding red Grubble.
  bool redGrubExplosion = false;
  /// Made by the player's rocket, grenade, barrel or mine.
  bool playerMadeExplosion = false;

  void setGrubExplosion(bool on) { redGrubExplosion = on; }
  void setPlayerMadeExplosion(bool on) { playerMadeExplosion = on; }
  /// The blast still catches what enters.
  bool isLive() const;

  void onCreate() override;
  void onActivate() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;

 private:
  void catchInBlast(eng::Entity& e);
  eng::Vec2 centre() const;

  eng::BoxCollider2D* blast_ = nullptr;
  /// The flash of light, fading out over the first moments.
  eng::Light2D* flash_ = nullptr;
  float flashIntensity_ = 0;
  /// The template's damage, before any doubling (pooled blasts start from it again).
  float baseDamage_ = 10;
  /// ExplosionWentOff has been published for this use.
  bool announced_ = false;
  /// Entities already caught by this blast (an entity with two colliders is hit once).
  std::vector<std::uint64_t> caught_;
};

/// Sets off an explosion of `templateName` at `position`, from its pool.
/// Null when the pool is spent.
ExplosionScript* spawnExplosion(const std::string& templateName, eng::Vec2 position, bool playerMade,
                                bool redGrub = false);

}  // namespace game
