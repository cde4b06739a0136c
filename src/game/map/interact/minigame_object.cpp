/*
 * Opens a minigame from a map object by the same steps as Interactable, but without deriving from
 * it: the trigger area sets inRange, onFrame competes for the player's target and then reads the
 * shared use_input gate. The player, not this object, starts the minigame and knows whether one is
 * open.
 */
#include "game/map/interact/minigame_object.h"

#include "engine/components/physics_body.h"
#include "engine/core/content_error.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/names.h"
#include "game/flow/save_keys.h"
#include "game/map/interact/interactable.h"
#include "game/player/player_script.h"

namespace game {

namespace {
/// The bookshelf and the arcade cabinet share one run-save flag.
bool sharesTheBookshelfFlag(const std::string& name) { return name == "Bookshelf" || name == "Flappy"; }
}  // namespace

void MinigameObject::describe(eng::ClassBuilder& c) {
  c.field("minigameName", &MinigameObject::minigameName)
      .field("pointer", &MinigameObject::pointer)
      .field("inRange", &MinigameObject::inRange)
      .operation("setInRange", &MinigameObject::setInRange);
}
GRUBBLES_COMPONENT(MinigameObject)

void MinigameObject::onCreate() {
  // Stops a nameless object at creation, before a player could try to open it.
  if (minigameName.empty())
    throw eng::ContentError(entity().name() + ": MinigameObject", "minigameName is missing (the minigame it opens)");
}

void MinigameObject::onStart() {
  player_ = eng::EntityRef(world().findWithTag(tags::kPlayer));
  setPointerShown(false);
  // The flag is read only at start, so an object already in the map stays until the map is loaded
  // with the flag set.
  if (sharesTheBookshelfFlag(minigameName) && saveKeys::read(saveKeys::kCompletedBookshelfMinigame))
    world().destroy(&entity());
}

PlayerScript* MinigameObject::playerScript() const {
  eng::Entity* p = player_.get();
  return p ? p->get<PlayerScript>() : nullptr;
}

void MinigameObject::setPointerShown(bool on) {
  if (eng::Entity* p = pointer.get()) p->setActive(on);
}

// The target is asked for only while in range. Since "Use" counts while held, the isInMinigame()
// test keeps the following frames from starting the minigame again.
void MinigameObject::onFrame() {
  PlayerScript* player = playerScript();
  if (!inRange || !player || !player->checkClosestTarget(&entity())) {
    setPointerShown(false);
    return;
  }
  setPointerShown(true);
  // Held, not pressed: walking up with "Use" down opens it at once.
  if (use_input::held(player) && !player->isInMinigame()) player->startMinigame(minigameName);
}

void MinigameObject::setInRange(bool on) {
  inRange = on;
  // Nothing more on entry: onFrame shows the pointer once this is the target.
  if (on) return;
  setPointerShown(false);
  if (PlayerScript* player = playerScript()) player->releaseTarget(&entity());
}

void MinigameObject_TriggerArea::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(MinigameObject_TriggerArea)

void MinigameObject_TriggerArea::onTriggerEnter(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (auto* m = entity().getInParent<MinigameObject>()) m->setInRange(true);
}

void MinigameObject_TriggerArea::onTriggerLeave(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (auto* m = entity().getInParent<MinigameObject>()) m->setInRange(false);
}

}  // namespace game
