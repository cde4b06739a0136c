/*
 * Spawns the boss's helpers when its summon finishes or the spawnGrub operation is run. One call
 * reads the player's floor once, then walks the spawn points and creates a minion and an optional
 * smoke puff at each. It keeps no list of what it made, so every call adds a new group.
 */
#include "game/enemies/boss/big_grub_spawn_grub.h"

#include <algorithm>

#include "engine/content/templates_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/names.h"
#include "game/player/player_script.h"

namespace game {

namespace {
/// Seconds a smoke puff stays before it is removed.
constexpr float kSmokeLife = 2.0f;
}  // namespace

void BigGrub_SpawnGrub::describe(eng::ClassBuilder& c) {
  c.field("grubPrefab", &BigGrub_SpawnGrub::grubPrefab)
      .field("smoke", &BigGrub_SpawnGrub::smoke)
      .field("spawnPoints", &BigGrub_SpawnGrub::spawnPoints)
      .field("playerScript", &BigGrub_SpawnGrub::playerScript)
      .operation("spawnGrub", &BigGrub_SpawnGrub::spawnGrub);
}
GRUBBLES_COMPONENT(BigGrub_SpawnGrub)

void BigGrub_SpawnGrub::spawnGrub() {
  eng::Entity* p = playerScript.get();
  if (!p) p = world().findWithTag(tags::kPlayer);
  const PlayerScript* player = p ? p->get<PlayerScript>() : nullptr;
  const int floor = player ? player->floor : 0;
  // Counts slots, not living points: an empty slot among the first four is skipped, and a fifth
  // point does not take its place.
  const auto count = std::min<std::size_t>(spawnPoints.size(), kMinions);
  for (std::size_t i = 0; i < count; ++i) {
    const eng::Entity* point = spawnPoints[i].get();
    if (!point) continue;
    eng::SpawnOptions at;
    at.position = point->position();
    at.overrides = {{"Grubble.floor", floor}, {"Grubble.removable", false}};
    eng::templates().spawn(world(), grubPrefab, at);
    if (!smoke.empty()) {
      eng::SpawnOptions puff;
      puff.position = point->position();
      // The puff is handed to a delayed destroy as soon as it is made, so nothing here has to
      // remember it.
      world().destroy(eng::templates().spawn(world(), smoke, puff), kSmokeLife);
    }
  }
}

}  // namespace game
