#pragma once
// Entity templates: JSON files under assets/templates/, one entity tree each.
//
//   {
//     "tag": "Player", "autoSave": true,
//     "components": [
//       {"type": "PlayerScript", "maxSpeed": 1.75, "body": {"ref": "Body"}},
//       {"type": "Rigidbody2D", "bodyType": "dynamic"}
//     ],
//     "children": [
//       {"name": "Body", "position": [0, 0], "components": [{"type": "SpriteRenderer", "sprite": "player1"}]},
//       {"name": "Gun", "template": "PistolHands"}
//     ]
//   }
//
// A template's name is its file stem. Entity references inside a template are
// {"ref": "path/of/child"} from the template's root ("." is the root itself).
// A child may instantiate another template and override its values.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/scene/field.h"

namespace eng {

class Component;
class Entity;
class World;
struct PendingField;
using PendingFields = std::vector<PendingField>;

struct SpawnOptions {
  Vec2 position;
  float rotation = 0;
  Entity* parent = nullptr;
  /// False makes the new tree start switched off: none of its components is
  /// created or activated until it is first switched on (pools fill this way).
  bool active = true;
  /// Overrides applied to the new tree before anything is created:
  /// {"Component.field": value}, {"field": value} (the one component that
  /// has it) or {"Child/Path/Component.field": value}.
  nlohmann::json overrides = nlohmann::json::object();
};

// Resolves entity references while a template or map is built:
//   {"ref": "Body/Eyes"}  a path from the template root ("." = the root);
//   {"find": "Name"}      any entity of that name in the world;
//   7                     the map object with id 7.
class LoadRefCodec : public RefCodec {
 public:
  LoadRefCodec(World& world, Entity* root, const std::unordered_map<int, Entity*>* mapObjects = nullptr)
      : world_(world), root_(root), mapObjects_(mapObjects) {}
  EntityRef decode(const nlohmann::json& value) const override;

 private:
  World& world_;
  Entity* root_;
  const std::unordered_map<int, Entity*>* mapObjects_;
};

struct PendingField {
  Component* component;
  const FieldInfo* field;
  nlohmann::json value;
  std::shared_ptr<const RefCodec> codec;
  std::string sourceFile;
};
using PendingFields = std::vector<PendingField>;

/// Writes every pending field; throws ContentError naming the file and field on a bad value.
void applyPending(PendingFields& pending);

/// Queues one override ("Component.field", "field" or "Child/Path/Component.field")
/// on an entity tree. Returns false when nothing there declares the field. A
/// bare "field" that more than one component of the entity declares is a
/// ContentError naming `sourceFile` and `where` (the object): the key must
/// say which component it means.
bool queueOverride(Entity& root, const std::string& key, const nlohmann::json& value, PendingFields& pending,
                   const std::shared_ptr<const RefCodec>& codec, const std::string& sourceFile,
                   const std::string& where);

class TemplateLibrary {
 public:
  /// Reads every *.json under `directory` (recursively). Throws ContentError on a
  /// bad file or a duplicate name.
  void loadDirectory(const std::filesystem::path& directory);
  /// Adds one template from JSON (tests, tools).
  void add(const std::string& name, nlohmann::json definition, const std::string& sourceFile = "");
  bool contains(const std::string& name) const { return templates_.count(name) > 0; }
  const nlohmann::json* find(const std::string& name) const;
  const std::string& sourceOf(const std::string& name) const;
  /// Every template name, sorted.
  std::vector<std::string> names() const;

  /// Builds the entity tree of a template. Throws ContentError naming the
  /// template's file when it is unknown or a value does not fit its field.
  Entity* spawn(World& world, const std::string& name, const SpawnOptions& options = {}) const;

  /// Builds an entity tree from a definition (inside an open world batch).
  /// Field values wait in `pending` until the caller has built everything they
  /// may refer to, then go in through applyPending().
  Entity* build(World& world, const nlohmann::json& definition, Entity* parent, const std::string& sourceFile,
                const std::string& defaultName, PendingFields& pending) const;

 private:
  Entity* buildNode(World& world, const nlohmann::json& def, Entity* parent, const std::string& file,
                    const std::string& defaultName, PendingFields& pending, std::shared_ptr<const RefCodec> codec,
                    int depth) const;

  std::map<std::string, nlohmann::json> templates_;
  std::map<std::string, std::string> sources_;
};

}  // namespace eng
