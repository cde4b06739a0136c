/*
 * Keeps the map's list of built traps as entity references and drops those whose entity is gone.
 * Additions come from addTrap and from the barrel scan at start, removals from the TrapRemoved
 * subscription. Both readers, count() and traps(), prune first, so a caller sees no dead
 * reference.
 */
#include "game/traps/trap_manager.h"

#include <algorithm>

#include "engine/core/events_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/game_events.h"
#include "game/weapons/explosions/explosive_barrel_script.h"

namespace game {

namespace {
TrapManager* current = nullptr;
const std::string kTrapManagerTag = "TrapManager";
}  // namespace

void TrapManager::describe(eng::ClassBuilder& c) {
  c.field("trapList", &TrapManager::trapList).operation("count", &TrapManager::count);
}
GRUBBLES_COMPONENT(TrapManager)

TrapManager* TrapManager::Instance() {
  if (current) return current;
  eng::World* w = eng::World::current();
  eng::Entity* e = w ? w->findWithTag(kTrapManagerTag) : nullptr;
  return e ? e->get<TrapManager>() : nullptr;
}

void TrapManager::onCreate() {
  current = this;
  removed_ = eng::events().subscribe<TrapRemoved>([this](const TrapRemoved& e) { removeTrap(e.trap); });
}

void TrapManager::onStart() {
  // Barrels that have already exploded are left out.
  for (ExplosiveBarrelScript* barrel : world().each<ExplosiveBarrelScript>())
    if (!barrel->hasExploded()) addTrap(&barrel->entity());
}

void TrapManager::onDestroy() {
  // If a second registry has since taken over, the pointer stays with it.
  if (current == this) current = nullptr;
}

void TrapManager::addTrap(eng::Entity* trap) {
  if (!trap) return;
  for (const eng::EntityRef& r : trapList)
    if (r.get() == trap) return;
  trapList.emplace_back(trap);
}

void TrapManager::removeTrap(eng::Entity* trap) {
  // Dead references go as well, so a null trap clears just those.
  std::erase_if(trapList, [trap](const eng::EntityRef& r) { return !r.get() || r.get() == trap; });
}

void TrapManager::prune() {
  std::erase_if(trapList, [](const eng::EntityRef& r) { return !r.get(); });
}

int TrapManager::count() {
  prune();
  return static_cast<int>(trapList.size());
}

// Returns the member list itself: adding or removing a trap while iterating it invalidates the
// iterators.
const std::vector<eng::EntityRef>& TrapManager::traps() {
  prune();
  return trapList;
}

}  // namespace game
