#include "engine/components/auto_save_manager.h"

#include <unordered_map>

#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace eng {

using nlohmann::json;

void AutoSaveManager::describe(ClassBuilder& c) {
  c.field("saveKey", &AutoSaveManager::saveKey)
      .operation("saveAll", &AutoSaveManager::saveAll)
      .operation("loadAll", &AutoSaveManager::loadAll);
}
GRUBBLES_COMPONENT(AutoSaveManager)

namespace {

// References in a save: {"scene": map id} or {"spawned": index in the save}.
class SaveRefCodec : public RefCodec {
 public:
  std::unordered_map<std::uint64_t, int> spawnedIndex;
  std::unordered_map<int, Entity*> sceneById;
  std::vector<Entity*> spawned;

  json encode(const EntityRef& ref) const override {
    Entity* e = ref.get();
    if (!e) return nullptr;
    if (e->sceneId() != 0) return json{{"scene", e->sceneId()}};
    auto it = spawnedIndex.find(e->id().value);
    return it == spawnedIndex.end() ? json(nullptr) : json{{"spawned", it->second}};
  }
  EntityRef decode(const json& v) const override {
    if (v.is_object() && v.contains("scene")) {
      auto it = sceneById.find(v["scene"].get<int>());
      return it == sceneById.end() ? EntityRef{} : EntityRef(it->second);
    }
    if (v.is_object() && v.contains("spawned")) {
      int i = v["spawned"].get<int>();
      return i >= 0 && i < static_cast<int>(spawned.size()) ? EntityRef(spawned[i]) : EntityRef{};
    }
    return {};
  }
};

bool savable(const Entity& e) { return e.autoSave() && (e.sceneId() != 0 || !e.templateName().empty()); }

}  // namespace

void AutoSaveManager::saveAll() {
  World& w = engine().world;
  SaveRefCodec codec;
  std::vector<Entity*> entities;
  for (Entity* e : w.allEntities())
    if (savable(*e)) {
      if (e->sceneId() == 0) codec.spawnedIndex[e->id().value] = static_cast<int>(codec.spawnedIndex.size());
      entities.push_back(e);
    }
  json list = json::array();
  for (Entity* e : entities) {
    json entry{{"position", fieldjson::toJson(e->position())}, {"rotation", e->rotation()}, {"active", e->activeSelf()}};
    if (e->sceneId() != 0) entry["scene"] = e->sceneId();
    else entry["template"] = e->templateName();
    json comps = json::array();
    for (auto& c : e->components()) {
      const ComponentClass& cls = c->componentClass();
      if (!cls.autoSaved) continue;
      json fields = json::array();
      for (const std::string& name : cls.savedFields)
        if (const FieldInfo* f = cls.findField(name)) fields.push_back(json::array({name, f->read(*c, &codec)}));
      comps.push_back(json{{"type", cls.name}, {"fields", fields}});
    }
    entry["components"] = comps;
    list.push_back(entry);
  }
  engine().saves->putJson(saveKey, json{{"version", 1}, {"scene", w.sceneName()}, {"entities", list}},
                          engine().saves->defaultFile());
}

bool AutoSaveManager::loadAll() {
  auto data = engine().saves->getJson(saveKey, engine().saves->defaultFile());
  if (!data || !data->is_object() || !data->contains("entities")) return false;
  World& w = engine().world;
  SaveRefCodec codec;
  std::vector<Entity*> markedScene;
  for (Entity* e : w.allEntities()) {
    if (e->sceneId() != 0) codec.sceneById[e->sceneId()] = e;
    if (e->sceneId() != 0 && e->autoSave()) markedScene.push_back(e);
  }
  const json& list = (*data)["entities"];
  std::vector<std::pair<Entity*, const json*>> restored;
  std::unordered_map<int, bool> present;
  // First make every entity, so references between them resolve.
  for (const json& entry : list) {
    Entity* e = nullptr;
    Vec2 pos;
    fieldjson::fromJson(entry.value("position", json::array({0, 0})), pos);
    if (entry.contains("scene")) {
      int id = entry["scene"].get<int>();
      present[id] = true;
      auto it = codec.sceneById.find(id);
      if (it != codec.sceneById.end()) e = it->second;
    } else {
      std::string tmpl = entry.value("template", "");
      if (engine().templates.contains(tmpl)) {
        e = engine().spawn(tmpl, pos, entry.value("rotation", 0.0f));
        e->setAutoSave(true);
      } else {
        logWarning("the save names an unknown template \"" + tmpl + "\"; skipped");
      }
      codec.spawned.push_back(e);
    }
    if (e) restored.emplace_back(e, &entry);
  }
  for (Entity* e : markedScene)
    if (!present.count(e->sceneId())) w.destroy(e);
  for (auto& [e, entry] : restored) {
    Vec2 pos;
    fieldjson::fromJson((*entry).value("position", json::array({0, 0})), pos);
    e->setPosition(pos);
    e->setRotation((*entry).value("rotation", 0.0f));
    for (const json& c : (*entry).value("components", json::array())) {
      Component* comp = e->getByClass(c.value("type", ""));
      if (!comp) continue;
      for (const json& pair : c.value("fields", json::array())) {
        const FieldInfo* f = comp->componentClass().findField(pair[0].get<std::string>());
        if (!f) continue;
        try {
          f->write(*comp, pair[1], &codec);
        } catch (const std::runtime_error& err) {
          logWarning("save: " + comp->className() + "." + f->name + ": " + err.what());
        }
      }
    }
    e->setActive((*entry).value("active", true));
  }
  return true;
}

}  // namespace eng
