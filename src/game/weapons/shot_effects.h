#pragma once
// What a shot shows: the trail line of a hitscan bullet or a pellet, and the
// muzzle flash at the fire point. Both are brief, timed on the game clock,
// and draw nothing at random.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

/// On a LineRenderer entity: a shot shows the line, which hides itself shortly after.
class MoveTrailScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MoveTrailScript)
  /// Seconds the line stays after a shot.
  float showTime = 0.02f;
  /// Game-clock value of the last shot.
  double shotTimer = -10;

  /// Shows the line from now.
  void enableShootEffect();
  /// Sets the line's two world points.
  void setPosition(eng::Vec2 start, eng::Vec2 end);
  void setColor(eng::Color color);
  bool showing() const;

  void onStart() override;
  void onFrame() override;
};

/// On a SpriteRenderer entity at a fire point: flashes in the shot's colour.
class MuzzleFlash : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MuzzleFlash)
  /// Seconds the flash stays.
  float showTime = 0.05f;
  /// Game-clock value of the last flash.
  double flashTimer = -10;

  void flash(eng::Color color);

  void onStart() override;
  void onFrame() override;
};

/// On the laser-sight entity (on while laser sights are bought): every frame
/// a line from the right hand to what lies ahead along the entity's facing,
/// or 5 units ahead when nothing is within 100.
class LaserSight : public eng::Component {
  GRUBBLES_COMPONENT_BODY(LaserSight)
  eng::EntityRef rightHand;

  void onStart() override;
  void onFrame() override;

 private:
  std::uint32_t hitMask_ = ~0u;
};

}  // namespace game
