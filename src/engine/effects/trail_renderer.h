#pragma once
// A fading ribbon behind a moving entity: arrows, rocket smoke, melee swings,
// the speed-boost streak. Every late frame it records the entity's position
// (once it has moved minVertexDistance from the last point) and forgets points
// older than `time` seconds of game clock; the ribbon narrows from startWidth
// at the entity to endWidth at its tail and fades out along it. It clears
// itself when it becomes active, so a reused trail does not streak from its
// old place.
#include <string>
#include <vector>

#include "engine/components/draw_lookups.h"
#include "engine/components/drawable.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class TrailRenderer : public Component, public Drawable {
  GRUBBLES_COMPONENT_BODY(TrailRenderer)
  /// Seconds a point stays on the trail.
  float time = 0.3f;
  /// Width at the entity, world units.
  float startWidth = 0.08f;
  /// Width at the tail, world units.
  float endWidth = 0;
  /// Colour at the entity; alpha falls to 0 at the tail.
  Color color;
  /// Distance the entity must move before a new point is recorded, world units.
  float minVertexDistance = 0.05f;
  /// Records new points; off, the trail only fades away.
  bool emitting = true;
  std::string sortingLayer = "Effects";
  /// Order within the sorting layer; higher draws on top.
  int order = 0;

  struct Point {
    Vec2 position;  ///< World point.
    double time;    ///< Game clock when it was recorded.
  };

  /// Forgets every point.
  void clear() { points_.clear(); }
  void setEmitting(bool on) { emitting = on; }
  void setColor(Color c) { color = c; }
  /// Oldest first.
  const std::vector<Point>& points() const { return points_; }
  int pointCount() const { return static_cast<int>(points_.size()); }

  void onActivate() override { clear(); }
  void onLateFrame() override;
  void draw(Renderer& renderer, const Rect& visible) override;

 private:
  std::vector<Point> points_;
  SortingLayerLookup layerLookup_;
};

}  // namespace eng
