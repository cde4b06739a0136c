// The engine's console commands: time, input, inspection and quitting.
// Game code adds its own (map, menu) through Console::add.
#include <cmath>

#include "engine/components/camera.h"
#include "engine/console/console.h"
#include "engine/core/run_mode.h"
#include "engine/core/time_service.h"
#include "engine/core/world_limits.h"
#include "engine/input/device_names.h"
#include "engine/input/input_service.h"
#include "engine/render/renderer_service.h"
#include "engine/scene/component_class.h"
#include "engine/scene/world_service.h"

namespace eng {

namespace {

using nlohmann::json;

// Longer waits are typing mistakes; headless, they would overflow the frame count.
constexpr float kMaxWaitSeconds = 86400;

// Where a path leads. A null component means the path had a single dot, so the member belongs to
// the entity itself; get, set and call branch on that.
struct Target {
  Entity* entity = nullptr;
  Component* component = nullptr;
  std::string member;  // field or operation name, or position/rotation/active
};

// Console names for entity fields: entity names, or null for none.
class ConsoleRefCodec : public RefCodec {
 public:
  // Uses the same selectors as the commands, so a reference field can be set with a name,
  // "tag:..." or "with:...". An unknown entity throws rather than decoding to an empty reference,
  // which would silently clear the field; Console::run reports the message.
  EntityRef decode(const json& value) const override {
    if (value.is_null() || value == "none") return {};
    std::string selector = value.get<std::string>();
    Entity* e = Console::findEntity(selector);
    if (!e) throw std::runtime_error("no entity \"" + selector + "\"");
    return EntityRef(e);
  }
};

// Splits at the first two dots: "Player.PlayerScript.setPaused" gives the entity Player, the
// component PlayerScript and the member setPaused, while "Player.position" leaves the component
// null. The entity and component are checked here and throw when absent; the member is not,
// because its meaning depends on the command.
Target resolve(const std::string& path) {
  auto dot = path.find('.');
  if (dot == std::string::npos) throw std::runtime_error("\"" + path + "\" is not ENTITY.COMPONENT.FIELD");
  Target t;
  std::string selector = path.substr(0, dot);
  t.entity = Console::findEntity(selector);
  if (!t.entity) throw std::runtime_error("no entity \"" + selector + "\"");
  std::string rest = path.substr(dot + 1);
  auto dot2 = rest.find('.');
  if (dot2 == std::string::npos) {
    t.member = rest;
    return t;
  }
  std::string cls = rest.substr(0, dot2);
  t.component = t.entity->getByClass(cls);
  if (!t.component) throw std::runtime_error(selector + " has no component " + cls);
  t.member = rest.substr(dot2 + 1);
  return t;
}

Vec2 parseVec2(const std::string& x, const std::string& y) {
  return {fieldjson::parseText(x, FieldType::Float).template get<float>(),
          fieldjson::parseText(y, FieldType::Float).template get<float>()};
}

// A matching count gives a default result, whose ok is true; callers return the result only when
// ok is false and otherwise drop it.
CommandResult needArgs(const std::vector<std::string>& args, std::size_t n, const char* usage) {
  if (args.size() != n) return CommandResult::fail(std::string("usage: ") + usage);
  return {};
}

}  // namespace

// Called from the constructor, so these names exist before any caller can add more; a later add()
// under the same name replaces the entry. Handlers report misuse with CommandResult::fail or by
// throwing, and run() treats both as errors.
void Console::registerBuiltins() {
  // Captures this, so the handler reads the Console it was registered in, which must therefore
  // stay where it is. The map is read when help runs: commands added later are listed too, sorted
  // by name.
  add("help", "help — list the commands", [this](auto&, auto&) {
    std::string out;
    for (auto& [name, cmd] : commands_) out += (out.empty() ? "" : "\n") + cmd.usage;
    return CommandResult::print(out);
  });
  add("echo", "echo TEXT", [](const auto& args, auto&) {
    // The words as the console read them, so quotes group and do not print.
    std::string text;
    for (const std::string& a : args) text += (text.empty() ? "" : " ") + a;
    return CommandResult::print(text);
  });
  add("frames", "frames N — advance N frames", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 1, "frames N"); !r.ok) return r;
    int n = fieldjson::parseText(args[0], FieldType::Int).template get<int>();
    // Zero is allowed; since runQueued() stops only for a count above zero, "frames 0" lets the
    // queue carry on.
    if (n < 0) return CommandResult::fail("frames: N must not be negative");
    CommandResult r;
    r.framesToAdvance = n;
    return r;
  });
  add("wait", "wait S — advance S seconds of frames", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 1, "wait S"); !r.ok) return r;
    float s = fieldjson::parseText(args[0], FieldType::Float).template get<float>();
    // The range test is negated as a whole so that NaN, which fails every comparison, is refused
    // too. Both ends are accepted.
    if (!(s >= 0 && s <= kMaxWaitSeconds))
      return CommandResult::fail("wait: S must be from 0 to " + std::to_string(static_cast<int>(kMaxWaitSeconds)) +
                                 " seconds");
    CommandResult r;
    // Headless, seconds become a whole number of frames: with a frame time of 0.02, "wait 1" asks
    // for 50 frames, and "wait 0.005" is a quarter of a frame and rounds to none. In a window the
    // seconds are passed on unchanged.
    if (runMode().headless) r.framesToAdvance = static_cast<int>(std::lround(s / runMode().frameTime));
    else r.secondsToAdvance = s;
    return r;
  });
  add("key", "key NAME down|up", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 2, "key NAME down|up"); !r.ok) return r;
    if (args[1] != "down" && args[1] != "up") return CommandResult::fail("key: say down or up");
    // The name is checked up front because setKey's outcome is not looked at; button and axis
    // instead learn of an unknown name from the override call's return value.
    if (!isKeyName(args[0]))
      return CommandResult::fail("key: no key named \"" + args[0] + "\" (SDL names: w, Left, Space)");
    input().setKey(args[0], args[1] == "down");
    return CommandResult{};
  });
  add("button", "button NAME down|up", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 2, "button NAME down|up"); !r.ok) return r;
    if (args[1] != "down" && args[1] != "up") return CommandResult::fail("button: say down or up");
    if (!input().overrideButton(args[0], args[1] == "down"))
      return CommandResult::fail("button: no button named \"" + args[0] + "\"");
    return CommandResult{};
  });
  add("axis", "axis NAME VALUE", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 2, "axis NAME VALUE"); !r.ok) return r;
    float v = fieldjson::parseText(args[1], FieldType::Float).template get<float>();
    // The override is made even for zero, because its return value is what tells whether the axis
    // exists; only then can it be cleared.
    if (!input().overrideAxis(args[0], v)) return CommandResult::fail("axis: no axis named \"" + args[0] + "\"");
    // Centred hands the axis back to the keys and sticks, as letting go of a stick does.
    if (v == 0) input().clearAxisOverride(args[0]);
    return CommandResult{};
  });
  add("mouse", "mouse X Y — pointer at screen pixels", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 2, "mouse X Y"); !r.ok) return r;
    input().setMousePosition(parseVec2(args[0], args[1]));
    return CommandResult{};
  });
  add("aim", "aim X Y — pointer at a world point", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 2, "aim X Y"); !r.ok) return r;
    Camera* cam = Camera::main();
    if (!cam) return CommandResult::fail("aim: no camera in this scene");
    // The world point is converted with the camera as it stands now. If the camera moves
    // afterwards, the command has to be given again to aim at the same point.
    input().setMousePosition(cam->worldToScreen(parseVec2(args[0], args[1])));
    return CommandResult{};
  });
  add("joystick", "joystick move|shoot X Y — deflect an on-screen stick (-1..1)", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 3, "joystick move|shoot X Y"); !r.ok) return r;
    if (args[0] != "move" && args[0] != "shoot") return CommandResult::fail("joystick: say move or shoot");
    input().setTouchControlsForced(true);
    input().setLastUsed(InputKind::Touch);
    auto& stick = args[0] == "move" ? input().moveJoystick() : input().shootJoystick();
    Vec2 d = parseVec2(args[1], args[2]);
    // Only an exact (0, 0) lets go of the stick; one zero component still counts as a deflection,
    // so "joystick move 0 1" is held until another command changes it.
    if (d.x == 0 && d.y == 0) stick.release();
    else stick.setDeflection(d.x, d.y);
    return CommandResult{};
  });
  add("gamepad",
      "gamepad connect|disconnect, gamepad button NAME down|up, gamepad axis NAME VALUE, "
      "gamepad stick left|right X Y (y up), gamepad trigger left|right VALUE (0..1)",
      [](const auto& args, auto&) {
        Input& input = eng::input();
        const char* usage =
            "usage: gamepad connect|disconnect | button NAME down|up | axis NAME VALUE | "
            "stick left|right X Y | trigger left|right VALUE";
        if (args.empty()) return CommandResult::fail(usage);
        const std::string& what = args[0];
        auto number = [](const std::string& text) {
          return fieldjson::parseText(text, FieldType::Float).template get<float>();
        };
        // Handled before the automatic plug-in below; otherwise "gamepad disconnect" with no pad
        // would connect one first.
        if ((what == "connect" || what == "disconnect") && args.size() == 1) {
          input.setGamepadConnected(what == "connect");
          return CommandResult{};
        }
        // Any control of a pad that is not there plugs it in first.
        if (!input.gamepadConnected()) input.setGamepadConnected(true);
        if (what == "button" && args.size() == 3) {
          if (!isGamepadButtonName(args[1])) return CommandResult::fail("gamepad: no button \"" + args[1] + "\"");
          if (args[2] != "down" && args[2] != "up") return CommandResult::fail("gamepad: say down or up");
          input.setGamepadButton(args[1], args[2] == "down");
          return CommandResult{};
        }
        if (what == "axis" && args.size() == 3) {
          if (!isGamepadAxisName(args[1])) return CommandResult::fail("gamepad: no axis \"" + args[1] + "\"");
          input.setGamepadAxis(args[1], number(args[2]));
          return CommandResult{};
        }
        if (what == "stick" && args.size() == 4 && (args[1] == "left" || args[1] == "right")) {
          // Sticks read y down like SDL; the command takes y up like the game.
          input.setGamepadAxis(args[1] + "x", number(args[2]));
          // Axis names are built from the side: "gamepad stick left 0 1" sets leftx to 0 and lefty
          // to -1, which is up.
          input.setGamepadAxis(args[1] + "y", -number(args[3]));
          return CommandResult{};
        }
        if (what == "trigger" && args.size() == 3 && (args[1] == "left" || args[1] == "right")) {
          // Built the same way: "gamepad trigger left 1" sets the axis lefttrigger to 1.
          input.setGamepadAxis(args[1] + "trigger", number(args[2]));
          return CommandResult{};
        }
        return CommandResult::fail(usage);
      });
  add("get", "get PATH — ENTITY.COMPONENT.FIELD or ENTITY.position|rotation|active", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 1, "get PATH"); !r.ok) return r;
    Target t = resolve(args[0]);
    // Position, rotation and active belong to the entity and are not looked up as fields, so they
    // are matched by name here; everything else goes through the component's class.
    if (!t.component) {
      if (t.member == "position")
        return CommandResult::print(fieldjson::formatValue(fieldjson::toJson(t.entity->position())));
      if (t.member == "rotation") return CommandResult::print(fieldjson::formatValue(t.entity->rotation()));
      if (t.member == "active") return CommandResult::print(fieldjson::formatValue(t.entity->activeSelf()));
      return CommandResult::fail("get: entities have position, rotation and active, not \"" + t.member + "\"");
    }
    const FieldInfo* f = t.component->componentClass().findField(t.member);
    if (!f) return CommandResult::fail("get: " + t.component->className() + " has no field \"" + t.member + "\"");
    ConsoleRefCodec codec;
    return CommandResult::print(fieldjson::formatValue(f->read(*t.component, &codec)));
  });
  add("set", "set PATH VALUE", [](const auto& args, auto&) {
    if (args.size() < 2) return CommandResult::fail("usage: set PATH VALUE");
    Target t = resolve(args[0]);
    // The value is the rest of the words, so "(1, 2)" and quoted names both work.
    std::string value;
    // The console has already split the line, so the words are joined again with single spaces:
    // "(1," and "2)" become "(1, 2)". Quote marks are gone by now, but spaces that stood inside
    // them are kept.
    for (std::size_t i = 1; i < args.size(); ++i) value += (i > 1 ? " " : "") + args[i];
    if (!t.component) {
      if (t.member == "position") {
        Vec2 p;
        fieldjson::fromJson(fieldjson::parseText(value, FieldType::Vec2), p);
        // An empty string means no problem. The check comes before setPosition, so a refused value
        // leaves the entity where it was; rotation follows the same order.
        if (std::string problem = positionProblem(p); !problem.empty()) return CommandResult::fail("set: " + problem);
        t.entity->setPosition(p);
      } else if (t.member == "rotation") {
        const float degrees = fieldjson::parseText(value, FieldType::Float).template get<float>();
        if (std::string problem = rotationProblem(degrees); !problem.empty())
          return CommandResult::fail("set: " + problem);
        t.entity->setRotation(degrees);
      } else if (t.member == "active") {
        t.entity->setActive(fieldjson::parseText(value, FieldType::Bool).template get<bool>());
      } else {
        return CommandResult::fail("set: entities have position, rotation and active, not \"" + t.member + "\"");
      }
      return CommandResult{};
    }
    const FieldInfo* f = t.component->componentClass().findField(t.member);
    if (!f) return CommandResult::fail("set: " + t.component->className() + " has no field \"" + t.member + "\"");
    ConsoleRefCodec codec;
    // The field's own type decides how the text is parsed, and the codec turns an entity selector
    // into a reference for fields that hold one.
    f->write(*t.component, fieldjson::parseText(value, f->type), &codec);
    return CommandResult{};
  });
  add("call", "call ENTITY.COMPONENT.OPERATION [ARGS...]", [](const auto& args, auto&) {
    if (args.empty()) return CommandResult::fail("usage: call ENTITY.COMPONENT.OPERATION [ARGS...]");
    Target t = resolve(args[0]);
    if (!t.component) return CommandResult::fail("call: name a component, as in Player.PlayerScript.setPaused");
    const OperationInfo* op = t.component->componentClass().findOperation(t.member);
    if (!op) return CommandResult::fail("call: " + t.component->className() + " has no operation \"" + t.member + "\"");
    // The words after the path are handed over as text, one per argument, so an argument with
    // spaces needs quotes. A null result prints nothing.
    json result = op->invoke(*t.component, std::vector<std::string>(args.begin() + 1, args.end()));
    return result.is_null() ? CommandResult{} : CommandResult::print(fieldjson::formatValue(result));
  });
  add("count", "count tag:TAG — active entities with the tag", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 1, "count tag:TAG"); !r.ok) return r;
    // The prefix is required, then its four characters are cut off to leave the tag.
    if (!args[0].starts_with("tag:")) return CommandResult::fail("count: say tag:TAG");
    return CommandResult::print(std::to_string(eng::world().countWithTag(args[0].substr(4))));
  });
  add("timescale", "timescale — the global time scale",
      [](auto&, auto&) { return CommandResult::print(fieldjson::formatValue(time().timeScale())); });
  add("screenshot", "screenshot FILE.png — save the last frame", [](const auto& args, auto&) {
    if (auto r = needArgs(args, 1, "screenshot FILE.png"); !r.ok) return r;
    if (!renderer().saveScreenshot(args[0])) return CommandResult::fail("screenshot: could not write " + args[0]);
    return CommandResult{};
  });
  add("quit", "quit — quit as closing the window does", [](auto&, auto&) {
    // The world hears of the quit before the flag is raised. The flag is only a request: the
    // handler then returns normally.
    eng::world().broadcastAppQuit();
    runMode().quitRequested = true;
    return CommandResult{};
  });
}

}  // namespace eng
