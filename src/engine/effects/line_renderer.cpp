/*
 * Holds a line's points and draws them as separate segments. The points live in startPoint and
 * endPoint while the count is two, and in points_ for any other count. setPositionCount() carries
 * them across when the count changes, and the accessors choose the place by count_, so the count
 * must not be changed without it.
 */
#include "engine/effects/line_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/entity.h"

namespace eng {

void LineRenderer::describe(ClassBuilder& c) {
  c.field("width", &LineRenderer::width)
      .field("color", &LineRenderer::color)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("sortingLayer", &LineRenderer::sortingLayer)
      .field("order", &LineRenderer::order)
      .field("startPoint", &LineRenderer::startPoint)
      .field("endPoint", &LineRenderer::endPoint)
      .operation("setPositionCount", &LineRenderer::setPositionCount)
      .operation("positionCount", &LineRenderer::positionCount)
      .operation("setPosition", &LineRenderer::setPosition)
      .operation("setPositions", &LineRenderer::setPositions)
      .operation("setColor", &LineRenderer::setColor)
      .operation("setWidth", &LineRenderer::setWidth);
}
GRUBBLES_COMPONENT(LineRenderer)

void LineRenderer::setPositionCount(int count) {
  count = std::max(count, 0);
  if (count == 2) {
    // Back to the two fields, keeping the list's ends if there was a list.
    if (count_ != 2 && !points_.empty()) {
      // A list a, b, c keeps a and c; a single point becomes both ends. An empty list leaves the
      // fields as they were.
      startPoint = points_.front();
      endPoint = points_.back();
    }
    points_.clear();
  } else {
    if (count_ == 2) points_ = {startPoint, endPoint};
    // Added points repeat the last one: growing the line a, b to four gives a, b, b, b. Shrinking
    // cuts from the end.
    points_.resize(count, points_.empty() ? Vec2{} : points_.back());
  }
  count_ = count;
}

void LineRenderer::setPosition(int index, Vec2 point) {
  if (index < 0 || index >= count_) {
    logWarning("line point " + std::to_string(index) + " is outside the " + std::to_string(count_) + " points of " +
               entity().name());
    return;
  }
  if (count_ == 2) (index == 0 ? startPoint : endPoint) = point;
  else points_[index] = point;
}

Vec2 LineRenderer::position(int index) const {
  if (index < 0 || index >= count_) return {};
  if (count_ == 2) return index == 0 ? startPoint : endPoint;
  return points_[index];
}

void LineRenderer::setPositions(Vec2 start, Vec2 end) {
  // Must come first: leaving a list overwrites both fields with the list's ends, which would wipe
  // out the new points.
  setPositionCount(2);
  startPoint = start;
  endPoint = end;
}

Vec2 LineRenderer::toWorld(Vec2 point) const { return useWorldSpace ? point : entity().transformPoint(point); }

void LineRenderer::draw(Renderer& renderer, const Rect& visible) {
  if (count_ < 2 || width <= 0) return;
  int layer = layerLookup_.index(sortingLayer);
  // Half the width, so a segment whose centre line is just outside the view is still drawn when
  // its edge reaches in.
  float pad = width / 2;
  Vec2 a = toWorld(position(0));
  for (int i = 1; i < count_; ++i) {
    Vec2 b = toWorld(position(i));
    // A segment whose bounding box misses the view is not sent.
    if (!boxOutside(a, b, pad, visible)) renderer.drawLine(a, b, width, color, layer, order);
    // Runs for skipped segments too, or the next one would start from the wrong point.
    a = b;
  }
}

}  // namespace eng
