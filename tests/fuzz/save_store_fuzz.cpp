// The save store reading a hand-made SaveData.es3, the auto-save restoring the
// run it holds, and the store writing it back.
#include "engine/app/engine.h"
#include "engine/components/auto_save_manager.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(save_store) {
  eng::Engine& e = fuzz::engine();
  const std::filesystem::path file = fuzz::inputFile(data, size, "SaveData.es3");
  e.saves = std::make_unique<eng::SaveStore>(file.parent_path(), "SaveData.es3");
  if (!e.templates.contains("FuzzCrate")) {
    // A saved run spawns these again; the unmarked one must be refused.
    e.templates.add("FuzzCrate", nlohmann::json::parse(R"({"autoSave": true, "components": [
        {"type": "Rigidbody2D"}, {"type": "BoxCollider2D", "size": [0.3, 0.3]}, {"type": "AutoSaveManager"}]})"));
    e.templates.add("FuzzLoader", nlohmann::json::parse(R"({"components": [{"type": "AutoSaveManager"}]})"));
  }
  eng::SaveStore& store = *e.saves;
  for (const std::string& key : store.keys("SaveData.es3")) {
    store.getBool(key, false);
    store.getInt(key, 0);
    store.getFloat(key, 0);
    store.getString(key, "");
    store.getStrings(key, {});
    store.getJson(key, "SaveData.es3");
  }
  eng::Entity* manager = e.world.create("AutoSaveManager");
  manager->add<eng::AutoSaveManager>()->loadAll();
  e.world.endFrame();
  manager->get<eng::AutoSaveManager>()->saveAll();
  e.world.clear();
  store.put("round", 2);
  e.saves.reset();
  return 0;
}
