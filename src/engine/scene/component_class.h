#pragma once
// The registry of component classes: name -> factory, fields, saved fields and
// operations. Each component registers itself beside its definition:
//
//   void PlayerScript::describe(eng::ClassBuilder& c) {
//     c.field("maxSpeed", &PlayerScript::maxSpeed);
//     c.saved({"floor"});
//     c.operation("setPaused", &PlayerScript::setPaused);
//   }
//   GRUBBLES_COMPONENT(PlayerScript)
//
// A subclass calls its base's describe first and so inherits its fields.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/field.h"

namespace eng {

class Component;

class ComponentClass {
 public:
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  /// Field names the auto-save writes, in order.
  std::vector<std::string> savedFields;
  /// Whether the auto-save marks the class at all (a class with no saved fields
  /// is saved only as present).
  bool autoSaved = false;
  std::vector<OperationInfo> operations;
  /// Name of the base class whose fields this class inherited ("" for none).
  std::string baseName;
  /// The ticks the class (or a base) overrides, as Hook bits: the world runs
  /// only those, so a component without ticks costs nothing per frame.
  enum Hook : unsigned { kFixedStep = 1, kFrame = 2, kLateFrame = 4 };
  unsigned hooks = 0;

  /// True for this class and any class it inherits from.
  bool isA(const std::string& className) const;
  const FieldInfo* findField(const std::string& fieldName) const;
  const OperationInfo* findOperation(const std::string& operationName) const;
};

class ClassBuilder {
 public:
  explicit ClassBuilder(ComponentClass& cls) : cls_(cls) {}

  template <class C, class F>
  ClassBuilder& field(const char* name, F C::*member);
  /// A field inside a member struct, declared under its own flat name
  /// (a weapon slot's magazine count as "currentBulletsInMagazine").
  template <class C, class S, class F>
  ClassBuilder& field(const char* name, S C::*part, F S::*member);
  /// A field reached through `access(C&)`, which returns a reference to it
  /// (deeper inside member structs).
  template <class C, class Access>
  ClassBuilder& fieldAt(const char* name, Access access);

  /// Marks the field declared last as naming an operation to call, so the
  /// start-up check finds a misspelt call in content.
  ClassBuilder& namesOperation() {
    if (lastField_ < cls_.fields.size()) cls_.fields[lastField_].namesOperation = true;
    return *this;
  }

  /// Lists the fields the auto-save writes for this class, in order.
  ClassBuilder& saved(std::vector<std::string> names) {
    cls_.savedFields = std::move(names);
    cls_.autoSaved = true;
    return *this;
  }

  template <class C, class R, class... Args>
  ClassBuilder& operation(const char* name, R (C::*fn)(Args...)) {
    return addOperation<C, R, Args...>(name, fn);
  }
  /// A const operation is called like any other.
  template <class C, class R, class... Args>
  ClassBuilder& operation(const char* name, R (C::*fn)(Args...) const) {
    return addOperation<C, R, Args...>(name, fn);
  }

  /// Records the base class; call it right after the base's describe.
  ClassBuilder& inherits(const char* baseName) {
    cls_.baseName = baseName;
    return *this;
  }

  ComponentClass& cls() { return cls_; }

 private:
  template <class C, class R, class... Args, class Fn>
  ClassBuilder& addOperation(const char* name, Fn fn);
  ClassBuilder& addField(FieldInfo info);

  ComponentClass& cls_;
  /// Index of the field declared last (a re-declared base field keeps its place).
  std::size_t lastField_ = static_cast<std::size_t>(-1);
};

class ComponentRegistry {
 public:
  static ComponentRegistry& instance();
  ComponentClass& add(const std::string& name);
  const ComponentClass* find(const std::string& name) const;
  std::vector<std::string> names() const;
  /// Checks every saved-field list names declared fields, once each, and that
  /// every base class is known; returns the problems, naming class and field.
  std::vector<std::string> validate() const;
  /// Why a named operation call would find no operation: "Class.operation"
  /// needs the class (or a subclass) to declare it, a bare "operation" some
  /// class. A trailing "(argument)" is ignored. Empty when it can be called.
  std::string operationProblem(const std::string& call) const;
  /// Why no class declares this field: "Class.field" needs that class (or a
  /// subclass), a bare "field" any class. Empty when one does.
  std::string fieldProblem(const std::string& qualifiedField) const;

 private:
  std::map<std::string, std::unique_ptr<ComponentClass>> classes_;
};

// --- implementation details of the builder ---------------------------------

namespace detail {
nlohmann::json refToJson(const EntityRef& ref, const RefCodec* codec);
EntityRef refFromJson(const nlohmann::json& j, const RefCodec* codec);

template <class F>
nlohmann::json valueToJson(const F& v, const RefCodec* codec) {
  if constexpr (std::is_same_v<F, EntityRef>) {
    return refToJson(v, codec);
  } else if constexpr (std::is_same_v<F, std::vector<EntityRef>>) {
    nlohmann::json a = nlohmann::json::array();
    for (auto& r : v) a.push_back(refToJson(r, codec));
    return a;
  } else {
    return fieldjson::toJson(v);
  }
}

template <class F>
void valueFromJson(const nlohmann::json& j, F& v, const RefCodec* codec) {
  if constexpr (std::is_same_v<F, EntityRef>) {
    v = refFromJson(j, codec);
  } else if constexpr (std::is_same_v<F, std::vector<EntityRef>>) {
    // A Tiled map writes a list of objects as the text "[12, 14]".
    const nlohmann::json list = j.is_string() ? nlohmann::json::parse(j.get<std::string>(), nullptr, false) : j;
    if (!list.is_array()) throw std::runtime_error("expected a list of entities");
    v.clear();
    for (auto& e : list) v.push_back(refFromJson(e, codec));
  } else {
    fieldjson::fromJson(j, v);
  }
}

template <class T>
std::decay_t<T> argFromText(const std::string& text) {
  using D = std::decay_t<T>;
  D value{};
  if constexpr (std::is_same_v<D, EntityRef> || std::is_same_v<D, std::vector<EntityRef>>) {
    static_assert(!sizeof(D), "operations take entity arguments through the console's entity codec only");
  } else {
    fieldjson::fromJson(fieldjson::parseText(text, FieldTraits<D>::type), value);
  }
  return value;
}

template <class R, class... Args, class C, class Fn, std::size_t... I>
nlohmann::json invokeWith(C& self, Fn fn, const std::vector<std::string>& args, std::index_sequence<I...>) {
  if constexpr (std::is_void_v<R>) {
    (self.*fn)(argFromText<Args>(args[I])...);
    return nullptr;
  } else {
    return valueToJson<std::decay_t<R>>((self.*fn)(argFromText<Args>(args[I])...), nullptr);
  }
}
}  // namespace detail

template <class C, class F>
ClassBuilder& ClassBuilder::field(const char* name, F C::*member) {
  FieldInfo info;
  info.name = name;
  info.type = FieldTraits<F>::type;
  info.read = [member](const Component& c, const RefCodec* codec) {
    return detail::valueToJson(static_cast<const C&>(c).*member, codec);
  };
  info.write = [member](Component& c, const nlohmann::json& j, const RefCodec* codec) {
    detail::valueFromJson(j, static_cast<C&>(c).*member, codec);
  };
  return addField(std::move(info));
}

template <class C, class S, class F>
ClassBuilder& ClassBuilder::field(const char* name, S C::*part, F S::*member) {
  FieldInfo info;
  info.name = name;
  info.type = FieldTraits<F>::type;
  info.read = [part, member](const Component& c, const RefCodec* codec) {
    return detail::valueToJson(static_cast<const C&>(c).*part.*member, codec);
  };
  info.write = [part, member](Component& c, const nlohmann::json& j, const RefCodec* codec) {
    detail::valueFromJson(j, static_cast<C&>(c).*part.*member, codec);
  };
  return addField(std::move(info));
}

template <class C, class Access>
ClassBuilder& ClassBuilder::fieldAt(const char* name, Access access) {
  using F = std::decay_t<decltype(access(std::declval<C&>()))>;
  FieldInfo info;
  info.name = name;
  info.type = FieldTraits<F>::type;
  info.read = [access](const Component& c, const RefCodec* codec) {
    // The accessor only reads here.
    return detail::valueToJson(access(const_cast<C&>(static_cast<const C&>(c))), codec);
  };
  info.write = [access](Component& c, const nlohmann::json& j, const RefCodec* codec) {
    detail::valueFromJson(j, access(static_cast<C&>(c)), codec);
  };
  return addField(std::move(info));
}

inline ClassBuilder& ClassBuilder::addField(FieldInfo info) {
  // A subclass may re-declare a base field; the last declaration wins.
  for (std::size_t i = 0; i < cls_.fields.size(); ++i)
    if (cls_.fields[i].name == info.name) {
      cls_.fields[i] = std::move(info);
      lastField_ = i;
      return *this;
    }
  lastField_ = cls_.fields.size();
  cls_.fields.push_back(std::move(info));
  return *this;
}

template <class C, class R, class... Args, class Fn>
ClassBuilder& ClassBuilder::addOperation(const char* name, Fn fn) {
  OperationInfo info;
  info.name = name;
  info.arity = sizeof...(Args);
  info.invoke = [fn](Component& c, const std::vector<std::string>& args) -> nlohmann::json {
    if (args.size() != sizeof...(Args))
      throw std::runtime_error("expects " + std::to_string(sizeof...(Args)) + " argument(s), got " +
                               std::to_string(args.size()));
    return detail::invokeWith<R, Args...>(static_cast<C&>(c), fn, args, std::index_sequence_for<Args...>{});
  };
  for (auto& o : cls_.operations)
    if (o.name == info.name) {
      o = std::move(info);
      return *this;
    }
  cls_.operations.push_back(std::move(info));
  return *this;
}

namespace detail {
// A hook the class never overrides still names Component's own function.
template <class T>
unsigned hooksOf() {
  using Tick = void (Component::*)();
  unsigned hooks = 0;
  if (!std::is_same_v<decltype(&T::onFixedStep), Tick>) hooks |= ComponentClass::kFixedStep;
  if (!std::is_same_v<decltype(&T::onFrame), Tick>) hooks |= ComponentClass::kFrame;
  if (!std::is_same_v<decltype(&T::onLateFrame), Tick>) hooks |= ComponentClass::kLateFrame;
  return hooks;
}
}  // namespace detail

template <class T>
bool registerComponentClass(const char* name) {
  ComponentClass& cls = ComponentRegistry::instance().add(name);
  cls.create = [] { return std::unique_ptr<Component>(new T()); };
  cls.hooks = detail::hooksOf<T>();
  ClassBuilder builder(cls);
  T::describe(builder);
  return true;
}

}  // namespace eng

// Registers a component class under its own name. Put it in the class's .cpp.
#define GRUBBLES_COMPONENT(T)                                                            \
  const eng::ComponentClass& T::componentClass() const {                                 \
    static const eng::ComponentClass* cls = eng::ComponentRegistry::instance().find(#T); \
    return *cls;                                                                         \
  }                                                                                      \
  namespace {                                                                            \
  [[maybe_unused]] const bool registered_##T = eng::registerComponentClass<T>(#T);       \
  }

// Declares the class hooks inside a component's class body.
#define GRUBBLES_COMPONENT_BODY(T)            \
 public:                                      \
  static void describe(eng::ClassBuilder& c); \
  const eng::ComponentClass& componentClass() const override;
