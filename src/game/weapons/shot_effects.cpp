/*
 * Shows and times the line, flash and laser of a weapon. A shot stamps the game clock and enables
 * a renderer, and the component's own onFrame disables it once showTime has passed, so the caller
 * need not switch it off. The laser keeps no timer: it casts a ray and redraws its line every
 * frame.
 */
#include "game/weapons/shot_effects.h"

#include "engine/app/engine.h"
#include "engine/components/sprite_renderer.h"
#include "engine/effects/line_renderer.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using eng::engine;

void MoveTrailScript::describe(eng::ClassBuilder& c) { c.field("showTime", &MoveTrailScript::showTime); }
GRUBBLES_COMPONENT(MoveTrailScript)

void MoveTrailScript::onStart() {
  // A shot may come before this start step; its line is then still showing and stays on.
  if (auto* line = entity().get<eng::LineRenderer>(); line && !showing()) line->setEnabled(false);
}

void MoveTrailScript::enableShootEffect() {
  shotTimer = engine().time.gameClock();
  if (auto* line = entity().get<eng::LineRenderer>()) line->setEnabled(true);
}

void MoveTrailScript::setPosition(eng::Vec2 start, eng::Vec2 end) {
  if (auto* line = entity().get<eng::LineRenderer>()) line->setPositions(start, end);
}

void MoveTrailScript::setColor(eng::Color color) {
  if (auto* line = entity().get<eng::LineRenderer>()) line->setColor(color);
}

// With showTime 0.02, a shot at clock 5.00 still shows at 5.01 but not at 5.03.
bool MoveTrailScript::showing() const { return engine().time.gameClock() - shotTimer < showTime; }

void MoveTrailScript::onFrame() {
  auto* line = entity().get<eng::LineRenderer>();
  if (line && line->enabled() && !showing()) line->setEnabled(false);
}

void MuzzleFlash::describe(eng::ClassBuilder& c) { c.field("showTime", &MuzzleFlash::showTime); }
GRUBBLES_COMPONENT(MuzzleFlash)

void MuzzleFlash::onStart() {
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) sprite->setEnabled(false);
}

void MuzzleFlash::flash(eng::Color color) {
  flashTimer = engine().time.gameClock();
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) {
    sprite->color = color;
    sprite->setEnabled(true);
  }
}

void MuzzleFlash::onFrame() {
  auto* sprite = entity().get<eng::SpriteRenderer>();
  if (sprite && sprite->enabled() && engine().time.gameClock() - flashTimer >= showTime) sprite->setEnabled(false);
}

void LaserSight::describe(eng::ClassBuilder& c) { c.field("rightHand", &LaserSight::rightHand); }
GRUBBLES_COMPONENT(LaserSight)

void LaserSight::onStart() {
  // The laser passes through the layers the weapons ignore; without a controller the mask keeps
  // all its bits.
  if (eng::Entity* w = world().findWithTag("WeaponController"))
    if (auto* weapons = w->get<WeaponController>()) hitMask_ = ~engine().physics.layerMask(weapons->notToHit);
}

void LaserSight::onFrame() {
  auto* line = entity().get<eng::LineRenderer>();
  if (!line) return;
  eng::Vec2 from = entity().position(), dir = entity().up();
  std::optional<eng::RayHit> hit = engine().physics.raycast(from, dir, 100, hitMask_, /*hitTriggers=*/false);
  eng::Entity* hand = rightHand.get();
  // The ray starts at this entity, but the line is drawn from the hand when there is one. From (0,
  // 0) facing (0, 1), a hit 60 units away ends the line at (0, 60), a miss at (0, 5).
  line->setPositions(hand ? hand->position() : from, hit ? hit->point : from + dir * 5);
}

}  // namespace game
