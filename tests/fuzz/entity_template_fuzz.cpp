// An entity template: read as a template file is, then spawned.
#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/core/json_file.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(entity_template) {
  eng::Engine& e = fuzz::engine();
  const std::filesystem::path file = fuzz::inputFile(data, size, "Fuzzed.json");
  eng::TemplateLibrary library;
  try {
    library.add("Fuzzed", eng::readJsonFile(file), file.string());
    // Gives the fuzzed template a second one, "Inner", that it can name. It must be in the library
    // before the spawn.
    library.add("Inner", nlohmann::json::parse(R"({"components": [{"type": "CircleCollider2D"}]})"));
    eng::Entity* spawned = library.spawn(e.world, "Fuzzed", {});
    for (eng::Entity* entity : e.world.allEntities()) entity->position();
    e.world.destroy(spawned);
  } catch (const eng::ContentError&) {
  }
  // Runs after a ContentError too: the engine is shared by all inputs, and a spawn that stopped
  // midway must not reach the next one.
  e.world.clear();
  return 0;
}
