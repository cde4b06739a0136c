/*
 * Lays a sparse map from slots to control names over a set of default bindings. parse fills the
 * map from JSON and checks each name, rebind edits it one control at a time, apply builds the
 * merged bindings and toJson writes the map out. The defaults are passed in and not stored, so a
 * slot absent from the map follows whatever defaults the caller supplies. apply returns a separate
 * copy, so it has to be called again after the map changes.
 */
#include "engine/input/binding_overrides.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"
#include "engine/input/device_names.h"

namespace eng {

namespace {

using nlohmann::json;

constexpr const char* kKeyboard = "keyboard";
constexpr const char* kGamepad = "gamepad";

const char* deviceName(BindingDevice device) { return device == BindingDevice::Keyboard ? kKeyboard : kGamepad; }

bool contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

std::vector<std::string> without(std::vector<std::string> list, const std::vector<std::string>& dropped) {
  std::erase_if(list, [&](const std::string& n) { return contains(dropped, n); });
  return list;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// What a slot holds in the defaults, without locked keys.
std::vector<std::string> defaultControls(const InputBindings& defaults, const BindingSlot& slot) {
  const bool keyboard = slot.device == BindingDevice::Keyboard;
  if (slot.direction == 0) {
    const ButtonBinding* b = defaults.findButton(slot.name);
    if (!b) return {};
    // On a gamepad, buttons and axes become one list, buttons first; apply splits such a list
    // again.
    return keyboard ? without(b->keys, b->lockedKeys) : joined(b->gamepadButtons, b->gamepadAxes);
  }
  const AxisBinding* a = defaults.findAxis(slot.name);
  if (!a) return {};
  if (keyboard) return slot.direction > 0 ? a->positiveKeys : a->negativeKeys;
  return slot.direction > 0 ? a->positiveGamepad : a->negativeGamepad;
}

bool validControl(BindingDevice device, const std::string& name) {
  return device == BindingDevice::Keyboard ? isKeyName(name) : isGamepadControlName(name);
}

// The button other than `slot`'s that keeps `key` locked, if any.
const std::string* lockedElsewhere(const InputBindings& defaults, const BindingSlot& slot, const std::string& key) {
  // Only keyboard keys can be locked, so a gamepad slot never meets a refusal.
  if (slot.device != BindingDevice::Keyboard) return nullptr;
  // The direction test matters when an axis shares a button's name: an axis slot is never the
  // lock's owner, so it is refused every locked key.
  for (const auto& [name, b] : defaults.buttons)
    if (contains(b.lockedKeys, key) && !(slot.direction == 0 && slot.name == name)) return &name;
  return nullptr;
}

}  // namespace

std::string BindingSlot::key() const { return direction == 0 ? name : name + (direction > 0 ? "+" : "-"); }

std::optional<BindingSlot> BindingSlot::find(const InputBindings& defaults, std::string_view key,
                                             BindingDevice device) {
  // Button names are tried whole first, so a button whose own name ends in "+" or "-" is found
  // before the last character is read as a direction.
  if (defaults.findButton(key)) return BindingSlot{std::string(key), 0, device};
  // The length test rejects a bare "+" or "-", which would leave an empty axis name.
  if (key.size() < 2 || (key.back() != '+' && key.back() != '-')) return std::nullopt;
  std::string_view axis = key.substr(0, key.size() - 1);
  if (!defaults.findAxis(axis)) return std::nullopt;
  return BindingSlot{std::string(axis), key.back() == '+' ? 1 : -1, device};
}

std::vector<std::string> BindingOverrides::controls(const InputBindings& defaults, const BindingSlot& slot) const {
  auto it = slots.find(slot);
  // An override replaces the default list as a whole; the two are not merged.
  return it != slots.end() ? it->second : defaultControls(defaults, slot);
}

std::vector<BindingSlot> BindingOverrides::allSlots(const InputBindings& defaults, BindingDevice device) {
  std::vector<BindingSlot> out;
  for (const auto& [name, b] : defaults.buttons) out.push_back({name, 0, device});
  for (const auto& [name, a] : defaults.axes) {
    out.push_back({name, 1, device});
    out.push_back({name, -1, device});
  }
  return out;
}

InputBindings BindingOverrides::apply(const InputBindings& defaults) const {
  InputBindings out = defaults;
  for (const auto& [slot, names] : slots) {
    const bool keyboard = slot.device == BindingDevice::Keyboard;
    if (slot.direction == 0) {
      auto it = out.buttons.find(slot.name);
      // An override for a button these defaults lack is skipped, and creates no new entry.
      if (it == out.buttons.end()) continue;
      ButtonBinding& b = it->second;
      if (keyboard) {
        // Locked keys go first and are removed from the override, so none appears twice: locked
        // {escape} with names {p, escape} gives {escape, p}.
        b.keys = joined(b.lockedKeys, without(names, b.lockedKeys));
      } else {
        b.gamepadButtons.clear();
        b.gamepadAxes.clear();
        // Both lists were cleared because one override covers them together. Of {a, lefttrigger},
        // "a" lands in the buttons and "lefttrigger" in the axes.
        for (const std::string& n : names) (isTriggerName(n) ? b.gamepadAxes : b.gamepadButtons).push_back(n);
      }
      continue;
    }
    auto it = out.axes.find(slot.name);
    if (it == out.axes.end()) continue;
    AxisBinding& a = it->second;
    if (keyboard) (slot.direction > 0 ? a.positiveKeys : a.negativeKeys) = names;
    else (slot.direction > 0 ? a.positiveGamepad : a.negativeGamepad) = names;
  }
  return out;
}

RebindResult BindingOverrides::rebind(const InputBindings& defaults, const BindingSlot& slot,
                                      const std::string& control) {
  RebindResult result;
  // Checked before anything is written, so a refused rebind leaves the map as it was.
  if (const std::string* owner = lockedElsewhere(defaults, slot, control)) {
    result.lockedBy = *owner;
    return result;
  }
  // A locked key of the slot's own button is bound already, and stays so.
  if (slot.direction == 0 && slot.device == BindingDevice::Keyboard)
    if (const ButtonBinding* b = defaults.findButton(slot.name); b && contains(b->lockedKeys, control)) return result;

  auto store = [&](const BindingSlot& s, std::vector<std::string> names) {
    // A list equal to the default, order included, is not kept as an override. With default {r},
    // rebinding to t adds an entry and rebinding back to r erases it.
    if (names == defaultControls(defaults, s)) slots.erase(s);
    else slots[s] = std::move(names);
  };
  // Copied before the final store overwrites the slot, since a slot emptied below inherits these
  // controls.
  const std::vector<std::string> old = controls(defaults, slot);
  for (const BindingSlot& other : allSlots(defaults, slot.device)) {
    if (other == slot) continue;
    // Looks through controls, so a slot that holds the control only by default loses it too and
    // gets an override with what remains.
    std::vector<std::string> held = controls(defaults, other);
    if (!contains(held, control)) continue;
    std::erase(held, control);
    // Nothing must be left without a control: the two swap.
    if (held.empty()) held = without(old, {control});
    store(other, std::move(held));
    // The loop goes on after the first match: later holders give the control up as well, but only
    // the first is reported.
    if (!result.tookFrom) result.tookFrom = other;
  }
  store(slot, {control});
  return result;
}

std::string BindingOverrides::toJson() const {
  // Starting from an object makes an empty map dump as {} rather than null, which parse would
  // reject as not an object.
  json root = json::object();
  for (const auto& [slot, names] : slots) root[deviceName(slot.device)][slot.key()] = names;
  return root.dump();
}

BindingOverrides BindingOverrides::parse(std::string_view text, const InputBindings& defaults,
                                         std::vector<std::string>& problems) {
  BindingOverrides out;
  if (text.empty()) return out;
  json root;
  // The depth is checked on the raw text, before a tree is built from it.
  if (!jsonNestingWithin(text)) {
    problems.emplace_back("nested too deeply");
    return out;
  }
  try {
    root = json::parse(text);
  } catch (const json::exception&) {
    problems.emplace_back("not valid JSON");
    return out;
  }
  if (!root.is_object()) {
    problems.emplace_back("not a JSON object");
    return out;
  }
  for (const auto& [field, node] : root.items()) {
    const bool keyboard = field == kKeyboard;
    if (!keyboard && field != kGamepad) {
      problems.push_back("unknown device \"" + field + "\"");
      continue;
    }
    if (!node.is_object()) {
      problems.push_back(field + " must be an object");
      continue;
    }
    const BindingDevice device = keyboard ? BindingDevice::Keyboard : BindingDevice::Gamepad;
    for (const auto& [key, list] : node.items()) {
      const std::string where = field + " \"" + key + "\"";
      std::optional<BindingSlot> slot = BindingSlot::find(defaults, key, device);
      if (!slot) {
        problems.push_back(where + ": no such button or axis direction");
        continue;
      }
      // An empty list is refused too, since storing it would leave the slot with no control
      // instead of its default.
      if (!list.is_array() || list.empty()) {
        problems.push_back(where + ": must be a list of names");
        continue;
      }
      std::vector<std::string> names;
      std::string problem;
      for (const json& item : list) {
        if (!item.is_string()) {
          problem = "must hold names";
          break;
        }
        // Folded before the checks and the storing, because later comparisons are exact: "T" and
        // "t" must become the same name. The message below quotes the spelling as written.
        std::string name = foldName(item.get_ref<const std::string&>());
        if (!validControl(device, name)) {
          problem = std::string("\"") + item.get<std::string>() + "\" is no " + (keyboard ? "key" : "gamepad button");
          break;
        }
        // A button's own locked key passes here; apply later drops the repeat.
        if (const std::string* owner = lockedElsewhere(defaults, *slot, name)) {
          problem = "\"" + name + "\" always stays on " + *owner;
          break;
        }
        names.push_back(std::move(name));
      }
      // One bad name discards the slot's whole list, including good names read before it, and the
      // other slots are still read.
      if (!problem.empty()) {
        problems.push_back(where + ": " + problem);
        continue;
      }
      out.slots[*slot] = std::move(names);
    }
  }
  return out;
}

}  // namespace eng
