/*
 * Converts field values between C++ types, JSON and typed text. The toJson overloads write shapes
 * that the matching fromJson overloads read back, and those check type, element count and range as
 * they read. parseText only shapes text into JSON, so a vector with the wrong number of parts is
 * refused later, when fromJson reads it; formatValue goes the other way, from JSON to text.
 * Refused input raises std::runtime_error with the offending value quoted in the message.
 */
#include "engine/scene/field.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace eng {

const char* fieldTypeName(FieldType type) {
  switch (type) {
    case FieldType::Bool: return "bool";
    case FieldType::Int: return "int";
    case FieldType::Float: return "float";
    case FieldType::String: return "string";
    case FieldType::Vec2: return "vector";
    case FieldType::Vec3: return "vector3";
    case FieldType::Color: return "colour";
    case FieldType::StringList: return "list of strings";
    case FieldType::Entity: return "entity";
    case FieldType::EntityList: return "list of entities";
  }
  // Each enumerator returns above, so this is reached only by a value cast from outside the enum.
  return "?";
}

namespace fieldjson {
using nlohmann::json;

json toJson(bool v) { return v; }
json toJson(int v) { return v; }
// JSON holds the float widened to a double, so 0.1f is stored as about 0.100000001; formatValue
// rounds that away again.
json toJson(float v) { return v; }
json toJson(const std::string& v) { return v; }
json toJson(Vec2 v) { return json::array({v.x, v.y}); }
json toJson(Vec3 v) { return json::array({v.x, v.y, v.z}); }
json toJson(Color v) { return json::array({v.r, v.g, v.b, v.a}); }
json toJson(const std::vector<std::string>& v) { return v; }

namespace {
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Strips one pair of brackets if both are there, then cuts at commas: "(1, 2)" gives "1" and "2",
// and so does a bare "1, 2". An empty part between commas is kept, so "a,,b" gives three parts.
// There is no quoting, so an item cannot itself contain a comma.
std::vector<std::string> splitList(std::string s, char open, char close) {
  s = trim(s);
  if (!s.empty() && s.front() == open && s.back() == close) s = s.substr(1, s.size() - 2);
  std::vector<std::string> parts;
  // Blank contents such as "[ ]" must give an empty list, not a list holding one empty string.
  if (trim(s).empty()) return parts;
  std::stringstream ss(s);
  std::string part;
  while (std::getline(ss, part, ',')) parts.push_back(trim(part));
  return parts;
}

[[noreturn]] void wrong(const char* expected, const json& j) {
  throw std::runtime_error(std::string("expected ") + expected + ", got " + j.dump());
}

// A number beyond a float's range would become an infinity on the way in.
float number(const json& j, const char* expected) {
  if (!j.is_number()) wrong(expected, j);
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
    throw std::runtime_error(std::string("expected ") + expected + " within a float's range, got " + j.dump());
  return static_cast<float>(d);
}

// "#rrggbb" or "#aarrggbb", the way Tiled writes colours with alpha.
bool parseHexColor(const std::string& s, Color& c) {
  // At most eight hex digits get past this check, so they fit the 32 bits of v without overflow.
  // On any refusal c is left untouched.
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned v = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    char ch = s[i];
    int d = ch >= '0' && ch <= '9'   ? ch - '0'
            : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
            : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                     : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<unsigned>(d);
  }
  if (s.size() == 7) {
    c = {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, 1};
  } else {
    // With eight digits alpha sits in the top byte: "#80ff0000" gives red 1, green 0, blue 0 and
    // alpha 128/255, about 0.5.
    c = {((v >> 16) & 255) / 255.0f, ((v >> 8) & 255) / 255.0f, (v & 255) / 255.0f, ((v >> 24) & 255) / 255.0f};
  }
  return true;
}
}  // namespace

void fromJson(const json& j, bool& v) {
  if (!j.is_boolean()) wrong("true or false", j);
  v = j.get<bool>();
}

void fromJson(const json& j, int& v) {
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // A float without a fraction counts as whole, so 3.0 is read as 3 while 3.5 is refused. NaN
  // fails the comparison with itself; an infinity passes here and is stopped by the range check.
  const bool whole = j.is_number_integer() || (j.is_number_float() && std::trunc(j.get<double>()) == j.get<double>());
  if (!whole) wrong("a whole number", j);
  // Read through a double so that an integer beyond int is refused rather than wrapped.
  const double d = j.is_number_unsigned()  ? static_cast<double>(j.get<std::uint64_t>())
                   : j.is_number_integer() ? static_cast<double>(j.get<std::int64_t>())
                                           : j.get<double>();
  if (!(d >= lo && d <= hi)) throw std::runtime_error("expected a whole number within an int's range, got " + j.dump());
  v = static_cast<int>(d);
}

void fromJson(const json& j, float& v) { v = number(j, "a number"); }

void fromJson(const json& j, std::string& v) {
  if (!j.is_string()) wrong("a string", j);
  v = j.get<std::string>();
}

void fromJson(const json& j, Vec2& v) {
  if (j.is_array() && j.size() == 2) v = {number(j[0], "[x, y]"), number(j[1], "[x, y]")};
  else if (j.is_object() && j.contains("x") && j.contains("y")) v = {number(j["x"], "x"), number(j["y"], "y")};
  else wrong("[x, y]", j);
}

void fromJson(const json& j, Vec3& v) {
  // Two elements are enough: [1, 2] becomes (1, 2, 0).
  if (j.is_array() && (j.size() == 2 || j.size() == 3))
    v = {number(j[0], "[x, y, z]"), number(j[1], "[x, y, z]"), j.size() == 3 ? number(j[2], "[x, y, z]") : 0.0f};
  else wrong("[x, y, z]", j);
}

void fromJson(const json& j, Color& v) {
  // A string that is no valid hex colour falls through to the error at the end, since it is not an
  // array either. An array of three gets alpha 1.
  if (j.is_string() && parseHexColor(j.get<std::string>(), v)) return;
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    v = {number(j[0], "colour"), number(j[1], "colour"), number(j[2], "colour"),
         j.size() == 4 ? number(j[3], "colour") : 1.0f};
    return;
  }
  wrong("a colour \"#rrggbb\" or [r, g, b, a]", j);
}

void fromJson(const json& j, std::vector<std::string>& v) {
  // Tiled has no list properties: a map writes a list as the text "[a, b]".
  if (j.is_string()) {
    const std::string& text = j.get_ref<const std::string&>();
    std::string t = trim(text);
    // The brackets are required here, although splitList could do without them, so plain text is
    // not mistaken for a list of one.
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') wrong("a list of strings", j);
    v = splitList(t, '[', ']');
    return;
  }
  if (!j.is_array()) wrong("a list of strings", j);
  v.clear();
  for (auto& e : j) {
    if (!e.is_string()) wrong("a list of strings", j);
    v.push_back(e.get<std::string>());
  }
}

namespace {
// Typed text becomes a number only when it fits: "inf", "nan", "1e400" and
// whole numbers beyond an int are refused, not turned into infinities or wrapped.
json parseNumber(const std::string& text, bool integer) {
  std::string t = trim(text);
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make a
  // good number look too large.
  errno = 0;
  if (integer) {
    long long v = std::strtoll(t.c_str(), &end, 10);
    // The empty test is needed because end then points at the terminator and looks like a full
    // parse. Leftover text, as in "12abc", leaves end on the "a".
    if (t.empty() || *end) throw std::runtime_error("'" + text + "' is not a whole number");
    if (errno == ERANGE || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      throw std::runtime_error("'" + text + "' is too large");
    return static_cast<int>(v);
  }
  float v = std::strtof(t.c_str(), &end);
  if (t.empty() || *end) throw std::runtime_error("'" + text + "' is not a number");
  // strtof accepts "inf" and "nan" and returns infinity on overflow, so this one test catches them
  // together.
  if (!std::isfinite(v)) throw std::runtime_error("'" + text + "' is not a finite number");
  return v;
}
}  // namespace

json parseText(const std::string& text, FieldType type) {
  switch (type) {
    case FieldType::Bool: {
      std::string t = trim(text);
      if (t == "true" || t == "1") return true;
      if (t == "false" || t == "0") return false;
      throw std::runtime_error("'" + text + "' is not true or false");
    }
    case FieldType::Int: return parseNumber(text, true);
    case FieldType::Float: return parseNumber(text, false);
    case FieldType::String:
    // An entity name stays plain text; nothing is looked up at this point.
    case FieldType::Entity: return text;
    case FieldType::Vec2:
    case FieldType::Vec3:
    case FieldType::Color: {
      auto parts = splitList(text, '(', ')');
      // A hex colour is passed on as text for the colour overload of fromJson to decode;
      // parseNumber would refuse the "#".
      if (type == FieldType::Color && parts.size() == 1 && parts[0].starts_with("#")) return parts[0];
      json a = json::array();
      for (auto& p : parts) a.push_back(parseNumber(p, false));
      return a;
    }
    case FieldType::StringList:
    case FieldType::EntityList: {
      json a = json::array();
      for (auto& p : splitList(text, '[', ']')) a.push_back(p);
      return a;
    }
  }
  return nullptr;
}

std::string formatValue(const json& value) {
  if (value.is_null()) return "none";
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  if (value.is_number_integer()) return std::to_string(value.get<long long>());
  if (value.is_number_float()) {
    char buf[32];
    // Seven significant digits hide the widening noise of a float: 0.100000001 prints as 0.1.
    std::snprintf(buf, sizeof buf, "%.7g", value.get<double>());
    return buf;
  }
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    // One to four numbers print as a vector, "(1, 2)"; an empty, longer or mixed array prints in
    // square brackets. The elements are formatted by recursion.
    bool numeric = !value.empty() && value.size() <= 4;
    for (auto& e : value) numeric = numeric && e.is_number();
    std::string out = numeric ? "(" : "[";
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (i) out += ", ";
      out += formatValue(value[i]);
    }
    return out + (numeric ? ")" : "]");
  }
  return value.dump();
}

}  // namespace fieldjson
}  // namespace eng
