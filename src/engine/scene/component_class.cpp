/*
 * Finds component classes, fields and operations by name and checks names against them. The
 * registry owns one ComponentClass per name, and inheritance is a chain of baseName look-ups
 * through it. The checks return their findings as text and do not throw. Entity references are
 * turned to and from JSON at the end, through a RefCodec where one is given.
 */
#include "engine/scene/component_class.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/entity.h"

namespace eng {

bool ComponentClass::isA(const std::string& className) const {
  // find() returns null for an empty or unknown base, which ends the walk. The chain must not
  // loop, or a search for an absent name would never finish.
  for (const ComponentClass* c = this; c; c = ComponentRegistry::instance().find(c->baseName))
    if (c->name == className) return true;
  return false;
}

const FieldInfo* ComponentClass::findField(const std::string& fieldName) const {
  // Only this class's list is searched, as describe has already copied the base's fields in. The
  // pointer leads into the vector, so adding a field can invalidate it.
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
  // Built on first use, so classes that register during static initialisation find it ready in
  // whatever order their files run.
  static ComponentRegistry registry;
  return registry;
}

ComponentClass& ComponentRegistry::add(const std::string& name) {
  // A known name gets its existing object back. Classes are held by pointer, so references to them
  // stay valid as the map grows.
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
    // Each name is compared only with those before it, so the first use passes and each repeat is
    // reported: {"a", "b", "a"} gives one problem, at index 2.
    for (std::size_t i = 0; i < cls->savedFields.size(); ++i) {
      const std::string& saved = cls->savedFields[i];
      if (!cls->findField(saved))
        problems.push_back(std::string(name).append(" saves undeclared field \"").append(saved).append("\""));
      else if (std::find(cls->savedFields.begin(), cls->savedFields.begin() + i, saved) != cls->savedFields.begin() + i)
        problems.push_back(std::string(name).append(" saves field \"").append(saved).append("\" twice"));
    }
    if (!cls->baseName.empty() && !find(cls->baseName))
      problems.push_back(name + " inherits unknown class " + cls->baseName);
  }
  return problems;
}

namespace {
// "Class.name" -> {"Class", "name"}; a bare "name" has no class.
std::pair<std::string, std::string> splitQualified(const std::string& text) {
  const auto dot = text.find('.');
  if (dot == std::string::npos) return {"", text};
  return {text.substr(0, dot), text.substr(dot + 1)};
}
}  // namespace

std::string ComponentRegistry::operationProblem(const std::string& call) const {
  std::string text = call;
  // "Door.open(2)" becomes "Door.open". Without a closing bracket at the end the text stays whole.
  if (auto open = text.find('('); open != std::string::npos && text.back() == ')') text.erase(open);
  auto [className, op] = splitQualified(text);
  if (op.empty()) return "\"" + call + "\" names no operation";
  if (!className.empty() && !find(className)) return "no component class \"" + className + "\" (in \"" + call + "\")";
  // Goes through all classes and not just className, because a subclass that declares the
  // operation also counts.
  for (auto& [name, cls] : classes_)
    if ((className.empty() || cls->isA(className)) && cls->findOperation(op)) return "";
  if (className.empty()) return "no component has an operation \"" + op + "\"";
  return className + " has no operation \"" + op + "\"";
}

std::string ComponentRegistry::fieldProblem(const std::string& qualifiedField) const {
  auto [className, field] = splitQualified(qualifiedField);
  if (!className.empty() && !find(className))
    return "no component class \"" + className + "\" (in \"" + qualifiedField + "\")";
  for (auto& [name, cls] : classes_)
    if ((className.empty() || cls->isA(className)) && cls->findField(field)) return "";
  if (className.empty()) return "no component has a field \"" + field + "\"";
  return className + " has no field \"" + field + "\"";
}

nlohmann::json RefCodec::nameOf(const EntityRef& ref) {
  Entity* e = ref.get();
  return e ? nlohmann::json(e->name()) : nlohmann::json(nullptr);
}

namespace detail {

nlohmann::json refToJson(const EntityRef& ref, const RefCodec* codec) {
  // Without a codec the reference is written as the entity's name, which refFromJson() cannot read
  // back without one.
  return codec ? codec->encode(ref) : RefCodec::nameOf(ref);
}

EntityRef refFromJson(const nlohmann::json& j, const RefCodec* codec) {
  // Null clears a reference and needs no codec, so it is handled before the codec check.
  if (j.is_null()) return {};
  if (!codec) throw std::runtime_error("entity references cannot be set here");
  return codec->decode(j);
}

}  // namespace detail
}  // namespace eng
