#pragma once
// Floating damage numbers over hit enemies. `DamageNumber_Pooler` (one per
// map) is the pool the numbers come from; it shows one for every EnemyHit at
// the point the hit names. `DamageNumber`, on the child of a pooled entity
// that holds its TextLabel and animator, writes the damage with up to two
// decimals, fires "CriticalHit" or "NormalHit", and once the animator is back
// in "Idle" switches its parent off, which hands the number back to the pool.
//
// The animator times the show; the look over that time (rise, pop, fade) is
// this component's, from its fields: a critical hit is larger, warmer and
// rises higher than a normal one.
#include <string>

#include "engine/core/event_bus.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "game/common/entity_pool.h"

namespace game {

class DamageNumber : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DamageNumber)
  /// Text colour of a normal hit and of a critical one.
  eng::Color normalColor{1, 1, 1, 1};
  eng::Color criticalColor{1, 0.8f, 0.2f, 1};
  /// Line height of a normal and of a critical number at rest, world units.
  float normalHeight = 0.1f;
  float criticalHeight = 0.15f;
  /// How much larger a critical number starts before it settles, as a factor.
  float criticalPop = 1.6f;
  /// World units a number rises over its show (a critical one 1.5 times as far).
  float rise = 0.18f;
  /// Share of the show after which the number fades out, 0..1.
  float fadeFrom = 0.6f;

  /// Shows `number` ("0.##": 2.5, 7, 1.33) as a critical or a normal hit.
  void setDamageNumber(float number, bool criticalHit);
  /// The damage as the number shows it: up to two decimals, rounded half away from zero.
  static std::string format(float number);

  void onLateFrame() override;

 private:
  /// Lays the number out for the share `t` (0..1) of its show.
  void pose(float t);

  eng::Vec2 start_;  ///< Local position when the show began.
  bool critical_ = false;
  bool showing_ = false;  ///< The animator has left "Idle" for this show.
};

/// The damage-number pool; it places a number for every enemy hit.
class DamageNumber_Pooler : public EntityPool {
  GRUBBLES_COMPONENT_BODY(DamageNumber_Pooler)
  /// The pool of the map in play, or null.
  static DamageNumber_Pooler* SharedInstance;

  /// A number switched on at `at` showing `damage`; skipped when the pool is spent.
  void showNumber(eng::Vec2 at, float damage, bool critical);

  void onCreate() override;
  void onDestroy() override;

 private:
  eng::EventBus::Subscription hits_;
};

}  // namespace game
