/*
 * Turns a JSON document into a validated animation state machine, or throws ContentError at the
 * first problem found. Small field readers check the type of a single value, node readers build
 * one parameter, state, event, condition or transition from them, and fromJson drives the whole
 * pass. Names in the document become vector indexes here, so order matters: parameters are stored
 * before the states that may refer to them, and states before the transitions that connect them.
 * The node readers for states, conditions and transitions therefore take the partly built
 * controller and look names up in it.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/core/content_error.h"
#include "engine/core/json_file.h"

namespace eng {
namespace {

using nlohmann::json;

// Where in the document we are, so every error names the file and the spot.
struct Context {
  // Held by reference, so the file name must outlive every Context made from it.
  const std::string& file;
  std::string where;

  // Never returns, which lets parameterType and conditionMode end in a call to it without a return
  // value.
  [[noreturn]] void fail(const std::string& what) const {
    throw ContentError(file, where.empty() ? what : where + ": " + what);
  }
};

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Stream formatting keeps six significant digits, so a float 0.1 widened to double prints as 0.1,
// and 2 prints as 2 rather than 2.000000.
std::string number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

void requireObject(const json& node, const Context& at) {
  if (!node.is_object()) at.fail("expected an object");
}

// Rejects keys outside the allowed list, so each new field a reader supports must be added to its
// list as well.
void checkObject(const json& node, const Context& at, std::initializer_list<std::string_view> allowed) {
  requireObject(node, at);
  if (auto key = unknownKey(node, allowed)) at.fail("unknown key " + inQuotes(*key));
}

const json* find(const json& node, const char* key) {
  auto it = node.find(key);
  return it == node.end() ? nullptr : &*it;
}

// A required field: absent, of another type and empty are all errors, so callers can use the
// result as a name without checking it.
std::string stringField(const json& node, const char* key, const Context& at) {
  const json* value = find(node, key);
  if (!value) at.fail(std::string("missing ") + inQuotes(key));
  if (!value->is_string() || value->get_ref<const std::string&>().empty())
    at.fail(inQuotes(key) + " must be a non-empty string");
  return value->get<std::string>();
}

// The fallback covers an absent key only; a present value of the wrong type is an error. Whole
// numbers are accepted too, so "fps": 12 and "fps": 12.0 read alike.
double numberField(const json& node, const char* key, double fallback, const Context& at) {
  const json* value = find(node, key);
  if (!value) return fallback;
  if (!value->is_number()) at.fail(inQuotes(key) + " must be a number");
  return value->get<double>();
}

bool boolField(const json& node, const char* key, bool fallback, const Context& at) {
  const json* value = find(node, key);
  if (!value) return fallback;
  if (!value->is_boolean()) at.fail(inQuotes(key) + " must be true or false");
  return value->get<bool>();
}

// An optional list; absent reads as empty.
const json& arrayField(const json& node, const char* key, const Context& at) {
  // Static because a reference to it is returned and has to stay valid after the call.
  static const json empty = json::array();
  const json* value = find(node, key);
  if (!value) return empty;
  if (!value->is_array()) at.fail(inQuotes(key) + " must be a list");
  return *value;
}

ParameterType parameterType(const std::string& name, const Context& at) {
  if (name == "trigger") return ParameterType::Trigger;
  if (name == "bool") return ParameterType::Bool;
  if (name == "int") return ParameterType::Int;
  if (name == "float") return ParameterType::Float;
  at.fail("unknown parameter type " + inQuotes(name) + " (trigger, bool, int or float)");
}

// Every type shares one double: true becomes 1, false or an absent default becomes 0. The checks
// follow how the JSON was written, so an int parameter accepts 3 but rejects 3.0.
double defaultValue(const json* value, ParameterType type, const Context& at) {
  if (!value) return 0;
  switch (type) {
    case ParameterType::Trigger:
    case ParameterType::Bool:
      if (!value->is_boolean()) at.fail("\"default\" must be true or false");
      return value->get<bool>() ? 1 : 0;
    case ParameterType::Int:
      if (!value->is_number_integer()) at.fail("\"default\" must be an integer");
      return value->get<double>();
    case ParameterType::Float:
      if (!value->is_number()) at.fail("\"default\" must be a number");
      return value->get<double>();
  }
  return 0;
}

ConditionMode conditionMode(const std::string& name, const Context& at) {
  if (name == "if") return ConditionMode::If;
  if (name == "ifNot") return ConditionMode::IfNot;
  if (name == "greater") return ConditionMode::Greater;
  if (name == "less") return ConditionMode::Less;
  if (name == "equals") return ConditionMode::Equals;
  if (name == "notEqual") return ConditionMode::NotEqual;
  at.fail("unknown condition mode " + inQuotes(name) + " (if, ifNot, greater, less, equals, notEqual)");
}

// Equality is limited to ints, so a float parameter can only be compared with greater or less.
bool modeFits(ConditionMode mode, ParameterType type) {
  switch (mode) {
    case ConditionMode::If:
    case ConditionMode::IfNot: return type == ParameterType::Trigger || type == ParameterType::Bool;
    case ConditionMode::Greater:
    case ConditionMode::Less: return type == ParameterType::Int || type == ParameterType::Float;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual: return type == ParameterType::Int;
  }
  return false;
}

const char* typeName(ParameterType type) {
  switch (type) {
    case ParameterType::Trigger: return "trigger";
    case ParameterType::Bool: return "bool";
    case ParameterType::Int: return "int";
    case ParameterType::Float: return "float";
  }
  return "?";
}

// Takes its Context by value so that it can replace the positional label with the parameter's name
// without touching the caller's copy.
AnimatorParameter readParameter(const json& node, Context at) {
  requireObject(node, at);
  AnimatorParameter p;
  p.name = stringField(node, "name", at);
  at.where = "parameter " + inQuotes(p.name);
  // Runs after the name is read, so a stray key is reported against the named parameter and not
  // just its position.
  checkObject(node, at, {"name", "type", "default"});
  p.type = parameterType(stringField(node, "type", at), at);
  p.defaultValue = defaultValue(find(node, "default"), p.type, at);
  return p;
}

// The state must already have its final length, because the event time is checked against it.
AnimationEvent readEvent(const json& node, const AnimatorState& state, const Context& at) {
  checkObject(node, at, {"time", "operation", "argument"});
  AnimationEvent e;
  // Checked separately because numberField would quietly turn a missing time into 0.
  if (!find(node, "time")) at.fail("missing \"time\"");
  e.time = float(numberField(node, "time", 0, at));
  // Both ends are allowed, so a state of length 0 accepts only time 0. Both values are floats, so
  // an event at 0.7 fits a state of length 0.7; as a double, 0.7 would exceed its rounded float.
  // The negated form also rejects NaN.
  if (!(e.time >= 0 && e.time <= state.length))
    at.fail("time " + number(e.time) + " s is outside the state (0.." + number(state.length) + " s)");
  e.operation = stringField(node, "operation", at);
  if (const json* arg = find(node, "argument")) {
    if (!arg->is_string()) at.fail("\"argument\" must be a string");
    e.argument = arg->get<std::string>();
  }
  return e;
}

AnimatorState readState(const json& node, Context at, const AnimatorController& c) {
  requireObject(node, at);
  AnimatorState s;
  s.name = stringField(node, "name", at);
  at.where = "state " + inQuotes(s.name);
  checkObject(node, at, {"name", "clip", "sprite", "fps", "loop", "length", "speed", "speedParameter", "events"});
  // readTransition treats this name as the any-state source, so a state called that could never be
  // named as a source.
  if (s.name == "Any") at.fail("\"Any\" is reserved for any-state transitions");
  if (find(node, "clip") && find(node, "sprite")) at.fail("give either \"clip\" or \"sprite\", not both");
  for (const json& frame : arrayField(node, "clip", at)) {
    if (!frame.is_string() || frame.get_ref<const std::string&>().empty())
      at.fail("\"clip\" must list sprite frame names");
    s.frames.push_back(frame.get<std::string>());
  }
  if (find(node, "sprite")) s.frames.push_back(stringField(node, "sprite", at));
  s.fps = float(numberField(node, "fps", s.fps, at));
  // Must come before the default length below, which divides by fps.
  if (!(s.fps > 0)) at.fail("\"fps\" must be positive, got " + number(s.fps));
  s.loop = boolField(node, "loop", false, at);
  // Without an explicit length, two frames at 12 fps last about 0.167 s, a single sprite counts as
  // one frame (about 0.083 s), and no frames give 0.
  s.length = float(numberField(node, "length", double(s.frames.size()) / s.fps, at));
  if (!(s.length >= 0)) at.fail("\"length\" must not be negative, got " + number(s.length));
  if (s.loop && s.length == 0) at.fail("a looping state needs a positive length");
  s.speed = float(numberField(node, "speed", 1, at));
  if (!(s.speed >= 0)) at.fail("\"speed\" must not be negative, got " + number(s.speed));
  if (find(node, "speedParameter")) {
    std::string name = stringField(node, "speedParameter", at);
    // Resolves only against parameters already stored in the controller.
    s.speedParameter = c.parameterIndex(name);
    if (s.speedParameter < 0) at.fail("unknown speed parameter " + inQuotes(name));
    if (c.parameters[s.speedParameter].type != ParameterType::Float)
      at.fail("speed parameter " + inQuotes(name) + " must be a float");
  }
  for (const json& eventNode : arrayField(node, "events", at))
    s.events.push_back(readEvent(eventNode, s, {at.file, at.where + ", event " + std::to_string(s.events.size())}));
  // Stable, so events that share a time keep their file order.
  std::stable_sort(s.events.begin(), s.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return s;
}

TransitionCondition readCondition(const json& node, const Context& at, const AnimatorController& c) {
  checkObject(node, at, {"parameter", "mode", "threshold"});
  TransitionCondition cond;
  std::string name = stringField(node, "parameter", at);
  cond.parameter = c.parameterIndex(name);
  if (cond.parameter < 0) at.fail("unknown parameter " + inQuotes(name));
  std::string modeName = stringField(node, "mode", at);
  cond.mode = conditionMode(modeName, at);
  ParameterType type = c.parameters[cond.parameter].type;
  if (!modeFits(cond.mode, type))
    at.fail("mode " + inQuotes(modeName) + " does not fit " + typeName(type) + " parameter " + inQuotes(name));
  const json* threshold = find(node, "threshold");
  // If and IfNot test the parameter alone; the other modes compare it with a number. A threshold
  // that is missing or superfluous is an error either way.
  bool needsThreshold = cond.mode != ConditionMode::If && cond.mode != ConditionMode::IfNot;
  if (needsThreshold && !threshold) at.fail("mode " + inQuotes(modeName) + " needs a \"threshold\"");
  if (!needsThreshold && threshold) at.fail("mode " + inQuotes(modeName) + " takes no \"threshold\"");
  if (threshold) {
    // An int parameter rejects 1.0 as well as 1.5, since the number must be written as an integer.
    if (type == ParameterType::Int && !threshold->is_number_integer()) at.fail("\"threshold\" must be an integer");
    if (!threshold->is_number()) at.fail("\"threshold\" must be a number");
    cond.threshold = threshold->get<double>();
  }
  return cond;
}

// Returns the source state index (-1 for "Any") alongside the transition.
std::pair<int, AnimatorTransition> readTransition(const json& node, Context at, const AnimatorController& c) {
  requireObject(node, at);
  std::string from = stringField(node, "from", at);
  std::string to = stringField(node, "to", at);
  // Transitions have no name, so the index stays and the end points are added, as in: transition 1
  // (Blink -> Idle).
  at.where += " (" + from + " -> " + to + ")";
  checkObject(node, at, {"from", "to", "conditions", "hasExitTime", "exitTime", "canTransitionToSelf"});
  // stateIndex also gives -1 for an unknown name, so the next check has to look at the name again
  // to tell the two apart.
  int fromIndex = from == "Any" ? -1 : c.stateIndex(from);
  if (from != "Any" && fromIndex < 0) at.fail("unknown state " + inQuotes(from));
  AnimatorTransition t;
  t.to = c.stateIndex(to);
  if (t.to < 0) at.fail("unknown state " + inQuotes(to));
  // Giving an exitTime is enough to switch the exit time on; hasExitTime alone switches it on with
  // the default of 1.
  t.hasExitTime = boolField(node, "hasExitTime", find(node, "exitTime") != nullptr, at);
  if (!t.hasExitTime && find(node, "exitTime")) at.fail("\"exitTime\" given but \"hasExitTime\" is false");
  t.exitTime = float(numberField(node, "exitTime", 1, at));
  if (!(t.exitTime >= 0)) at.fail("\"exitTime\" must not be negative, got " + number(t.exitTime));
  // A non-looping state stops at its end, so a later exit time could never come.
  if (t.hasExitTime && fromIndex >= 0 && !c.states[fromIndex].loop && t.exitTime > 1)
    at.fail("exit time " + number(t.exitTime) + " is past the end of non-looping state " + inQuotes(from));
  t.canTransitionToSelf = boolField(node, "canTransitionToSelf", false, at);
  for (const json& condNode : arrayField(node, "conditions", at))
    t.conditions.push_back(
        readCondition(condNode, {at.file, at.where + ", condition " + std::to_string(t.conditions.size())}, c));
  // An exit time on its own is enough, and so is a single condition.
  if (t.conditions.empty() && !t.hasExitTime)
    at.fail("has neither conditions nor an exit time, so it would always fire");
  return {fromIndex, std::move(t)};
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::load(const std::filesystem::path& path) {
  return fromJson(readJsonFile(path), path.string());
}

// The controller stays mutable only inside this function and is handed out as const. If anything
// throws, the partial result is dropped with its shared_ptr.
std::shared_ptr<const AnimatorController> AnimatorController::fromJson(const json& doc, const std::string& sourceName) {
  auto c = std::make_shared<AnimatorController>();
  c->sourceName = sourceName;
  const Context top{sourceName, ""};
  checkObject(doc, top, {"parameters", "states", "transitions", "defaultState"});

  for (const json& node : arrayField(doc, "parameters", top)) {
    AnimatorParameter p = readParameter(node, {sourceName, "parameter " + std::to_string(c->parameters.size())});
    // The size before the push is the index the parameter will get. emplace copies the name, so
    // moving p afterwards leaves the key intact, and it reports false for a duplicate.
    if (!c->parameterIndex_.emplace(p.name, int(c->parameters.size())).second)
      top.fail("parameter " + inQuotes(p.name) + " declared twice");
    c->parameters.push_back(std::move(p));
  }

  const json& states = arrayField(doc, "states", top);
  if (states.empty()) top.fail("no states");
  for (const json& node : states) {
    AnimatorState s = readState(node, {sourceName, "state " + std::to_string(c->states.size())}, *c);
    if (!c->stateIndex_.emplace(s.name, int(c->states.size())).second)
      top.fail("state " + inQuotes(s.name) + " declared twice");
    c->states.push_back(std::move(s));
  }
  // Gives every state a list, even an empty one, so the loop below can index by source state.
  c->transitions.resize(c->states.size());

  std::string defaultName = stringField(doc, "defaultState", top);
  c->defaultState = c->stateIndex(defaultName);
  if (c->defaultState < 0) top.fail("unknown default state " + inQuotes(defaultName));

  const json& transitions = arrayField(doc, "transitions", top);
  // Counts document positions itself, because transitions are spread over several lists whose
  // sizes would not give the right number for messages.
  for (std::size_t i = 0; i < transitions.size(); ++i) {
    auto [from, t] = readTransition(transitions[i], {sourceName, "transition " + std::to_string(i)}, *c);
    (from < 0 ? c->anyTransitions : c->transitions[from]).push_back(std::move(t));
  }
  return c;
}

// The map's transparent comparison lets a string_view be looked up without building a std::string.
int AnimatorController::parameterIndex(std::string_view name) const {
  auto it = parameterIndex_.find(name);
  return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorController::stateIndex(std::string_view name) const {
  auto it = stateIndex_.find(name);
  return it == stateIndex_.end() ? -1 : it->second;
}

}  // namespace eng
