/*
 * Carries a trap from validation through wear to removal. takeDamage lowers durability, setSprite
 * turns what is left into a look and its effect hook, and destroyTrap or removeQuietly ends the
 * trap. Two one-way flags, alive and announcedGone_, keep that end from happening twice, whichever
 * path comes first. A kind that overrides onStart or onDestroy must call the base version, since
 * those add the trap to the registry and announce its removal.
 */
#include "game/traps/trap.h"

#include <cmath>

#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/content/templates_service.h"
#include "engine/core/content_error.h"
#include "engine/core/events_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/game_events.h"
#include "game/presentation/sound_manager.h"
#include "game/traps/trap_manager.h"
#include "game/traps/trap_wear.h"

namespace game {

namespace {
constexpr float kBreakVolume = 0.8f;
}

void Trap::describe(eng::ClassBuilder& c) {
  c.field("smokePrefab", &Trap::smokePrefab)
      .field("solid", &Trap::solid)
      .field("durability", &Trap::durability)
      .field("attackDamage", &Trap::attackDamage)
      .field("trap1", &Trap::trap1)
      .field("trap2", &Trap::trap2)
      .field("trap3", &Trap::trap3)
      .field("trap4", &Trap::trap4)
      .field("trap5", &Trap::trap5)
      .field("trapPlacementSprite", &Trap::trapPlacementSprite)
      .field("alive", &Trap::alive)
      .field("sndBreak", &Trap::sndBreak)
      .saved({"durability"})
      .operation("takeDamage", &Trap::takeDamage)
      .operation("destroyTrapPublic", &Trap::destroyTrapPublic)
      .operation("isAlive", &Trap::isAlive)
      .operation("getDurability", &Trap::getDurability);
}
GRUBBLES_COMPONENT(Trap)

void Trap::onCreate() {
  const std::string where = entity().name() + ": " + componentClass().name;
  SoundManager::checkClip(sndBreak, where);
  // Wear shows in five looks; a missing one would leave a worn trap unchanged.
  for (int look = 1; look <= 5; ++look)
    if (lookSprite(look).empty())
      throw eng::ContentError(where,
                              "trap" + std::to_string(look) + " names no sprite; a trap needs its five wear looks");
  // NaN compares false with everything, so the test for negative values alone would let it
  // through.
  if (!std::isfinite(attackDamage) || attackDamage < 0)
    throw eng::ContentError(where, "attackDamage must be a finite number, 0 or more");
  spriteRenderer_ = entity().get<eng::SpriteRenderer>();
  // A trap that is not solid is a trigger area that enemies walk into.
  if (auto* box = entity().get<eng::BoxCollider2D>()) box->setTrigger(!solid);
}

void Trap::onStart() {
  if (TrapManager* registry = TrapManager::Instance()) registry->addTrap(&entity());
  // A restored trap shows the wear it was saved with.
  if (durability < kTrapDurability) setSprite();
}

const std::string& Trap::lookSprite(int look) const {
  switch (look) {
    case 1: return trap1;
    case 2: return trap2;
    case 3: return trap3;
    case 4: return trap4;
    default: return trap5;
  }
}

void Trap::takeDamage(int damage) {
  if (!alive) return;
  durability -= damage;
  // The look changes before the test for destruction, so setSprite also runs for the hit that
  // breaks the trap, with a durability that may be negative.
  setSprite();
  if (durability <= 0) destroyTrap();
}

void Trap::setSprite() {
  // A durability of 74 gives look 2 and effect2, for example; the fifth look has no effect hook.
  const int look = trapLook(durability);
  if (spriteRenderer_ && !lookSprite(look).empty()) spriteRenderer_->setSprite(lookSprite(look));
  switch (look) {
    case 1: effect1(); break;
    case 2: effect2(); break;
    case 3: effect3(); break;
    case 4: effect4(); break;
    default: break;
  }
}

void Trap::destroyTrap() {
  // The boss's contact and its trigger both flatten a trap in one step: once is enough.
  if (!alive) return;
  alive = false;
  const eng::Vec2 at = entity().position();
  if (!smokePrefab.empty()) {
    eng::SpawnOptions o;
    o.position = at;
    eng::templates().spawn(world(), smokePrefab, o);
  }
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(sndBreak, kBreakVolume, at);
  leaveRegistry();
  world().destroy(&entity());
}

void Trap::removeQuietly() {
  if (!alive) return;
  alive = false;
  leaveRegistry();
  world().destroy(&entity());
}

void Trap::leaveRegistry() {
  // destroyTrap and removeQuietly announce at once, while the entity still exists until the end of
  // the frame. onDestroy then comes here again, and the flag stops a second event.
  if (announcedGone_) return;
  announcedGone_ = true;
  eng::events().publish(TrapRemoved{&entity()});
}

// Covers a trap that goes without either removal method, as when the map unloads.
void Trap::onDestroy() { leaveRegistry(); }

}  // namespace game
