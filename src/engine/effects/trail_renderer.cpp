/*
 * Records timestamped positions in the late-frame pass and turns them into fading line segments
 * when drawn. The point list is the only state the two share: onLateFrame expires and appends,
 * draw only reads. Width and alpha are worked out afresh from each point's age on the game clock,
 * so the ribbon keeps shrinking after emitting is turned off.
 */
#include "engine/effects/trail_renderer.h"

#include <algorithm>

#include "engine/core/time_service.h"
#include "engine/render/renderer.h"
#include "engine/scene/entity.h"

namespace eng {

void TrailRenderer::describe(ClassBuilder& c) {
  c.field("time", &TrailRenderer::time)
      .field("startWidth", &TrailRenderer::startWidth)
      .field("endWidth", &TrailRenderer::endWidth)
      .field("color", &TrailRenderer::color)
      .field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .field("emitting", &TrailRenderer::emitting)
      .field("sortingLayer", &TrailRenderer::sortingLayer)
      .field("order", &TrailRenderer::order)
      .operation("clear", &TrailRenderer::clear)
      .operation("setEmitting", &TrailRenderer::setEmitting)
      .operation("setColor", &TrailRenderer::setColor)
      .operation("pointCount", &TrailRenderer::pointCount);
}
GRUBBLES_COMPONENT(TrailRenderer)

void TrailRenderer::onLateFrame() {
  // The member `time` hides the function of that name here, hence the eng:: qualifier.
  double now = eng::time().gameClock();
  std::erase_if(points_, [&](const Point& p) { return now - p.time > time; });
  if (!emitting) return;
  Vec2 at = entity().position();
  // Points are appended in clock order, which keeps the list oldest first.
  if (points_.empty() || distance(points_.back().position, at) >= minVertexDistance) points_.push_back({at, now});
}

void TrailRenderer::draw(Renderer& renderer, const Rect& visible) {
  if (points_.empty() || time <= 0) return;
  double now = eng::time().gameClock();
  int layer = layerLookup_.index(sortingLayer);
  // While emitting, the newest stretch runs on to where the entity is now.
  Vec2 head = emitting ? entity().position() : points_.back().position;
  float pad = std::max(startWidth, endWidth) / 2;
  // 0 for a point recorded now, 1 at the end of its life: with time 0.3, a point 0.15 s old gives
  // 0.5. The early return above keeps the divisor positive.
  auto fade = [&](double t) { return std::clamp(static_cast<float>((now - t) / time), 0.0f, 1.0f); };
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const Point& p = points_[i];
    Vec2 b = i + 1 < points_.size() ? points_[i + 1].position : head;
    double bTime = i + 1 < points_.size() ? points_[i + 1].time : now;
    if (b == p.position || boxOutside(p.position, b, pad, visible)) continue;
    // Each segment takes the width and alpha of its middle.
    float age = (fade(p.time) + fade(bTime)) / 2;
    float width = startWidth + (endWidth - startWidth) * age;
    Color c = color;
    c.a *= 1 - age;
    if (width > 0 && c.a > 0) renderer.drawLine(p.position, b, width, c, layer, order);
  }
}

}  // namespace eng
