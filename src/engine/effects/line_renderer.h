#pragma once
// A straight or bent line of one colour and width: laser sights, the robot's
// laser beams, hitscan and pellet trails. The common two-point line is the
// `startPoint` and `endPoint` fields; setPositionCount(n) with n other than 2
// makes it a list of n points set by setPosition, and setPositionCount(2)
// goes back to the two fields. Points are world points, or local to the
// entity (moving, turning and scaling with it) when useWorldSpace is off.
#include <string>
#include <vector>

#include "engine/components/draw_lookups.h"
#include "engine/components/drawable.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class LineRenderer : public Component, public Drawable {
  GRUBBLES_COMPONENT_BODY(LineRenderer)
  /// Width of the line, world units.
  float width = 0.02f;
  Color color;
  /// Points are world points; off, they are local to the entity.
  bool useWorldSpace = true;
  std::string sortingLayer = "Effects";
  /// Order within the sorting layer; higher draws on top.
  int order = 0;
  /// First point of a two-point line.
  Vec2 startPoint;
  /// Last point of a two-point line.
  Vec2 endPoint;

  /// Number of points; 0 or 1 draws nothing.
  void setPositionCount(int count);
  int positionCount() const { return count_; }
  /// Sets point i (ignored, with a warning, outside 0 .. count - 1).
  void setPosition(int index, Vec2 point);
  Vec2 position(int index) const;
  /// Sets both points of a two-point line (and makes it one).
  void setPositions(Vec2 start, Vec2 end);
  void setColor(Color c) { color = c; }
  void setWidth(float w) { width = w; }

  void draw(Renderer& renderer, const Rect& visible) override;

 private:
  Vec2 toWorld(Vec2 point) const;

  int count_ = 2;
  std::vector<Vec2> points_;  ///< The points when count_ is not 2.
  SortingLayerLookup layerLookup_;
};

}  // namespace eng
