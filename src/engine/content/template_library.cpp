/*
 * Turns JSON definitions into entity trees in two phases. Building creates the entities and
 * components at once but only queues the component field values, each with the codec that resolves
 * its references. applyPending writes them when the tree is complete, so a field may refer to a
 * child built after it. Overrides join the same queue behind the values they replace, and the
 * later write stands. spawn runs both phases inside one world batch, whereas a caller of build
 * opens the batch and applies the queue itself.
 */
#include "engine/content/template_library.h"

#include "engine/core/content_error.h"
#include "engine/core/json_file.h"
#include "engine/core/world_limits.h"
#include "engine/scene/component_class.h"
#include "engine/scene/world.h"

namespace eng {

using nlohmann::json;

// Tries the accepted shapes in turn: null and 0 give an empty reference, other integers are map
// object ids, and objects are read by "ref" or "find". A value that fits none or finds nothing
// throws a runtime_error without context; applyPending adds the file, entity and field.
EntityRef LoadRefCodec::decode(const json& value) const {
  if (value.is_null()) return {};
  if (value.is_number_integer()) {
    int id = value.get<int>();
    if (id == 0) return {};
    // Without a map object table, as when a template is spawned, a non-zero id falls through to
    // the error.
    if (mapObjects_) {
      auto it = mapObjects_->find(id);
      if (it != mapObjects_->end()) return EntityRef(it->second);
    }
    throw std::runtime_error("no map object with id " + std::to_string(id));
  }
  if (value.is_object() && value.contains("ref") && value["ref"].is_string()) {
    std::string path = value["ref"].get<std::string>();
    // With a null root_, both "." and a longer path give null and end in the error below.
    Entity* e = path == "." ? root_ : root_ ? root_->findByPath(path) : nullptr;
    if (!e) throw std::runtime_error("no child \"" + path + "\" in the template");
    return EntityRef(e);
  }
  if (value.is_object() && value.contains("find") && value["find"].is_string()) {
    std::string name = value["find"].get<std::string>();
    // The first match wins, so among entities sharing a name the result depends on the order of
    // allEntities().
    for (Entity* e : world_.allEntities())
      if (e->name() == name) return EntityRef(e);
    throw std::runtime_error("no entity named \"" + name + "\"");
  }
  throw std::runtime_error(
      "an entity reference is {\"ref\": \"child/path\"}, {\"find\": \"Name\"} or a map object id, not " + value.dump());
}

// Writes go in queue order, so of two entries for one field the later one stands. A failed write
// throws before the clear: earlier entries are already written and the queue keeps its contents.
void applyPending(PendingFields& pending) {
  for (auto& p : pending) {
    try {
      p.field->write(*p.component, p.value, p.codec.get());
    } catch (const std::runtime_error& e) {
      throw ContentError(p.sourceFile, p.component->entity().name() + ": " + p.component->className() + "." +
                                           p.field->name + ": " + e.what());
    }
  }
  pending.clear();
}

// Splits the key at its last slash into child path and field part, then the field part at its
// first dot. "Body/Eyes/SpriteRenderer.sprite" gives path "Body/Eyes", class "SpriteRenderer" and
// field "sprite"; without a dot the class stays empty and every component of the entity is
// searched. The value itself is not checked until applyPending writes it.
bool queueOverride(Entity& root, const std::string& key, const json& value, PendingFields& pending,
                   const std::shared_ptr<const RefCodec>& codec, const std::string& sourceFile,
                   const std::string& where) {
  Entity* target = &root;
  std::string rest = key;
  if (auto slash = key.rfind('/'); slash != std::string::npos) {
    target = root.findByPath(key.substr(0, slash));
    if (!target) return false;
    rest = key.substr(slash + 1);
  }
  std::string className, fieldName = rest;
  if (auto dot = rest.find('.'); dot != std::string::npos) {
    className = rest.substr(0, dot);
    fieldName = rest.substr(dot + 1);
  }
  Component* chosen = nullptr;
  const FieldInfo* field = nullptr;
  for (auto& c : target->components()) {
    if (!className.empty() && !c->componentClass().isA(className)) continue;
    const FieldInfo* f = c->componentClass().findField(fieldName);
    if (!f) continue;
    // Once a class is named, the first component that matches it and has the field is taken, so
    // the ambiguity check below concerns bare names only.
    if (!className.empty()) {
      chosen = c.get(), field = f;
      break;
    }
    // A bare name two components share would silently set only the first.
    if (chosen)
      throw ContentError(sourceFile, std::string(where)
                                         .append(": \"")
                                         .append(key)
                                         .append("\" is declared by both ")
                                         .append(chosen->className())
                                         .append(" and ")
                                         .append(c->className())
                                         .append("; write \"")
                                         .append(chosen->className())
                                         .append(".")
                                         .append(fieldName)
                                         .append("\" or \"")
                                         .append(c->className())
                                         .append(".")
                                         .append(fieldName)
                                         .append("\""));
    chosen = c.get(), field = f;
  }
  if (!chosen) return false;
  // The queue holds raw component pointers, so the target must stay alive until applyPending has
  // run.
  pending.push_back({chosen, field, value, codec, sourceFile});
  return true;
}

void TemplateLibrary::loadDirectory(const std::filesystem::path& directory) {
  if (!std::filesystem::is_directory(directory)) throw ContentError(directory.string(), "template folder not found");
  for (auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
    // The folder is not part of the name: a/Crate.json and b/Crate.json both become "Crate", and
    // add() refuses the second.
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    add(entry.path().stem().string(), readJsonFile(entry.path()), entry.path().string());
  }
}

void TemplateLibrary::add(const std::string& name, json definition, const std::string& sourceFile) {
  // Without a source file, error messages name the template itself.
  std::string file = sourceFile.empty() ? name : sourceFile;
  if (!definition.is_object()) throw ContentError(file, "a template is a JSON object");
  if (templates_.count(name))
    throw ContentError(file, "template \"" + name + "\" is also defined in " + sources_[name]);
  templates_[name] = std::move(definition);
  sources_[name] = file;
}

// The pointer leads into a std::map, so adding more templates leaves it valid.
const json* TemplateLibrary::find(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(templates_.size());
  for (const auto& [name, def] : templates_) out.push_back(name);
  return out;
}

const std::string& TemplateLibrary::sourceOf(const std::string& name) const {
  // Static, so that the returned reference stays valid when the name is unknown.
  static const std::string none;
  auto it = sources_.find(name);
  return it == sources_.end() ? none : it->second;
}

namespace {

// Only an absent key gives the fallback. A key that is present must convert to T, and a failure is
// reported with the file and key.
template <class T>
T read(const json& def, const char* key, T fallback, const std::string& file) {
  if (!def.contains(key)) return fallback;
  try {
    T v{};
    fieldjson::fromJson(def[key], v);
    return v;
  } catch (const std::runtime_error& e) {
    throw ContentError(file, std::string("\"") + key + "\": " + e.what());
  }
}

}  // namespace

// Builds one entity and, by recursion, its children. The order decides which value wins: a nested
// template comes first, this definition's own settings, components and children go on top, and its
// overrides are queued last. Depth counts template nesting and child nesting alike, so a template
// that includes itself ends at the limit instead of recursing forever.
Entity* TemplateLibrary::buildNode(World& world, const json& def, Entity* parent, const std::string& file,
                                   const std::string& defaultName, PendingFields& pending,
                                   std::shared_ptr<const RefCodec> codec, int depth) const {
  // The root has depth 0, so 17 levels pass and the next one throws.
  if (depth > 16) throw ContentError(file, "templates nest too deeply (a template includes itself?)");
  if (!def.is_object()) throw ContentError(file, "an entity is a JSON object");
  std::string name = read<std::string>(def, "name", defaultName, file);
  Entity* e = nullptr;

  if (def.contains("template")) {
    std::string inner = read<std::string>(def, "template", "", file);
    const json* innerDef = find(inner);
    if (!innerDef) throw ContentError(file, "unknown template \"" + inner + "\"");
    // The null codec makes the inner template create its own, so its {"ref"} paths start at its
    // own root, and its errors name its own file. Its values enter the queue before this node's
    // overrides, which therefore replace them.
    e = buildNode(world, *innerDef, parent, sourceOf(inner), inner, pending, nullptr, depth + 1);
    // A "name" given here renames the entity; otherwise the inner one is kept. A child that is
    // just {"template": "PistolHands"} ends up as "PistolHands", or as the name that template
    // gives itself, not as the default "Entity".
    e->setName(name == defaultName && !def.contains("name") ? e->name() : name);
  } else {
    e = world.create(name, parent);
  }
  // Made once at the template's root and handed down to the children, so a "ref" deep in the tree
  // still starts from the root and not from the entity that holds it.
  if (!codec) codec = std::make_shared<LoadRefCodec>(world, e);

  // Absent keys are skipped, not reset, so what a nested template has already set survives.
  if (def.contains("tag")) e->setTag(read<std::string>(def, "tag", "", file));
  if (def.contains("autoSave")) e->setAutoSave(read<bool>(def, "autoSave", false, file));
  // Checked here, where the file and entity can be named, before physics sees them.
  auto sane = [&](const char* key, const std::string& problem) {
    if (!problem.empty()) throw ContentError(file, name + ": \"" + key + "\": " + problem);
  };
  if (def.contains("position")) {
    const Vec2 p = read<Vec2>(def, "position", {}, file);
    sane("position", positionProblem(p));
    e->setLocalPosition(p);
  }
  if (def.contains("rotation")) {
    const float r = read<float>(def, "rotation", 0, file);
    sane("rotation", rotationProblem(r));
    e->setLocalRotation(r);
  }
  if (def.contains("scale")) {
    const Vec2 s = read<Vec2>(def, "scale", {1, 1}, file);
    sane("scale", scaleProblem(s));
    e->setLocalScale(s);
  }
  if (def.contains("depth")) e->setDepth(read<float>(def, "depth", 0, file));
  if (def.contains("active")) e->setActive(read<bool>(def, "active", true, file));

  if (def.contains("components")) {
    if (!def["components"].is_array()) throw ContentError(file, name + ": \"components\" is a list");
    for (auto& cdef : def["components"]) {
      if (!cdef.is_object() || !cdef.contains("type") || !cdef["type"].is_string())
        throw ContentError(file, name + ": each component needs a \"type\"");
      std::string type = cdef["type"].get<std::string>();
      Component* c = e->addByClass(type);
      if (!c) throw ContentError(file, std::string(name).append(": unknown component \"").append(type).append("\""));
      for (auto& [key, value] : cdef.items()) {
        if (key == "type") continue;
        // Handled before the field lookup and applied at once, so it never enters the pending
        // queue.
        if (key == "enabled") {
          if (!value.is_boolean())
            throw ContentError(file,
                               std::string(name).append(": ").append(type).append(".enabled must be true or false"));
          c->setEnabled(value.get<bool>());
          continue;
        }
        const FieldInfo* f = c->componentClass().findField(key);
        if (!f)
          throw ContentError(
              file, std::string(name).append(": ").append(type).append(" has no field \"").append(key).append("\""));
        pending.push_back({c, f, value, codec, file});
      }
    }
  }
  if (def.contains("children")) {
    if (!def["children"].is_array()) throw ContentError(file, name + ": \"children\" is a list");
    for (auto& child : def["children"]) buildNode(world, child, e, file, "Entity", pending, codec, depth + 1);
  }
  if (def.contains("overrides")) {
    if (!def["overrides"].is_object()) throw ContentError(file, name + ": \"overrides\" is an object");
    // The children must exist by now, since a key such as "Body/SpriteRenderer.sprite" walks to
    // one of them, and their own values must already be queued for the override to be written
    // after them.
    for (auto& [key, value] : def["overrides"].items())
      if (!queueOverride(*e, key, value, pending, codec, file, name))
        throw ContentError(file, std::string(name).append(": nothing declares \"").append(key).append("\""));
  }
  return e;
}

Entity* TemplateLibrary::build(World& world, const json& definition, Entity* parent, const std::string& sourceFile,
                               const std::string& defaultName, PendingFields& pending) const {
  return buildNode(world, definition, parent, sourceFile, defaultName, pending, nullptr, 0);
}

Entity* TemplateLibrary::spawn(World& world, const std::string& name, const SpawnOptions& options) const {
  const json* def = find(name);
  if (!def) throw ContentError("assets/templates", "unknown template \"" + name + "\"");
  // Tested before the batch opens, so bad options need no cleanup. The two texts are joined, and
  // either one alone makes the result non-empty.
  if (std::string problem = positionProblem(options.position) + rotationProblem(options.rotation); !problem.empty())
    throw ContentError(sourceOf(name), "spawning \"" + name + "\": " + problem);
  PendingFields pending;
  world.beginBatch();
  Entity* e = nullptr;
  try {
    e = build(world, *def, options.parent, sourceOf(name), name, pending);
    e->setTemplateName(name);
    // The options replace the position and rotation the template gave its root, even when they are
    // left at their defaults.
    e->setLocalPosition(options.position);
    e->setLocalRotation(options.rotation);
    if (options.parent) e->setPosition(options.position);
    // This codec knows no map objects, so an override can refer to an entity by path or name but
    // not by a non-zero id.
    auto codec = std::make_shared<LoadRefCodec>(world, e);
    for (auto& [key, value] : options.overrides.items())
      if (!queueOverride(*e, key, value, pending, codec, sourceOf(name), name))
        throw ContentError(sourceOf(name),
                           std::string("nothing in \"").append(name).append("\" declares \"").append(key).append("\""));
    applyPending(pending);
    // Has to happen before endBatch, because components are created when the batch closes and an
    // inactive tree must not have its own created yet.
    if (!options.active) e->setActive(false);
  } catch (...) {
    if (e) world.destroy(e);
    // The batch must be closed on the failing path too, or it would stay open after the exception
    // leaves.
    world.endBatch();
    throw;
  }
  world.endBatch();
  return e;
}

}  // namespace eng
