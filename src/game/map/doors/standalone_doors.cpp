/*
 * Runs doors that open by themselves, without the shared target choice that Interactable uses.
 * Trigger events set inRange and switch the label and pointer; the onFrame of each door kind then
 * polls that flag, the input and its own price or key, takes the payment and calls the shared
 * open(). The base holds the player reference, which its onStart fills, so a derived onStart has
 * to run the base's first. The two label components at the end only read a linked door's state and
 * never change the door.
 */
#include "game/map/doors/standalone_doors.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/components/camera.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/components/text_label.h"
#include "engine/core/content_error.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "game/common/names.h"
#include "game/flow/spawn_points.h"
#include "game/map/doors/doorway.h"
#include "game/player/player_script.h"

namespace game {

using eng::engine;

namespace {
/// Seconds of game clock the opening particles keep playing after the door is gone.
constexpr float kParticlesLinger = 2;

// Tests the entity's name, while onStart finds the player by tag with the same constant, so the
// player entity must carry it as both name and tag.
bool isThePlayer(const eng::Collider& other) { return other.entity().name() == tags::kPlayer; }
}  // namespace

// --- StandaloneDoor ------------------------------------------------------------

void StandaloneDoor::describe(eng::ClassBuilder& c) {
  c.field("spawnPointID", &StandaloneDoor::spawnPointID)
      .field("pointer", &StandaloneDoor::pointer)
      .field("doorText", &StandaloneDoor::doorText)
      .field("inRange", &StandaloneDoor::inRange)
      .operation("getInRange", &StandaloneDoor::getInRange)
      .operation("checkIfTouched", &StandaloneDoor::checkIfTouched);
}
GRUBBLES_COMPONENT(StandaloneDoor)

void StandaloneDoor::checkSpawnGroup(const char* component) const {
  // The unset value -1 fails here, while 0 is a valid group and passes.
  if (spawnPointID < 0)
    throw eng::ContentError(objectName(entity(), component),
                            "spawnPointID is missing (the spawn-point group the door opens, 0 or more)");
}

// Label and pointer start hidden because inRange starts false; onTriggerEnter shows them. Derived
// doors set their text afterwards, which works on a label that is switched off.
void StandaloneDoor::onStart() {
  player_ = eng::EntityRef(world().findWithTag(tags::kPlayer));
  setLabelShown(false);
  if (eng::Entity* p = pointer.get()) p->setActive(false);
}

PlayerScript* StandaloneDoor::playerScript() const {
  eng::Entity* p = player_.get();
  return p ? p->get<PlayerScript>() : nullptr;
}

void StandaloneDoor::setLabel(const std::string& text) {
  if (eng::Entity* e = doorText.get())
    if (auto* label = e->get<eng::TextLabel>()) label->setText(text);
}

void StandaloneDoor::setLabelShown(bool on) {
  // Only the TextLabel is switched, so the label's entity stays active, unlike the pointer, whose
  // whole entity goes on and off.
  if (eng::Entity* e = doorText.get())
    if (auto* label = e->get<eng::TextLabel>()) label->setEnabled(on);
}

bool StandaloneDoor::checkIfTouched() const {
  const auto& input = engine().input;
  if (!input.isPhone()) return false;
  const eng::Camera* camera = eng::Camera::main();
  const auto* box = entity().get<eng::BoxCollider2D>();
  if (!camera || !box) return false;
  // The box is in world units, so each touch is converted from screen to world before the test.
  // Edges count as hits: with x 2, y 1, w 3 and h 2, a touch at (5, 3) is on the door and one at
  // (5.1, 3) is not.
  const eng::Rect r = box->bounds();
  for (int i = 0; i < input.touchCount(); ++i) {
    const eng::Touch& t = input.touch(i);
    // A resting finger counts only in the frame it lands, whereas a held "Use" button counts in
    // every frame.
    if (!t.beganThisFrame) continue;
    const eng::Vec2 at = camera->screenToWorld(t.position);
    if (at.x >= r.x && at.x <= r.x + r.w && at.y >= r.y && at.y <= r.y + r.h) return true;
  }
  return false;
}

bool StandaloneDoor::opening() const { return engine().input.button("Use") || checkIfTouched(); }

void StandaloneDoor::onTriggerEnter(eng::Collider& other) {
  if (!isThePlayer(other)) return;
  inRange = true;
  setLabelShown(true);
  if (eng::Entity* p = pointer.get()) p->setActive(true);
  // Called last, when the label is already shown, so an override can change its text or start its
  // animation.
  entered();
}

void StandaloneDoor::onTriggerLeave(eng::Collider& other) {
  if (!isThePlayer(other)) return;
  inRange = false;
  setLabelShown(false);
  if (eng::Entity* p = pointer.get()) p->setActive(false);
}

// Opens the spawn group first, then saves the particles from the door, and clears the doorway last
// because that takes the door's entity away. A missing spawn point manager is skipped and the door
// still opens.
void StandaloneDoor::open() {
  if (eng::Entity* e = engine().world.findWithTag("SpawnPointManager"))
    if (auto* points = e->get<SpawnPointManager>()) points->addActiveSpawnPoints(spawnPointID);
  // The opening particles outlive the door: they leave it, play and go.
  if (auto* ps = entity().getInChildren<eng::ParticleSystem>(); ps && &ps->entity() != &entity()) {
    // Only particles on a child entity get here; those on the door's own entity cannot be parted
    // from it and go with it.
    eng::Entity& puff = ps->entity();
    puff.setParent(nullptr, true);
    ps->play();
    world().destroy(&puff, kParticlesLinger);
  }
  clearDoorway(entity());
}

// --- DoorScript ------------------------------------------------------------------

void DoorScript::describe(eng::ClassBuilder& c) {
  StandaloneDoor::describe(c);
  c.inherits("StandaloneDoor").field("doorCost", &DoorScript::doorCost).field("removed", &DoorScript::removed);
}
GRUBBLES_COMPONENT(DoorScript)

void DoorScript::onCreate() {
  if (doorCost < 0)
    throw eng::ContentError(objectName(entity(), "DoorScript"),
                            "doorCost is missing (the door's price in points, 0 or more)");
  checkSpawnGroup("DoorScript");
}

// The base start comes first; a doorCost of 750 then gives the label "750 points".
void DoorScript::onStart() {
  StandaloneDoor::onStart();
  setLabel(std::to_string(doorCost) + " points");
}

void DoorScript::entered() {
  if (auto* anim = entity().getInChildren<eng::SpriteAnimator>()) anim->setBool("StartAnim", true);
}

void DoorScript::onFrame() {
  // "Use" counts while held, so this can pass on several frames in a row; `removed` keeps the
  // price from being taken twice. A player short of points pays nothing and is tested again on
  // each frame the button stays down.
  if (!inRange || removed || !opening()) return;
  PlayerScript* player = playerScript();
  if (!player || !player->checkIfEnoughPoints(doorCost)) return;
  player->removePoints(doorCost);
  removed = true;
  open();
}

// --- KeyDoorScript ---------------------------------------------------------------

void KeyDoorScript::describe(eng::ClassBuilder& c) {
  StandaloneDoor::describe(c);
  c.inherits("StandaloneDoor")
      .field("requiredKeyName", &KeyDoorScript::requiredKeyName)
      .operation("checkIfPlayerHasKey", &KeyDoorScript::checkIfPlayerHasKey);
}
GRUBBLES_COMPONENT(KeyDoorScript)

void KeyDoorScript::onCreate() {
  if (requiredKeyName.empty())
    throw eng::ContentError(objectName(entity(), "KeyDoorScript"),
                            "requiredKeyName is missing (the name of the key that opens it)");
  checkSpawnGroup("KeyDoorScript");
}

void KeyDoorScript::onStart() {
  StandaloneDoor::onStart();
  setLabel(requiredKeyName + " Required!");
}

bool KeyDoorScript::checkIfPlayerHasKey() const {
  const PlayerScript* player = playerScript();
  return player && player->inventory.hasKey(requiredKeyName);
}

// The key is looked for only at the moment of entry. A key gained while standing here changes the
// text at the next entry, but onFrame tests for it every frame, so the door can be opened right
// away.
void KeyDoorScript::entered() {
  if (checkIfPlayerHasKey()) setLabel("Press E to open!");
}

void KeyDoorScript::onFrame() {
  // Destroyed at the end of the frame: a second frame never comes.
  if (!inRange || !opening() || !checkIfPlayerHasKey()) return;
  // No null test is needed, as checkIfPlayerHasKey() has just returned true, which requires a
  // player. One entry is spent: "Red", "Blue", "Red" becomes "Blue", "Red" when the door asks for
  // "Red".
  auto& keys = playerScript()->inventory.keyList;
  keys.erase(std::find(keys.begin(), keys.end(), requiredKeyName));
  open();
}

// --- Labels apart from their doors -----------------------------------------------

void DoorCostTextScript::describe(eng::ClassBuilder& c) {
  c.field("door", &DoorCostTextScript::door).field("doorCost", &DoorCostTextScript::doorCost);
}
GRUBBLES_COMPONENT(DoorCostTextScript)

void DoorCostTextScript::onStart() {
  // If the link gives no DoorScript, the label keeps the doorCost from its own map data.
  eng::Entity* d = door.get();
  if (auto* script = d ? d->get<DoorScript>() : nullptr) doorCost = script->doorCost;
  if (auto* label = entity().get<eng::TextLabel>()) label->setText(std::to_string(doorCost) + " points");
}

void DoorCostTextScript::onFrame() {
  // The door is looked up anew each frame, so the label goes dark once the door no longer exists.
  eng::Entity* d = door.get();
  const auto* script = d ? d->get<DoorScript>() : nullptr;
  if (auto* label = entity().get<eng::TextLabel>()) label->setEnabled(script && script->inRange);
}

void DoorKeyTextScript::describe(eng::ClassBuilder& c) {
  c.field("door", &DoorKeyTextScript::door).field("doorRequiredKeyName", &DoorKeyTextScript::doorRequiredKeyName);
}
GRUBBLES_COMPONENT(DoorKeyTextScript)

void DoorKeyTextScript::onStart() {
  eng::Entity* d = door.get();
  if (auto* script = d ? d->get<KeyDoorScript>() : nullptr) doorRequiredKeyName = script->requiredKeyName;
  if (auto* label = entity().get<eng::TextLabel>()) label->setText(doorRequiredKeyName + " Required!");
}

void DoorKeyTextScript::onFrame() {
  eng::Entity* d = door.get();
  const auto* script = d ? d->get<KeyDoorScript>() : nullptr;
  auto* label = entity().get<eng::TextLabel>();
  if (!label) return;
  label->setEnabled(script && script->inRange);
  // Checked every frame, in range or not, so the text has already changed when the player arrives
  // with the key. It is not changed back here.
  if (script && script->checkIfPlayerHasKey()) label->setText("Press E to open!");
}

}  // namespace game
