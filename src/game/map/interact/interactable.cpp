/*
 * Joins two sources of control: trigger events, which arrive through TriggerArea_InRange and set
 * inRange, and a per-frame poll that asks the player whether this object is the target and reads
 * the input. Only when both agree does interact() run. The use_input functions put one shared gate
 * before the button and the touch control, and other map objects use them too.
 */
#include "game/map/interact/interactable.h"

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/components/text_label.h"
#include "engine/scene/entity.h"
#include "game/common/names.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/player/player_script.h"

namespace game {

using eng::engine;

namespace {
// While a screen (a minigame, the pause screen) stops the game, the map's
// objects behind it hear nothing; nor do they once the player is dead.
bool heard(const PlayerScript* player) { return !overlays().gameStopped() && (!player || player->vitals.alive()); }
}  // namespace

// Fires on the frame the button goes down, so holding it does not repeat. With a null player the
// death test and the touch button drop out and only the button counts.
bool use_input::pressed(const PlayerScript* player) {
  if (!heard(player)) return false;
  return engine().input.buttonDown("Use") || (player && player->isInteractTouchButtonPressed());
}

bool use_input::held(const PlayerScript* player) {
  if (!heard(player)) return false;
  return engine().input.button("Use") || (player && player->isInteractTouchButtonPressed());
}

void Interactable::describe(eng::ClassBuilder& c) {
  c.field("pointer", &Interactable::pointer)
      .field("doorText", &Interactable::doorText)
      .field("inRange", &Interactable::inRange)
      .field("showText", &Interactable::showText)
      .field("showPointer", &Interactable::showPointer)
      .field("interactable", &Interactable::interactable)
      .operation("interact", &Interactable::interact)
      .operation("setInRange", &Interactable::setInRange);
}
GRUBBLES_COMPONENT(Interactable)

void Interactable::onStart() {
  player_ = eng::EntityRef(world().findWithTag(tags::kPlayer));
  setPointerShown(false);
}

PlayerScript* Interactable::playerScript() const {
  eng::Entity* p = player_.get();
  return p ? p->get<PlayerScript>() : nullptr;
}

bool Interactable::usePressed() const { return use_input::pressed(playerScript()); }

void Interactable::setPointerShown(bool on) {
  if (eng::Entity* p = pointer.get()) p->setActive(on);
}

void Interactable::onFrame() {
  PlayerScript* player = playerScript();
  // The order matters: checkClosestTarget() is asked last, so an object that is switched off or
  // out of range never competes for the target.
  if (!interactable || !inRange || !player || !player->checkClosestTarget(&entity())) {
    setPointerShown(false);
    return;
  }
  setPointerShown(showPointer);
  if (usePressed()) {
    interact();
    // interact() may have removed this object or the player's target; the
    // lock-out applies all the same.
    player->setInteractTimer();
  }
}

// Entering leaves the pointer to onFrame, since being near does not yet make this the target.
// Leaving hides the label whatever showText says, and releases the target so this object does not
// keep hold of it.
void Interactable::setInRange(bool on) {
  inRange = on;
  eng::Entity* label = doorText.get();
  auto* text = label ? label->get<eng::TextLabel>() : nullptr;
  if (on) {
    if (text && showText) {
      text->setEnabled(true);
      if (auto* anim = label->get<eng::SpriteAnimator>()) anim->setTrigger("StartAnim");
    }
    return;
  }
  if (text) text->setEnabled(false);
  setPointerShown(false);
  if (PlayerScript* player = playerScript()) player->releaseTarget(&entity());
}

void TriggerArea_InRange::describe(eng::ClassBuilder& c) { c.field("interactObj", &TriggerArea_InRange::interactObj); }
GRUBBLES_COMPONENT(TriggerArea_InRange)

Interactable* TriggerArea_InRange::served() const {
  // A set link decides alone: if its entity has no Interactable the result is null, and the
  // parents are not searched.
  if (eng::Entity* e = interactObj.get()) return e->get<Interactable>();
  return entity().getInParent<Interactable>();
}

void TriggerArea_InRange::onTriggerEnter(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (Interactable* i = served()) i->setInRange(true);
}

void TriggerArea_InRange::onTriggerLeave(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (Interactable* i = served()) i->setInRange(false);
}

}  // namespace game
