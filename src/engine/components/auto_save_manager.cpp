/*
 * Writes the entities marked for auto-save as one JSON document under saveKey, and later brings a
 * world back to that state. Both directions work in two passes around a SaveRefCodec: saveAll
 * numbers the run-time entities before it writes fields, and loadAll finds or spawns the entities
 * before it writes fields back, so a reference can point to an entity that comes later in the
 * list. The position of a run-time entry among the other run-time entries is its identity in the
 * save, so both passes must count those entries alike. A file-wide flag keeps one restore from
 * starting inside another.
 */
#include "engine/components/auto_save_manager.h"

#include <unordered_map>

#include "engine/content/templates_service.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/world_limits.h"
#include "engine/scene/world_service.h"
#include "engine/storage/saves_service.h"

namespace eng {

using nlohmann::json;

void AutoSaveManager::describe(ClassBuilder& c) {
  c.field("saveKey", &AutoSaveManager::saveKey)
      .operation("saveAll", &AutoSaveManager::saveAll)
      .operation("loadAll", &AutoSaveManager::loadAll);
}
GRUBBLES_COMPONENT(AutoSaveManager)

namespace {

// References in a save: {"scene": map id} or {"spawned": index in the save},
// with "path" below that entity for a part of it (the player's particles).
class SaveRefCodec : public RefCodec {
 public:
  // Filled by saveAll for encode, keyed by entity id; the two members below are filled by loadAll
  // for decode.
  std::unordered_map<std::uint64_t, int> spawnedIndex;
  std::unordered_map<int, Entity*> sceneById;
  std::vector<Entity*> spawned;

  // Climbs from the referenced entity to the nearest one the save can name, collecting child names
  // on the way. A reference to "Muzzle" under "Gun" under run-time entity 2 builds "Muzzle", then
  // "Gun/Muzzle", and gives {"spawned": 2, "path": "Gun/Muzzle"}. An empty reference, or one with
  // no nameable ancestor, becomes null.
  json encode(const EntityRef& ref) const override {
    std::string path;
    for (Entity* e = ref.get(); e; e = e->parent()) {
      json named;
      if (e->sceneId() != 0) named = json{{"scene", e->sceneId()}};
      else if (auto it = spawnedIndex.find(e->id().value); it != spawnedIndex.end())
        named = json{{"spawned", it->second}};
      if (!named.is_null()) {
        if (!path.empty()) named["path"] = path;
        return named;
      }
      path = path.empty() ? e->name() : e->name() + "/" + path;
    }
    return nullptr;
  }
  // An unknown map id, an index out of range, the null slot of a skipped entry or a path that
  // finds nothing gives an empty reference instead of an error.
  EntityRef decode(const json& v) const override {
    Entity* e = nullptr;
    if (v.is_object() && v.contains("scene")) {
      int id = 0;
      fieldjson::fromJson(v["scene"], id);
      auto it = sceneById.find(id);
      e = it == sceneById.end() ? nullptr : it->second;
    } else if (v.is_object() && v.contains("spawned")) {
      int i = -1;
      fieldjson::fromJson(v["spawned"], i);
      e = i >= 0 && i < static_cast<int>(spawned.size()) ? spawned[i] : nullptr;
    }
    if (e && v.contains("path") && v["path"].is_string()) e = e->findByPath(v["path"].get<std::string>());
    return e ? EntityRef(e) : EntityRef{};
  }
};

bool savable(const Entity& e) { return e.autoSave() && (e.sceneId() != 0 || !e.templateName().empty()); }

// Only templates marked for the auto-save can come back from a save: anything
// else (a loader that restores the save as it is made, say) is not the
// save's to spawn.
bool spawnableFromSave(const std::string& name) {
  const json* def = templates().find(name);
  // Only the JSON boolean true counts; a number 1 or a string "true" does not match.
  return def && def->contains("autoSave") && (*def)["autoSave"] == true;
}

// Set while a save is restored, so that nothing made by the restore can start another.
bool restoring = false;

// The saved components of an entity, then those of its marked children that
// cannot be found on their own (parts of a template, such as the player's
// weapons); those carry their path under the entity.
void saveComponents(const Entity& e, const std::string& path, const RefCodec& codec, json& comps) {
  for (auto& c : e.components()) {
    // An unmarked entity adds none of its own components, but its children are still visited
    // below, so a marked part under an unmarked one is kept.
    if (!e.autoSave()) break;
    const ComponentClass& cls = c->componentClass();
    if (!cls.autoSaved) continue;
    // Fields are [name, value] pairs in an array because a json object sorts its keys, which would
    // lose the declared order that restoreFields follows when it writes them back.
    json fields = json::array();
    for (const std::string& name : cls.savedFields)
      if (const FieldInfo* f = cls.findField(name)) fields.push_back(json::array({name, f->read(*c, &codec)}));
    json comp{{"type", cls.name}, {"fields", fields}};
    if (!path.empty()) comp["child"] = path;
    comps.push_back(std::move(comp));
  }
  // Children with a map id or a template are left out here, along with everything below them:
  // saveAll gives them an entry of their own if they are marked.
  for (const Entity* child : e.children())
    if (child->sceneId() == 0 && child->templateName().empty())
      saveComponents(*child, path.empty() ? child->name() : path + "/" + child->name(), codec, comps);
}

}  // namespace

void AutoSaveManager::saveAll() {
  World& w = eng::world();
  SaveRefCodec codec;
  std::vector<Entity*> entities;
  for (Entity* e : w.allEntities())
    if (savable(*e)) {
      // The size is read before the new key is inserted (C++17 evaluates the right side of an
      // assignment first), so indices start at 0. Scene entities take no number: for scene,
      // run-time, scene, run-time the two run-time entities get 0 and 1, matching the order in
      // which loadAll fills codec.spawned.
      if (e->sceneId() == 0) codec.spawnedIndex[e->id().value] = static_cast<int>(codec.spawnedIndex.size());
      entities.push_back(e);
    }
  json list = json::array();
  for (Entity* e : entities) {
    json entry{
        {"position", fieldjson::toJson(e->position())}, {"rotation", e->rotation()}, {"active", e->activeSelf()}};
    // Having "scene" or not is what tells loadAll whether to look the entity up or spawn it.
    if (e->sceneId() != 0) entry["scene"] = e->sceneId();
    else entry["template"] = e->templateName();
    json comps = json::array();
    saveComponents(*e, "", codec, comps);
    entry["components"] = comps;
    list.push_back(entry);
  }
  saves().putJson(saveKey, json{{"version", 1}, {"scene", w.sceneName()}, {"entities", list}}, saves().defaultFile());
}

namespace {

// One entry of the save, read and checked before anything in the world changes.
struct SavedEntity {
  Entity* entity = nullptr;
  Vec2 position;
  float rotation = 0;
  bool active = true;
  // Points into the document loadAll holds, so it must not outlive that call.
  const json* components = nullptr;
};

template <typename T>
T read(const json& entry, const char* key, T fallback) {
  // The key is tested first because indexing a const json object with a missing key is undefined;
  // a missing key leaves the fallback as the result.
  if (entry.contains(key)) fieldjson::fromJson(entry[key], fallback);
  return fallback;
}

void restoreFields(Component& comp, const json& fields, const RefCodec& codec) {
  if (!fields.is_array()) return;
  for (const json& pair : fields) {
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) continue;
    const FieldInfo* f = comp.componentClass().findField(pair[0].get<std::string>());
    if (!f) continue;
    // Each field has its own catch, so a value that no longer fits is logged and the remaining
    // fields are still restored.
    try {
      f->write(comp, pair[1], &codec);
    } catch (const std::exception& err) {
      logWarning("save: " + comp.className() + "." + f->name + ": " + err.what());
    }
  }
}

}  // namespace

bool AutoSaveManager::loadAll() {
  // This test comes before the guard below is built; otherwise a refused inner call would clear
  // the flag while the outer restore is still running.
  if (restoring) {
    logWarning("save: a restore was asked for while one is under way; ignored");
    return false;
  }
  restoring = true;
  // Clears the flag on each way out from here, early returns and exceptions included.
  struct Done {
    ~Done() { restoring = false; }
  } done;
  auto data = saves().getJson(saveKey, saves().defaultFile());
  if (!data || !data->is_object() || !data->contains("entities")) return false;
  World& w = eng::world();
  // A save written by another map (or another format) would match map ids
  // against the wrong entities, so it restores nothing.
  const json& list = (*data)["entities"];
  if (!data->contains("version") || (*data)["version"] != json(1) || !list.is_array()) {
    logWarning("save: \"" + saveKey + "\" is not a save this game can read; ignored");
    return false;
  }
  const auto sceneName = data->find("scene");
  const std::string scene = sceneName != data->end() && sceneName->is_string() ? sceneName->get<std::string>() : "";
  if (scene != w.sceneName()) {
    logWarning("save: \"" + saveKey + "\" belongs to \"" + scene + "\", not \"" + w.sceneName() + "\"; ignored");
    return false;
  }
  SaveRefCodec codec;
  std::vector<Entity*> markedScene;
  for (Entity* e : w.allEntities()) {
    // Unmarked scene entities are indexed too, since saved references may point to them; only
    // marked ones are candidates for removal.
    if (e->sceneId() != 0) codec.sceneById[e->sceneId()] = e;
    if (e->sceneId() != 0 && e->autoSave()) markedScene.push_back(e);
  }
  std::vector<SavedEntity> restored;
  std::unordered_map<int, bool> present;
  // First make every entity, so references between them resolve.
  for (const json& entry : list) {
    SavedEntity saved;
    // Worked out before the try block so the handler knows whether the failed entry owned an index
    // and needs a null placeholder.
    const bool spawnedEntry = entry.is_object() && !entry.contains("scene");
    try {
      if (!entry.is_object()) throw std::runtime_error("an entry is not an object");
      saved.position = read(entry, "position", Vec2{});
      saved.rotation = read(entry, "rotation", 0.0f);
      // Each check returns an empty string when the value is fine. This runs before the spawn, so
      // a bad transform never creates an entity.
      if (std::string problem = positionProblem(saved.position) + rotationProblem(saved.rotation); !problem.empty())
        throw std::runtime_error(problem);
      saved.active = read(entry, "active", true);
      if (entry.contains("scene")) {
        const int id = read(entry, "scene", 0);
        present[id] = true;
        auto it = codec.sceneById.find(id);
        if (it != codec.sceneById.end()) saved.entity = it->second;
      } else {
        const std::string tmpl = read(entry, "template", std::string());
        if (!templates().contains(tmpl)) {
          logWarning("the save names an unknown template \"" + tmpl + "\"; skipped");
        } else if (!spawnableFromSave(tmpl)) {
          logWarning("the save names template \"" + tmpl + "\", which is not one the auto-save keeps; skipped");
        } else {
          SpawnOptions at;
          at.position = saved.position;
          at.rotation = saved.rotation;
          saved.entity = templates().spawn(w, tmpl, at);
          // Marks the new entity so that the next saveAll includes it again.
          saved.entity->setAutoSave(true);
        }
        // Spawned entries keep their index even when skipped: links count on it.
        codec.spawned.push_back(saved.entity);
      }
    } catch (const std::exception& err) {
      logWarning(std::string("save: skipped an entity: ") + err.what());
      if (spawnedEntry) codec.spawned.push_back(nullptr);
      continue;
    }
    if (entry.contains("components")) saved.components = &entry["components"];
    if (saved.entity) restored.push_back(saved);
  }
  // Waits until the whole list is read, because only then is the set of present ids complete.
  for (Entity* e : markedScene)
    if (!present.count(e->sceneId())) w.destroy(e);
  for (const SavedEntity& saved : restored) {
    Entity* e = saved.entity;
    // Scene entities get their saved transform here; spawned ones already started with it through
    // SpawnOptions.
    e->setPosition(saved.position);
    e->setRotation(saved.rotation);
    if (saved.components && saved.components->is_array())
      for (const json& c : *saved.components) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
        Entity* owner = e;
        if (c.contains("child") && c["child"].is_string()) owner = e->findByPath(c["child"].get<std::string>());
        if (Component* comp = owner ? owner->getByClass(c["type"].get<std::string>()) : nullptr)
          restoreFields(*comp, c.value("fields", json::array()), codec);
      }
    // Applied last, after the components have their saved fields.
    e->setActive(saved.active);
  }
  // Also reached when single entries or fields were skipped with a warning; false is kept for a
  // save that was not applied at all.
  return true;
}

}  // namespace eng
