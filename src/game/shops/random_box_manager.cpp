/*
 * Keeps one weapon box of a group in use. At start it gathers the child entities that carry a
 * WeaponBoxScript and takes the first index from the field or from a draw; later calls of
 * activateRandomBox draw a new index, switch the boxes to match and save it. Lookups go through
 * boxAt, which answers null for a bad index.
 */
#include "game/shops/random_box_manager.h"

#include <algorithm>

#include "engine/core/random_service.h"
#include "engine/scene/entity.h"
#include "game/flow/save_keys.h"
#include "game/shops/weapon_box.h"
#include "game/shops/weapon_box_rules.h"

namespace game {

void RandomBoxManager::describe(eng::ClassBuilder& c) {
  c.field("useDefaultRandomBox", &RandomBoxManager::useDefaultRandomBox)
      .field("randomBoxes", &RandomBoxManager::randomBoxes)
      .field("activatedRandomBox", &RandomBoxManager::activatedRandomBox)
      .field("init", &RandomBoxManager::init)
      .operation("activateRandomBox", &RandomBoxManager::activateRandomBox)
      .operation("disableAllRandomBoxes", &RandomBoxManager::disableAllRandomBoxes)
      .operation("boxCount", &RandomBoxManager::boxCount);
}
GRUBBLES_COMPONENT(RandomBoxManager)

void RandomBoxManager::collectBoxes() {
  // Emptied first, so collecting again cannot list a box twice and shift the indices.
  randomBoxes.clear();
  for (eng::Entity* child : entity().children())
    if (child->get<WeaponBoxScript>()) randomBoxes.emplace_back(child);
}

WeaponBoxScript* RandomBoxManager::boxAt(int index) const {
  if (index < 0 || index >= boxCount()) return nullptr;
  eng::Entity* e = randomBoxes[static_cast<std::size_t>(index)].get();
  return e ? e->get<WeaponBoxScript>() : nullptr;
}

// The index alone is not enough: after disableAllRandomBoxes it still names the last box, so
// turnedOn is tested too.
WeaponBoxScript* RandomBoxManager::activeBox() const {
  WeaponBoxScript* box = boxAt(activatedRandomBox);
  return box && box->turnedOn ? box : nullptr;
}

void RandomBoxManager::switchOnOnly(int index) {
  for (int i = 0; i < boxCount(); ++i)
    if (WeaponBoxScript* box = boxAt(i)) box->setTurnedOn(i == index);
}

// No index equals -1, so every box is switched off while activatedRandomBox keeps its value.
void RandomBoxManager::disableAllRandomBoxes() { switchOnOnly(-1); }

void RandomBoxManager::activateRandomBox() {
  if (randomBoxes.empty()) return;
  activatedRandomBox = nextRandomBoxIndex(eng::random(), boxCount(), activatedRandomBox);
  switchOnOnly(activatedRandomBox);
  saveKeys::write(saveKeys::kActivatedRandomBox, activatedRandomBox);
}

void RandomBoxManager::onStart() {
  collectBoxes();
  if (randomBoxes.empty()) return;
  if (useDefaultRandomBox) {
    // A map index outside the group falls back on the first box.
    if (activatedRandomBox < 0 || activatedRandomBox >= boxCount()) activatedRandomBox = 0;
    switchOnOnly(activatedRandomBox);
  } else {
    activateRandomBox();
  }
  // A continued run: the random box where it was, with its purchases so far.
  // A saved index outside the group (another map's save, a damaged file)
  // keeps the choice just made.
  if (saveKeys::read(saveKeys::kRandomBoxSet)) {
    const int saved = saveKeys::read(saveKeys::kActivatedRandomBox);
    if (saved >= 0 && saved < boxCount()) {
      activatedRandomBox = saved;
      switchOnOnly(saved);
      // The saved count is held below the count that moves the box: with a move after every fifth
      // purchase, a saved 9 becomes 4 and a negative one 0.
      if (WeaponBoxScript* box = boxAt(saved))
        box->setRandomBought(std::clamp(saveKeys::read(saveKeys::kRandomBought), 0, kRandomPurchasesPerMove - 1));
    }
  }
  saveKeys::write(saveKeys::kRandomBoxSet, true);
  init = true;
}

}  // namespace game
