/*
 * Spawns enemies from templates and keeps the list of those alive. A spawn is listed at once, and
 * the kill and removal events take it out again. Since an entity can also vanish without an event,
 * the methods that count or walk the list prune dead references first. The active mine is kept as
 * well, so that enemies made later are lured like those already listed.
 */
#include "game/flow/enemy_controller.h"

#include <algorithm>

#include "engine/content/templates_service.h"
#include "engine/core/content_error.h"
#include "engine/core/events_service.h"
#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/game_events.h"
#include "game/enemies/grubble.h"
#include "game/enemies/grubble_template.h"

namespace game {

namespace {
// Set in onCreate and cleared in onDestroy; it does not own the controller.
EnemyController* current = nullptr;
}

void EnemyController::describe(eng::ClassBuilder& c) {
  c.field("enemyList", &EnemyController::enemyList)
      .field("Grubble_Normal", &EnemyController::Grubble_Normal)
      .field("Grub_Red", &EnemyController::Grub_Red)
      .field("Grub_Slime", &EnemyController::Grub_Slime)
      .field("Grub_Splitter", &EnemyController::Grub_Splitter)
      .field("Grub_Stone", &EnemyController::Grub_Stone)
      .field("Grub_Gold", &EnemyController::Grub_Gold)
      .field("Grub_Fast", &EnemyController::Grub_Fast)
      .field("Grub_Mini", &EnemyController::Grub_Mini)
      .field("spawnedGrub", &EnemyController::spawnedGrub)
      .field("activeMine", &EnemyController::activeMine)
      .operation("spawnGrub", &EnemyController::spawnGrub)
      .operation("RemoveAllEnemies", &EnemyController::RemoveAllEnemies)
      .operation("IncreaseLastGrubSpeed", &EnemyController::IncreaseLastGrubSpeed)
      .operation("count", &EnemyController::count);
}
GRUBBLES_COMPONENT(EnemyController)

EnemyController* EnemyController::Instance() { return current; }

// A bad template throws out of the loop, before this controller becomes the current one or
// subscribes to anything.
void EnemyController::onCreate() {
  // Every kind's template must exist before the first round needs it.
  for (int kind = 0; kind < kKinds; ++kind)
    checkGrubbleTemplate(templateOf(kind), entity().name() + ": EnemyController kind " + std::to_string(kind));
  current = this;
  killed_ = eng::events().subscribe<EnemyKilled>([this](const EnemyKilled& e) { removeEnemy(e.enemy); });
  removed_ = eng::events().subscribe<EnemyRemoved>([this](const EnemyRemoved& e) { removeEnemy(e.enemy); });
}

void EnemyController::onDestroy() {
  // If another controller has registered since, its pointer must survive this one's end.
  if (current == this) current = nullptr;
  // Both handlers capture `this`, so they must not outlive the controller.
  killed_.release();
  removed_.release();
}

const std::string& EnemyController::templateOf(int kind) const {
  const std::array<const std::string*, kKinds> byKind{&Grubble_Normal, &Grub_Red,  &Grub_Slime, &Grub_Splitter,
                                                      &Grub_Stone,     &Grub_Gold, &Grub_Fast,  &Grub_Mini};
  // The array order is the kind numbering, so a new kind needs its place here and a larger kKinds.
  // Out-of-range kinds are clamped: -1 gives the normal template and 12 the mini one.
  return *byKind[std::size_t(std::clamp(kind, 0, kKinds - 1))];
}

eng::Entity* EnemyController::spawnGrub(int kind, float hp, eng::Vec2 position, int floor, int round) {
  // Tested before templateOf, whose clamp would otherwise turn an unknown kind into a normal or
  // mini enemy.
  if (kind < 0 || kind >= kKinds || !eng::isFinite(position) || !std::isfinite(hp)) {
    eng::logWarning("EnemyController: no enemy of kind " + std::to_string(kind) + " made");
    return nullptr;
  }
  eng::SpawnOptions at;
  at.position = position;
  at.overrides = {{"Grubble.maxHp", hp}, {"Grubble.floor", floor}, {"Grubble.round", round}};
  eng::Entity* grub = eng::templates().spawn(world(), templateOf(kind), at);
  spawnedGrub = eng::EntityRef(grub);
  // Listed now, not at its start next frame, so the round cannot end in between.
  addEnemy(grub);
  // setActiveMine reaches only enemies already listed, so a newcomer gets the current mine here.
  if (eng::Entity* mine = getActiveMine())
    if (auto* g = grub->get<Grubble>()) g->setActiveMine(mine);
  return grub;
}

void EnemyController::addEnemy(eng::Entity* enemy) {
  if (!enemy) return;
  const eng::EntityRef ref(enemy);
  if (std::find(enemyList.begin(), enemyList.end(), ref) == enemyList.end()) enemyList.push_back(ref);
}

// Keeps the order of the others, which IncreaseLastGrubSpeed relies on to find the oldest. An
// enemy that is not listed changes nothing.
void EnemyController::removeEnemy(eng::Entity* enemy) {
  const eng::EntityRef ref(enemy);
  enemyList.erase(std::remove(enemyList.begin(), enemyList.end(), ref), enemyList.end());
}

void EnemyController::prune() {
  enemyList.erase(std::remove_if(enemyList.begin(), enemyList.end(), [](const eng::EntityRef& r) { return !r; }),
                  enemyList.end());
}

int EnemyController::count() {
  prune();
  return static_cast<int>(enemyList.size());
}

void EnemyController::RemoveAllEnemies() {
  prune();
  // From the last to the first: each Remove takes its entry out of the list.
  for (std::size_t i = enemyList.size(); i-- > 0;) {
    // One Remove may shorten the list by more than its own entry, so the index is tested again
    // before use.
    if (i >= enemyList.size()) continue;
    eng::Entity* e = enemyList[i].get();
    auto* g = e ? e->get<Grubble>() : nullptr;
    if (g && g->isRemovable()) g->Remove();
  }
  prune();
}

void EnemyController::IncreaseLastGrubSpeed() {
  prune();
  if (enemyList.empty()) return;
  // The prune above leaves only references that resolve, so front() can be followed without a null
  // test.
  if (auto* g = enemyList.front()->get<Grubble>()) g->setLastGrub();
}

void EnemyController::setActiveMine(eng::Entity* mine) {
  // Stored before the walk, so spawnGrub hands the same mine to later enemies.
  activeMine = eng::EntityRef(mine);
  prune();
  for (const eng::EntityRef& ref : enemyList)
    if (auto* g = ref->get<Grubble>()) g->setActiveMine(mine);
}

eng::Entity* EnemyController::getActiveMine() const {
  eng::Entity* mine = activeMine.get();
  // The whole parent chain counts: a mine under a switched-off parent is no lure either.
  return mine && mine->activeInHierarchy() ? mine : nullptr;
}

}  // namespace game
