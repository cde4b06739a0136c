/*
 * Turns drop events and direct calls into pick-up entities. On creation it checks the template of
 * each drop number and then subscribes to PowerUpDropped. An event runs spawnRandomPowerUp, which
 * draws a number and passes it to spawnPowerUp, where templateFor names the template to spawn.
 */
#include "game/powerups/power_ups_controller.h"

#include "engine/content/templates_service.h"
#include "engine/core/content_error.h"
#include "engine/core/events_service.h"
#include "engine/core/random_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/game_events.h"

namespace game {

void PowerUpsController::describe(eng::ClassBuilder& c) {
  c.field("healthKit", &PowerUpsController::healthKit)
      .field("doublePoints", &PowerUpsController::doublePoints)
      .field("speedBoost", &PowerUpsController::speedBoost)
      .field("inviPotion", &PowerUpsController::inviPotion)
      .field("ammoBox", &PowerUpsController::ammoBox)
      .field("hourglass", &PowerUpsController::hourglass)
      .field("doubleDamage", &PowerUpsController::doubleDamage)
      .operation("spawnRandomPowerUp", &PowerUpsController::spawnRandomPowerUp)
      .operation("spawnPowerUp", &PowerUpsController::spawnPowerUp);
}
GRUBBLES_COMPONENT(PowerUpsController)

void PowerUpsController::onCreate() {
  const std::string where = entity().name() + ": PowerUpsController";
  // Runs before the subscription, so a wrong template name fails at creation and not at some later
  // random drop.
  for (int type = kFirstDrop; type <= kLastDrop; ++type) {
    const std::string& name = templateFor(type);
    if (!eng::templates().contains(name))
      throw eng::ContentError(where, "no pick-up template named \"" + name + "\" (drop " + std::to_string(type) + ")");
  }
  dropped_ = eng::events().subscribe<PowerUpDropped>(
      [this](const PowerUpDropped& drop) { spawnRandomPowerUp(drop.position.x, drop.position.y); });
}

const std::string& PowerUpsController::templateFor(int type) const {
  switch (type) {
    case 2: return doublePoints;
    case 3: return speedBoost;
    case 4: return inviPotion;
    case 5: return ammoBox;
    case 6: return hourglass;
    case 7: return doubleDamage;
    // Drop 1 has no case of its own and lands here, as does any number outside 2..7, so
    // spawnPowerUp gets a template name whatever number it is called with.
    default: return healthKit;
  }
}

void PowerUpsController::spawnRandomPowerUp(float x, float y) {
  // The upper bound is exclusive, hence the + 1: the draw is range(1, 8), giving 1 to 7.
  spawnPowerUp(x, y, eng::random().range(kFirstDrop, kLastDrop + 1));
}

void PowerUpsController::spawnPowerUp(float x, float y, int type) {
  eng::SpawnOptions at;
  at.position = {x, y};
  at.parent = &entity();
  eng::templates().spawn(world(), templateFor(type), at);
}

}  // namespace game
