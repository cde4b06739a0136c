/*
 * Runs a map pick-up in three stages: its fields are checked on creation, it removes itself at
 * start if its trap is already unlocked, and otherwise it waits for the player's collider.
 * PlayerScript::unlockedTraps links the stages: the start check reads it, the pick-up appends to
 * it, and its size decides the achievement. Bad map data throws a ContentError on creation rather
 * than failing at the pick-up.
 */
#include "game/traps/blueprint_item.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/core/content_error.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "game/common/game_events.h"
#include "game/common/names.h"
#include "game/flow/game_manager.h"
#include "game/map/doors/doorway.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"

namespace game {

using eng::engine;

namespace {
constexpr float kPickUpVolume = 0.25f;

/// True when some crafting-menu page in the loaded templates is named `name`:
/// a blueprint can only unlock a trap the menu can build.
bool hasPage(const nlohmann::json& node, const std::string& name) {
  if (node.is_object()) {
    auto type = node.find("type");
    auto trap = node.find("trapName");
    // Both keys must sit on the same object; a matching trapName under another type does not
    // count.
    if (type != node.end() && *type == "TrapMenuObject" && trap != node.end() && *trap == name) return true;
  }
  // Objects and arrays are searched depth first, so a page is found however deeply it is nested;
  // plain values end the recursion.
  if (node.is_structured())
    for (const auto& child : node)
      if (hasPage(child, name)) return true;
  return false;
}

bool knownTrap(const std::string& name) {
  for (const std::string& t : engine().templates.names())
    if (const nlohmann::json* definition = engine().templates.find(t); definition && hasPage(*definition, name))
      return true;
  return false;
}

bool unlocked(const PlayerScript& player, const std::string& trapName) {
  return std::find(player.unlockedTraps.begin(), player.unlockedTraps.end(), trapName) != player.unlockedTraps.end();
}
}  // namespace

void BlueprintItem::describe(eng::ClassBuilder& c) {
  c.field("trapName", &BlueprintItem::trapName)
      .field("particles", &BlueprintItem::particles)
      .field("particleColors", &BlueprintItem::particleColors)
      .field("trapAmount", &BlueprintItem::trapAmount)
      .field("sndPickUp", &BlueprintItem::sndPickUp);
}
GRUBBLES_COMPONENT(BlueprintItem)

void BlueprintItem::onCreate() {
  const std::string where = objectName(entity(), "BlueprintItem");
  if (trapName.empty()) throw eng::ContentError(where, "trapName is missing (the trap kind the blueprint unlocks)");
  if (!knownTrap(trapName))
    throw eng::ContentError(where, "no crafting-menu page builds a trap named \"" + trapName + "\" (trapName)");
  // The achievement test is size >= trapAmount, which 0 or a negative number would meet with any
  // list.
  if (trapAmount < 1) throw eng::ContentError(where, "trapAmount is 1 or more (the number of trap kinds)");
  if (!particles.empty() && !engine().templates.contains(particles))
    throw eng::ContentError(where, "no glow template named \"" + particles + "\" (particles)");
  SoundManager::checkClip(sndPickUp, where);
}

void BlueprintItem::onStart() {
  // The player reads the unlocked list when created, before any map object starts.
  if (const PlayerScript* player = PlayerScript::current(); player && unlocked(*player, trapName))
    world().destroy(&entity());
}

void BlueprintItem::onTriggerEnter(eng::Collider& other) {
  // Destruction waits for the end of the frame, so another contact can still arrive after the
  // pick-up; taken_ makes the first one the only one that counts.
  if (taken_ || !other.entity().compareTag(tags::kPlayer)) return;
  PlayerScript* player = other.entity().get<PlayerScript>();
  if (!player) return;
  taken_ = true;
  // Two blueprints of one trap can both outlast onStart. The second finds the name already listed,
  // and skipping the push keeps the list's size a count of distinct kinds.
  if (!unlocked(*player, trapName)) {
    player->unlockedTraps.push_back(trapName);
    // Found for good: kept even when the run is never saved again.
    if (GameManager* gm = GameManager::Instance()) gm->savePlayerData();
  }
  // Tested after the push, so with trapAmount 6 the sixth name already meets it.
  if (static_cast<int>(player->unlockedTraps.size()) >= trapAmount)
    engine().events.publish(AchievementEarned{achievement::kFoundAllTheTraps});
  player->createTextOverPlayer(unlockText(trapName));
  if (eng::Entity* glow = spawnEffect(particles, entity()))
    if (auto* ps = glow->getInChildren<eng::ParticleSystem>()) ps->setStartColor(particleColors);
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(sndPickUp, kPickUpVolume);
  world().destroy(&entity());
}

}  // namespace game
