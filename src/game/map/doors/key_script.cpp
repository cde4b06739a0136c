/*
 * Handles picking up keys and the HUD icon that counts them. On contact a KeyScript adds its name
 * to the player's keyList, holds a run flag and destroys itself; KeyIconScript reads the size of
 * that same list every frame, so a key spent at a door leaves the count without any message
 * between them.
 */
#include "game/map/doors/key_script.h"

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/core/content_error.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/names.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_keys.h"
#include "game/map/doors/doorway.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"

namespace game {

using eng::engine;

namespace {
constexpr float kPickUpVolume = 0.25f;
}

void KeyScript::describe(eng::ClassBuilder& c) {
  c.field("keyName", &KeyScript::keyName)
      .field("particles", &KeyScript::particles)
      .field("particleColors", &KeyScript::particleColors)
      .field("sndPickUp", &KeyScript::sndPickUp);
}
GRUBBLES_COMPONENT(KeyScript)

void KeyScript::onCreate() {
  const std::string where = objectName(entity(), "KeyScript");
  // The name must equal the door's requiredKeyName exactly, since the key door searches keyList
  // for that string.
  if (keyName.empty()) throw eng::ContentError(where, "keyName is missing (the key's name, as its door asks for it)");
  if (!particles.empty() && !engine().templates.contains(particles))
    throw eng::ContentError(where, "no glow template named \"" + particles + "\" (particles)");
  SoundManager::checkClip(sndPickUp, where);
}

void KeyScript::onStart() {
  // A key whose flag is already set in the run save is removed before it can be taken again.
  if (saveKeys::read(saveKeys::kPickedUp, keyName)) world().destroy(&entity());
}

void KeyScript::onTriggerEnter(eng::Collider& other) {
  // Keys answer the entity named "Player", like the doors that ask for them.
  if (taken_ || other.entity().name() != tags::kPlayer) return;
  auto* player = other.entity().get<PlayerScript>();
  if (!player) return;
  // Set before the key is handed over, so a further trigger contact before the entity is gone
  // can't add it twice.
  taken_ = true;
  player->inventory.keyList.push_back(keyName);
  player->createTextOverPlayer(keyName);
  // An empty template name spawns nothing, and the key is still taken.
  if (eng::Entity* glow = spawnEffect(particles, entity()))
    if (auto* ps = glow->getInChildren<eng::ParticleSystem>()) ps->setStartColor(particleColors);
  if (GameManager* gm = GameManager::Instance()) gm->holdRunFlag(pickedUpKey(keyName));
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(sndPickUp, kPickUpVolume);
  world().destroy(&entity());
}

void KeyIconScript::describe(eng::ClassBuilder& c) { c.field("quantityText", &KeyIconScript::quantityText); }
GRUBBLES_COMPONENT(KeyIconScript)

void KeyIconScript::onStart() { player_ = eng::EntityRef(world().findWithTag(tags::kPlayer)); }

void KeyIconScript::onFrame() {
  // Looks the player up again whenever the reference is empty, for instance when no player existed
  // at start.
  if (!player_.get()) player_ = eng::EntityRef(world().findWithTag(tags::kPlayer));
  eng::Entity* p = player_.get();
  const auto* player = p ? p->get<PlayerScript>() : nullptr;
  // Counts entries, not different names: two keys of one name and one of another give 3. With no
  // player the count is 0, which hides the icon.
  const std::size_t keys = player ? player->inventory.keyList.size() : 0;
  if (auto* icon = entity().get<eng::UIImage>()) icon->setEnabled(keys > 0);
  // A single key shows the icon with no number.
  if (eng::Entity* q = quantityText.get())
    if (auto* text = q->get<eng::UIText>()) text->setText(keys >= 2 ? "x" + std::to_string(keys) : "");
}

}  // namespace game
