#include "engine/scene/component_class.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"

namespace eng {

bool ComponentClass::isA(const std::string& className) const {
  for (const ComponentClass* c = this; c; c = ComponentRegistry::instance().find(c->baseName))
    if (c->name == className) return true;
  return false;
}

const FieldInfo* ComponentClass::findField(const std::string& fieldName) const {
  for (auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* ComponentClass::findOperation(const std::string& operationName) const {
  for (auto& o : operations)
    if (o.name == operationName) return &o;
  return nullptr;
}

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentClass& ComponentRegistry::add(const std::string& name) {
  auto& slot = classes_[name];
  if (!slot) slot = std::make_unique<ComponentClass>();
  slot->name = name;
  return *slot;
}

const ComponentClass* ComponentRegistry::find(const std::string& name) const {
  if (name.empty()) return nullptr;
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, cls] : classes_) out.push_back(name);
  return out;
}

std::vector<std::string> ComponentRegistry::validate() const {
  std::vector<std::string> problems;
  for (auto& [name, cls] : classes_) {
    for (auto& saved : cls->savedFields)
      if (!cls->findField(saved))
        problems.push_back(std::string(name).append(" saves undeclared field ").append(saved));
    if (!cls->baseName.empty() && !find(cls->baseName))
      problems.push_back(name + " inherits unknown class " + cls->baseName);
  }
  return problems;
}

nlohmann::json RefCodec::nameOf(const EntityRef& ref) {
  Entity* e = ref.get();
  return e ? nlohmann::json(e->name()) : nlohmann::json(nullptr);
}

namespace detail {

nlohmann::json refToJson(const EntityRef& ref, const RefCodec* codec) {
  return codec ? codec->encode(ref) : RefCodec::nameOf(ref);
}

EntityRef refFromJson(const nlohmann::json& j, const RefCodec* codec) {
  if (j.is_null()) return {};
  if (!codec) throw std::runtime_error("entity references cannot be set here");
  return codec->decode(j);
}

}  // namespace detail
}  // namespace eng
