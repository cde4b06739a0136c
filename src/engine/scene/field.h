#pragma once
// One declaration per component class lists its fields, its auto-saved fields
// and its named operations. Map loading, templates, the auto-save, the console
// and animation events all go through this table, so a field is declared once.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/scene/entity_ref.h"

namespace eng {

class Component;

enum class FieldType { Bool, Int, Float, String, Vec2, Vec3, Color, StringList, Entity, EntityList };

const char* fieldTypeName(FieldType type);

// How entity references travel in and out of JSON; maps, templates, saves and
// the console each name entities their own way.
class RefCodec {
 public:
  virtual ~RefCodec() = default;
  /// The entity's name, or null for none; the auto-save writes map ids instead.
  virtual nlohmann::json encode(const EntityRef& ref) const { return nameOf(ref); }
  static nlohmann::json nameOf(const EntityRef& ref);
  /// Throws std::runtime_error with a readable message when the value names nothing.
  virtual EntityRef decode(const nlohmann::json& value) const = 0;
};

struct FieldInfo {
  std::string name;
  FieldType type;
  std::function<nlohmann::json(const Component&, const RefCodec*)> read;
  /// Throws std::runtime_error when the value has the wrong type.
  std::function<void(Component&, const nlohmann::json&, const RefCodec*)> write;
  /// The text names an operation to call ("Class.operation", maybe with
  /// "(argument)"), as UI controls do; checked against the registry at start.
  bool namesOperation = false;
};

struct OperationInfo {
  std::string name;
  std::size_t arity = 0;
  /// Arguments arrive as text (console, animation events); the result is JSON
  /// (null for void). Throws std::runtime_error on a bad argument.
  std::function<nlohmann::json(Component&, const std::vector<std::string>&)> invoke;
};

// JSON conversions of the field types, shared by the declarations and the console.
namespace fieldjson {
nlohmann::json toJson(bool v);
nlohmann::json toJson(int v);
nlohmann::json toJson(float v);
nlohmann::json toJson(const std::string& v);
nlohmann::json toJson(Vec2 v);
nlohmann::json toJson(Vec3 v);
nlohmann::json toJson(Color v);
nlohmann::json toJson(const std::vector<std::string>& v);

void fromJson(const nlohmann::json& j, bool& v);
void fromJson(const nlohmann::json& j, int& v);
void fromJson(const nlohmann::json& j, float& v);
void fromJson(const nlohmann::json& j, std::string& v);
void fromJson(const nlohmann::json& j, Vec2& v);
void fromJson(const nlohmann::json& j, Vec3& v);
void fromJson(const nlohmann::json& j, Color& v);
void fromJson(const nlohmann::json& j, std::vector<std::string>& v);

/// Parses console text into JSON of the given type ("1.5", "true", "(1, 2)", "[a, b]", "Player").
nlohmann::json parseText(const std::string& text, FieldType type);
/// Prints a value the console way: ints plain, floats with up to 7 significant
/// digits, true/false, strings bare, vectors (x, y), lists [a, b, c].
std::string formatValue(const nlohmann::json& value);
}  // namespace fieldjson

template <class T>
struct FieldTraits;
template <>
struct FieldTraits<bool> {
  static constexpr FieldType type = FieldType::Bool;
};
template <>
struct FieldTraits<int> {
  static constexpr FieldType type = FieldType::Int;
};
template <>
struct FieldTraits<float> {
  static constexpr FieldType type = FieldType::Float;
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldType type = FieldType::String;
};
template <>
struct FieldTraits<Vec2> {
  static constexpr FieldType type = FieldType::Vec2;
};
template <>
struct FieldTraits<Vec3> {
  static constexpr FieldType type = FieldType::Vec3;
};
template <>
struct FieldTraits<Color> {
  static constexpr FieldType type = FieldType::Color;
};
template <>
struct FieldTraits<std::vector<std::string>> {
  static constexpr FieldType type = FieldType::StringList;
};
template <>
struct FieldTraits<EntityRef> {
  static constexpr FieldType type = FieldType::Entity;
};
template <>
struct FieldTraits<std::vector<EntityRef>> {
  static constexpr FieldType type = FieldType::EntityList;
};

}  // namespace eng
