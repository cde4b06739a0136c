#pragma once
// Floating point numbers over the HUD's points counter: "+10" in yellow for
// points earned, "-500" in red for points spent. Each number comes from an
// EntityPool, drifts away along one of five paths while it fades, and then
// switches itself off, which hands it back to the pool.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

/// One floating number (on an entity with a UIRect and a UIText).
class PointFloatingNumber : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PointFloatingNumber)
  /// The path to float along, 1..5; 0 picks one at random each time.
  int animNumber = 0;
  /// Always pick the path at random.
  bool random = false;
  /// Seconds a number floats before it goes back to the pool.
  float lifetime = 0.9f;

  /// "-" and red for points spent, "+" and yellow for points earned.
  void setText(int points, bool negative);
  /// The path of the current float, 1..5 (0 before the first).
  int path() const { return path_; }

  void onActivate() override;
  void onFrame() override;

 private:
  eng::Vec2 start_;
  eng::Color color_;
  float age_ = 0;  ///< Real seconds since it was switched on (numbers float on in menus too).
  int path_ = 0;
};

class PointFloatingNumberManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PointFloatingNumberManager)
  /// The pool (an EntityPool) the numbers come from.
  eng::EntityRef pool;
  /// Place each number at this manager's position (over the scrap counter).
  bool scrapMetalCounter = false;

  /// Shows a number along path `animNumber` (0: random). Skipped when the pool is spent.
  void addFloatingNumber(int points, bool negative, int animNumber);
  /// Shows a number along the path the pooled number has set.
  void addFloatingNumber(int points, bool negative);

 private:
  PointFloatingNumber* take();
};

}  // namespace game
