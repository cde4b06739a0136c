#include "game/game_commands.h"

#include "engine/console/console.h"
#include "engine/scene/world_service.h"
#include "game/common/names.h"
#include "game/flow/game_manager.h"

namespace game {

void addGameCommands(eng::Console& console) {
  console.add("map", "map NAME [DIFFICULTY] — start a map", [](const auto& args, auto&) {
    if (args.empty() || args.size() > 2) return eng::CommandResult::fail("usage: map NAME [DIFFICULTY]");
    if (std::string problem = GameManager::mapProblem(args[0]); !problem.empty())
      return eng::CommandResult::fail("map: " + problem);
    if (args.size() == 2 && !isDifficulty(args[1]))
      return eng::CommandResult::fail("map: no difficulty \"" + args[1] + "\" (" + listNames(kDifficulties) + ")");
    GameManager* gm = GameManager::Instance();
    if (!gm) return eng::CommandResult::fail("map: there is no game manager");
    gm->mapName = args[0];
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
    eng::world().flushSceneLoad();
    return eng::CommandResult{};
  });
}

}  // namespace game
