/*
 * Floats "+" and "-" numbers away from a starting point, reusing pooled entities. The manager
 * takes a number from the pool, prepares it, switches it on and sets its text; the number then
 * moves and fades itself each frame until its lifetime is over. Switching itself off ends the
 * cycle. Path and position must be set before activation, because onActivate reads both.
 */
#include "game/frontend/hud_floating_numbers.h"

#include <array>

#include "engine/app/engine.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/entity_pool.h"

namespace game {

using eng::engine;

namespace {
/// Where each of the five paths ends, reference pixels from the start.
constexpr std::array<eng::Vec2, 5> kPathEnds = {{{0, -80}, {30, -70}, {-40, -65}, {60, -45}, {-70, -40}}};
const eng::Color kEarned{1.0f, 0.85f, 0.2f, 1};
const eng::Color kSpent{0.95f, 0.2f, 0.15f, 1};
}  // namespace

// --- PointFloatingNumber -------------------------------------------------------

void PointFloatingNumber::describe(eng::ClassBuilder& c) {
  c.field("animNumber", &PointFloatingNumber::animNumber)
      .field("random", &PointFloatingNumber::random)
      .field("lifetime", &PointFloatingNumber::lifetime)
      .operation("setText", &PointFloatingNumber::setText)
      .operation("path", &PointFloatingNumber::path);
}
GRUBBLES_COMPONENT(PointFloatingNumber)

void PointFloatingNumber::setText(int points, bool negative) {
  color_ = negative ? kSpent : kEarned;
  if (auto* text = entity().get<eng::UIText>()) {
    text->setText((negative ? "-" : "+") + std::to_string(points));
    text->setColor(color_);
  }
}

void PointFloatingNumber::onActivate() {
  if (animNumber == 0 || random) {
    path_ = engine().presentationRandom.range(1, 6);
    animNumber = 0;
  } else {
    // Anything outside 2..5, such as 9 or -1, becomes path 1, which keeps the index into kPathEnds
    // in range.
    path_ = animNumber >= 2 && animNumber <= 5 ? animNumber : 1;
  }
  age_ = 0;
  // The float is measured from wherever the entity stands now, so it has to be placed before it is
  // switched on.
  if (auto* rect = entity().get<eng::UIRect>()) start_ = rect->position;
}

void PointFloatingNumber::onFrame() {
  age_ += engine().time.unscaledDeltaTime();
  // A lifetime of zero or less ends the float on its first frame and avoids the division.
  const float t = lifetime > 0 ? age_ / lifetime : 1;
  if (t >= 1) {
    // Put back at its start, or the next float of this pooled entity would begin where this one
    // ended.
    if (auto* rect = entity().get<eng::UIRect>()) rect->setPosition(start_);
    entity().setActive(false);  // back to the pool
    return;
  }
  // Eases out along the path and fades in the last half.
  const float ease = 1 - (1 - t) * (1 - t);
  // Paths count from 1, the array from 0. On path 2 at half time, ease is 0.75 and the offset is
  // (22.5, -52.5).
  const eng::Vec2 end = kPathEnds[static_cast<std::size_t>(path_ - 1)];
  if (auto* rect = entity().get<eng::UIRect>()) rect->setPosition(start_ + end * ease);
  if (auto* text = entity().get<eng::UIText>()) {
    eng::Color c = color_;
    // Opaque up to half time, then falling evenly: at t = 0.75 the alpha is 0.5.
    c.a = t < 0.5f ? 1 : 2 * (1 - t);
    text->setColor(c);
  }
}

// --- PointFloatingNumberManager ------------------------------------------------

void PointFloatingNumberManager::describe(eng::ClassBuilder& c) {
  c.field("pool", &PointFloatingNumberManager::pool)
      .field("scrapMetalCounter", &PointFloatingNumberManager::scrapMetalCounter);
}
GRUBBLES_COMPONENT(PointFloatingNumberManager)

PointFloatingNumber* PointFloatingNumberManager::take() {
  eng::Entity* p = pool.get();
  auto* entities = p ? p->get<EntityPool>() : nullptr;
  eng::Entity* e = entities ? entities->GetPooledObject() : nullptr;
  // No pool set, no EntityPool on it and no entity to hand out all end here, and the callers then
  // show nothing.
  if (!e) return nullptr;
  if (scrapMetalCounter) {
    auto* mine = entity().get<eng::UIRect>();
    auto* theirs = e->get<eng::UIRect>();
    if (mine && theirs) theirs->setPosition(mine->position);
  }
  return e->get<PointFloatingNumber>();
}

void PointFloatingNumberManager::addFloatingNumber(int points, bool negative, int animNumber) {
  PointFloatingNumber* number = take();
  if (!number) return;
  // Set before setActive, since onActivate chooses the path from it.
  number->animNumber = animNumber;
  number->entity().setActive(true);
  number->setText(points, negative);
}

void PointFloatingNumberManager::addFloatingNumber(int points, bool negative) {
  PointFloatingNumber* number = take();
  if (!number) return;
  number->entity().setActive(true);
  // Comes last so that this float's text and colour replace those left from the entity's previous
  // use.
  number->setText(points, negative);
}

}  // namespace game
