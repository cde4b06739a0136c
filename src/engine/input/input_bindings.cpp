/*
 * Builds the set of button and axis bindings, either from built-in defaults or from a JSON file.
 * load() picks between the two, and parse() walks the "buttons" and "axes" sections, giving each
 * entry to a BindingReader that checks its fields and folds device names. A field the reader
 * refuses ends in a ContentError naming the file and the binding, so a partly read set is not
 * returned.
 */
#include "engine/input/input_bindings.h"

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/core/content_error.h"
#include "engine/core/files.h"
#include "engine/core/json_file.h"
#include "engine/input/device_names.h"

namespace eng {

// The pointer leads into the map, so it is good only until that entry is removed or the bindings
// are replaced; null means the name is not bound.
const ButtonBinding* InputBindings::findButton(std::string_view name) const {
  auto it = buttons.find(name);
  return it == buttons.end() ? nullptr : &it->second;
}

const AxisBinding* InputBindings::findAxis(std::string_view name) const {
  auto it = axes.find(name);
  return it == axes.end() ? nullptr : &it->second;
}

namespace {

// A button on keys and one gamepad button, the shape of most bindings.
ButtonBinding keysAndPad(std::vector<std::string> keys, std::string gamepadButton) {
  ButtonBinding b;
  b.keys = std::move(keys);
  b.gamepadButtons = {std::move(gamepadButton)};
  return b;
}

}  // namespace

// These names skip the checks and folding that parse() does, so they have to be written in lower
// case already. The locked escape key is also listed among the keys of Pause, as parse() demands
// of a file.
InputBindings InputBindings::defaults() {
  InputBindings b;
  b.buttons["Fire1"].mouseButtons = {1};
  b.buttons["Fire1"].gamepadAxes = {"righttrigger"};
  b.buttons["Use"] = keysAndPad({"e"}, "a");
  b.buttons["Pause"] = keysAndPad({"escape", "p"}, "start");
  b.buttons["Pause"].lockedKeys = {"escape"};
  b.buttons["CraftingMenu"] = keysAndPad({"c"}, "y");
  b.buttons["SwitchWeapon"] = keysAndPad({"q"}, "rightshoulder");
  b.buttons["Reload"] = keysAndPad({"r"}, "x");
  b.axes["Horizontal"] = AxisBinding{{"d", "right"}, {"a", "left"}, "leftx", false, {}, {}};
  // SDL's stick y grows downwards; the game's up is positive.
  b.axes["Vertical"] = AxisBinding{{"w", "up"}, {"s", "down"}, "lefty", true, {}, {}};
  return b;
}

namespace {

using nlohmann::json;

// Reads one binding's fields, naming the binding in every complaint.
class BindingReader {
 public:
  // file_ and node_ are references, so a reader must not outlive the parsed document or the file
  // name. Refusing unknown fields makes a misspelt one an error instead of a binding that quietly
  // lacks its keys.
  BindingReader(const std::string& file, std::string where, const json& node,
                std::initializer_list<std::string_view> allowed)
      : file_(file), where_(std::move(where)), node_(node) {
    if (!node.is_object()) fail("must be an object");
    if (auto field = unknownKey(node, allowed)) fail("has unknown field \"" + *field + "\"");
  }

  [[noreturn]] void fail(const std::string& what) const { throw ContentError(file_, where_ + " " + what); }

  // A list of device names, checked by isValid and folded to lower case.
  std::vector<std::string> names(const char* field, bool (*isValid)(std::string_view), const char* kind) const {
    std::vector<std::string> out;
    if (!node_.contains(field)) return out;
    const json& list = node_[field];
    if (!list.is_array()) fail(std::string("field \"") + field + "\" must be a list");
    for (const json& item : list) out.push_back(name(item, field, isValid, kind));
    return out;
  }

  std::string name(const json& item, const char* field, bool (*isValid)(std::string_view), const char* kind) const {
    if (!item.is_string()) fail(std::string("field \"") + field + "\" must hold strings");
    const auto& text = item.get_ref<const std::string&>();
    if (!isValid(text)) fail(std::string("has unknown ") + kind + " \"" + text + "\"");
    // Input looks these names up exactly as stored, so "Left" has to become "left" here. The
    // complaint above quotes the spelling in the file.
    return foldName(text);
  }

  std::vector<int> mouseButtons() const {
    std::vector<int> out;
    if (!node_.contains("mouse")) return out;
    const json& list = node_["mouse"];
    if (!list.is_array()) fail("field \"mouse\" must be a list");
    for (const json& item : list) {
      // The type test comes first because get<int>() throws the library's own exception on a
      // string, which would lack the binding's name. A fraction such as 1.5 fails it as well.
      if (!item.is_number_integer() || item.get<int>() < 1 || item.get<int>() > 5)
        fail("field \"mouse\" must hold button numbers 1 to 5");
      out.push_back(item.get<int>());
    }
    return out;
  }

  std::string axisName() const {
    if (!node_.contains("gamepadAxis")) return {};
    return name(node_["gamepadAxis"], "gamepadAxis", isGamepadAxisName, "gamepad axis");
  }

  bool flag(const char* field) const {
    if (!node_.contains(field)) return false;
    if (!node_[field].is_boolean()) fail(std::string("field \"") + field + "\" must be true or false");
    return node_[field].get<bool>();
  }

 private:
  const std::string& file_;
  std::string where_;
  const json& node_;
};

// Unlike the fields of a binding, both sections must be present, even if empty. The presence test
// has to precede root[name], which on a const json needs the key to exist. The reference returned
// points into root.
const json& section(const json& root, const char* name, const std::string& file) {
  if (!root.contains(name)) throw ContentError(file, std::string("missing \"") + name + "\"");
  const json& node = root[name];
  if (!node.is_object()) throw ContentError(file, std::string("\"") + name + "\" must be an object");
  return node;
}

}  // namespace

InputBindings InputBindings::parse(std::string_view text, const std::string& fileName) {
  json root;
  if (!jsonNestingWithin(text)) throw ContentError(fileName, "not valid JSON: nested too deeply");
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    // Parse errors, and numbers out of range such as 1e400, alike.
    throw ContentError(fileName, std::string("not valid JSON: ") + e.what());
  }
  if (!root.is_object()) throw ContentError(fileName, "must hold a JSON object");
  if (auto field = unknownKey(root, {"buttons", "axes"}))
    throw ContentError(fileName, "unknown field \"" + *field + "\"");

  InputBindings b;
  for (const auto& [name, node] : section(root, "buttons", fileName).items()) {
    BindingReader r(fileName, "button \"" + name + "\"", node,
                    {"keys", "mouse", "gamepad", "gamepadAxes", "lockedKeys"});
    // The values follow the member order of ButtonBinding, and a braced list is evaluated left to
    // right, so the first bad field in this order is the one reported.
    ButtonBinding& button = b.buttons[name] = {
        r.names("keys", isKeyName, "key"), r.mouseButtons(), r.names("gamepad", isGamepadButtonName, "gamepad button"),
        r.names("gamepadAxes", isGamepadAxisName, "gamepad axis"), r.names("lockedKeys", isKeyName, "key")};
    // Both lists are folded by now, so a locked "Escape" matches "escape" among the keys.
    for (const std::string& key : button.lockedKeys)
      if (std::find(button.keys.begin(), button.keys.end(), key) == button.keys.end())
        r.fail("locks key \"" + key + "\", which is not among its keys");
  }
  for (const auto& [name, node] : section(root, "axes", fileName).items()) {
    BindingReader r(fileName, "axis \"" + name + "\"", node,
                    {"positive", "negative", "gamepadAxis", "invertGamepad", "positiveGamepad", "negativeGamepad"});
    b.axes[name] = {r.names("positive", isKeyName, "key"),
                    r.names("negative", isKeyName, "key"),
                    r.axisName(),
                    r.flag("invertGamepad"),
                    r.names("positiveGamepad", isGamepadControlName, "gamepad button"),
                    r.names("negativeGamepad", isGamepadControlName, "gamepad button")};
  }
  return b;
}

InputBindings InputBindings::load(const std::filesystem::path& file) {
  std::error_code ec;
  // A file replaces the defaults as a whole: a button it leaves out is unbound, not taken from
  // defaults(). When the file is not found the defaults apply; one that is found but cannot be
  // read is an error.
  if (!std::filesystem::exists(file, ec)) return defaults();
  auto text = readWholeFile(file);
  if (!text) throw ContentError(file.string(), "cannot be opened");
  return parse(*text, file.string());
}

}  // namespace eng
