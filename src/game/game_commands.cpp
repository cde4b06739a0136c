/*
 * Registers the game's console commands as lambdas that check their arguments first and then act
 * through the game manager, the entity pools or the player's weapons. Wrong usage comes back as a
 * failed result with a message. Commands may follow one another directly, so `map` and `menu`
 * finish the scene load before they return, and `give` runs outstanding starts before it looks for
 * the player.
 */
#include "game/game_commands.h"

#include <cmath>
#include <stdexcept>

#include "engine/console/console.h"
#include "engine/content/templates_service.h"
#include "engine/scene/field.h"
#include "engine/scene/world_service.h"
#include "game/common/entity_pool.h"
#include "game/common/names.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_keys.h"
#include "game/weapons/weapon_catalogue.h"
#include "game/weapons/weapon_controller.h"

namespace game {

void addGameCommands(eng::Console& console) {
  console.add("map", "map NAME [DIFFICULTY] — start a map", [](const auto& args, auto&) {
    if (args.empty() || args.size() > 2) return eng::CommandResult::fail("usage: map NAME [DIFFICULTY]");
    // mapProblem answers with the reason a name cannot be used, or an empty string when it can.
    if (std::string problem = GameManager::mapProblem(args[0]); !problem.empty())
      return eng::CommandResult::fail("map: " + problem);
    // Checked before the game manager is changed, so a wrong difficulty leaves the chosen map as
    // it was too.
    if (args.size() == 2 && !isDifficulty(args[1]))
      return eng::CommandResult::fail("map: no difficulty \"" + args[1] + "\" (" + listNames(kDifficulties) + ")");
    GameManager* gm = GameManager::Instance();
    if (!gm) return eng::CommandResult::fail("map: there is no game manager");
    gm->mapName = args[0];
    // With only a map name given, the manager's current difficulty stays in force.
    if (args.size() == 2) gm->difficulty = args[1];
    gm->startMap();
    // The next command already sees the map.
    eng::world().flushSceneLoad();
    return eng::CommandResult{};
  });
  console.add("menu", "menu — back to the main menu", [](const auto& args, auto&) {
    if (!args.empty()) return eng::CommandResult::fail("usage: menu");
    GameManager* gm = GameManager::Instance();
    if (!gm) return eng::CommandResult::fail("menu: there is no game manager");
    gm->loadMainMenu();
    // As for `map`: the next command finds the menu scene, not the one being left.
    eng::world().flushSceneLoad();
    return eng::CommandResult{};
  });
  console.add("spawn", "spawn TEMPLATE X Y [DEGREES] — launch a template at a world point, from its pool",
              [](const auto& args, auto&) {
                if (args.size() < 3 || args.size() > 4)
                  return eng::CommandResult::fail("usage: spawn TEMPLATE X Y [DEGREES]");
                // Checked ahead of the pool, so that an unknown name and a spent pool give
                // different messages.
                if (!eng::templates().contains(args[0]))
                  return eng::CommandResult::fail("spawn: no template \"" + args[0] + "\"");
                // Reads the text with the engine's parser for float fields. Infinity and NaN are
                // turned down here because they name no point or angle; that error leaves as an
                // exception, not as a failed result.
                auto number = [](const std::string& text) {
                  float v = eng::fieldjson::parseText(text, eng::FieldType::Float).template get<float>();
                  if (!std::isfinite(v)) throw std::runtime_error("spawn: '" + text + "' is not a finite number");
                  return v;
                };
                const eng::Vec2 at{number(args[1]), number(args[2])};
                // Without a fourth argument the angle is 0.
                const float degrees = args.size() == 4 ? number(args[3]) : 0.0f;
                eng::Entity* e = takeFromPool(args[0], at, degrees);
                if (!e) return eng::CommandResult::fail("spawn: the pool of \"" + args[0] + "\" is spent");
                // Switched on last, after the pool call has been given the point and angle and the
                // null case is ruled out.
                e->setActive(true);
                return eng::CommandResult{};
              });
  console.add("savekeys", "savekeys — every key the game keeps: file, key, type and default, one a line",
              [](const auto& args, auto&) {
                if (!args.empty()) return eng::CommandResult::fail("usage: savekeys");
                return eng::CommandResult::print(saveKeys::describeTable());
              });
  console.add("give", "give WEAPON — into the player's hands as buying it would (give \"Machine Gun\")",
              [](const auto& args, auto&) {
                if (args.size() != 1) return eng::CommandResult::fail("usage: give WEAPON (quote names with spaces)");
                // The name is checked before the world is touched, so a misspelt weapon is
                // reported as such even where there is no player.
                if (std::string problem = weaponNameProblem(args[0]); !problem.empty())
                  return eng::CommandResult::fail("give: " + problem);
                auto& world = eng::world();
                // A map loaded by the previous command has not started yet; the
                // weapons must have before they take a weapon.
                world.runStarts();
                eng::Entity* holder = world.findWithTag("WeaponController");
                auto* weapons = holder ? holder->get<WeaponController>() : nullptr;
                if (!weapons) return eng::CommandResult::fail("give: there is no player with weapons here");
                // The weapon already in hand is refilled, as a wall box sells its
                // ammunition (a blade has none to sell); any other arrives new,
                // replacing the one in hand.
                if (weapons->active.weapon == args[0]) {
                  // Printed rather than failed: asking for the blade already held is no error,
                  // there is just nothing to refill.
                  if (weapons->isMeleeWeapon()) return eng::CommandResult::print(args[0] + " is already in hand");
                  weapons->setWeapon(args[0]);
                } else {
                  // The upgraded state is switched off before the new weapon is added; the refill
                  // above makes no such call.
                  weapons->setWeaponUpgraded(false);
                  weapons->addWeapon(args[0], false);
                }
                return eng::CommandResult{};
              });
}

}  // namespace game
