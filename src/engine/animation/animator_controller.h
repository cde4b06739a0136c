#pragma once
// The shared, read-only definition of a sprite animation state machine, loaded
// from an `.anim.json` file. Many Animators (one per animated entity) share one
// controller. Example:
//
//   {
//     "parameters": [
//       {"name": "Hit", "type": "trigger"},
//       {"name": "HP", "type": "int", "default": 3},
//       {"name": "Blinking", "type": "bool"},
//       {"name": "BlinkSpeed", "type": "float", "default": 1.0}
//     ],
//     "defaultState": "Idle",
//     "states": [
//       {"name": "Idle", "sprite": "body_idle"},
//       {"name": "Blink", "clip": ["body_hit_0", "body_hit_1"], "fps": 12, "loop": true,
//        "speedParameter": "BlinkSpeed",
//        "events": [{"time": 0, "operation": "PlayerBodyScript.setBlownUpSprite", "argument": "1"}]},
//       {"name": "Gone", "length": 0.5}
//     ],
//     "transitions": [
//       {"from": "Any", "to": "Blink", "conditions": [{"parameter": "Hit", "mode": "if"}]},
//       {"from": "Blink", "to": "Idle", "exitTime": 1.0,
//        "conditions": [{"parameter": "HP", "mode": "greater", "threshold": 0}]},
//       {"from": "Blink", "to": "Gone", "conditions": [{"parameter": "HP", "mode": "less", "threshold": 1}]}
//     ]
//   }
//
// Parameters: "type" is trigger, bool, int or float; "default" is optional (false / 0).
// States: "clip" (sprite frame names) or a single "sprite", or neither; "fps" (default 12,
// must be positive); "loop" (default false); "length" in seconds (default frames / fps, so 0
// for a frameless state); "speed" (default 1); "speedParameter" names a float parameter that
// multiplies the speed; "events" fire at "time" seconds into the state (0..length).
// Transitions: "from" is a state or "Any"; every condition must hold. Modes: "if" / "ifNot"
// (trigger or bool), "greater" / "less" (int or float), "equals" / "notEqual" (int), each
// but if/ifNot with a "threshold". "exitTime" (normalised time of the source state, 1 = end
// of the clip; "hasExitTime" may be given too, the exit time then defaults to 1) holds the
// transition back until that point: for a looping state with an exit time below 1 it is
// checked once per loop at that point, otherwise it may be taken any time from that point on.
// Any-state transitions skip the current state unless "canTransitionToSelf" is true.
// Unknown keys are errors, so a typo in a file does not pass silently.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

enum class ParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Trigger;
  /// Initial value: 0 / 1 for triggers and bools.
  double defaultValue = 0;
};

struct AnimationEvent {
  /// Seconds into the state (at speed 1).
  float time = 0;
  /// Component operation to call, e.g. "wakeUp" or "PlayerBodyScript.setBlownUpSprite".
  std::string operation;
  /// Text argument for the operation; empty when it takes none.
  std::string argument;
};

struct AnimatorState {
  std::string name;
  /// Sprite frame names in play order; empty when the state shows no sprite.
  std::vector<std::string> frames;
  /// Frames per second.
  float fps = 12;
  bool loop = false;
  /// Seconds of one pass through the state at speed 1.
  float length = 0;
  /// Playback speed multiplier.
  float speed = 1;
  /// Index of the float parameter that multiplies the speed, or -1.
  int speedParameter = -1;
  /// Sorted by time.
  std::vector<AnimationEvent> events;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct TransitionCondition {
  /// Index into the controller's parameters.
  int parameter = -1;
  ConditionMode mode = ConditionMode::If;
  double threshold = 0;
};

struct AnimatorTransition {
  /// Target state index.
  int to = -1;
  /// All must hold.
  std::vector<TransitionCondition> conditions;
  bool hasExitTime = false;
  /// Normalised time of the source state (1 = end of one pass).
  float exitTime = 1;
  /// Only matters for Any-state transitions; explicit self transitions always may.
  bool canTransitionToSelf = false;
};

class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  /// Transitions out of each state, parallel to `states`, in file order.
  std::vector<std::vector<AnimatorTransition>> transitions;
  /// Transitions from "Any" state, checked before the current state's own.
  std::vector<AnimatorTransition> anyTransitions;
  int defaultState = 0;
  /// File name (or other label) the controller came from, for messages.
  std::string sourceName;

  /// Reads and validates a file; throws ContentError naming the file and the problem.
  static std::shared_ptr<const AnimatorController> load(const std::filesystem::path& path);
  /// Validates a parsed document; `sourceName` labels errors.
  static std::shared_ptr<const AnimatorController> fromJson(const nlohmann::json& doc, const std::string& sourceName);

  /// -1 when there is no such parameter / state.
  int parameterIndex(std::string_view name) const;
  int stateIndex(std::string_view name) const;

 private:
  std::map<std::string, int, std::less<>> parameterIndex_;
  std::map<std::string, int, std::less<>> stateIndex_;
};

}  // namespace eng
