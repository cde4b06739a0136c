/*
 * Checks the names used in templates, maps, animations and conversations against the component
 * registry and the template library. A Checker gathers each mismatch as a line of text instead of
 * stopping at the first. Templates and maps have to be walked before the conversations, because
 * they fill the set that decides which conversations have their events checked. checkContentNames
 * turns a list that is not empty into a single ContentError.
 */
#include "engine/app/content_names.h"

#include <algorithm>
#include <set>

#include "engine/animation/animator_controller.h"
#include "engine/content/template_library.h"
#include "engine/content/tiled_map.h"
#include "engine/core/content_error.h"
#include "engine/dialogue/conversation.h"
#include "engine/scene/component_class.h"

namespace eng {

using nlohmann::json;

namespace {

const ComponentRegistry& registry() { return ComponentRegistry::instance(); }

// The files under a folder whose names end in `suffix`, in a fixed order.
std::vector<std::filesystem::path> filesEndingIn(const std::filesystem::path& folder, const std::string& suffix) {
  std::vector<std::filesystem::path> out;
  std::error_code ec;
  // A folder that does not exist gives an empty list, not an error, so a game may do without any
  // of them.
  if (!std::filesystem::is_directory(folder, ec)) return out;
  for (auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    // The size test keeps the subtraction below from wrapping around. Being strict, it also leaves
    // out a file named only ".tmj".
    if (entry.is_regular_file() && name.size() > suffix.size() &&
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      out.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the problems come out in the same
  // order on each run.
  std::sort(out.begin(), out.end());
  return out;
}

// Whether a value set on `qualifiedField` ("Class.field" or "field") is an
// operation call: the field that would take it names operations.
bool namesOperation(const std::string& qualifiedField) {
  const auto dot = qualifiedField.find('.');
  const std::string className = dot == std::string::npos ? "" : qualifiedField.substr(0, dot);
  const std::string field = dot == std::string::npos ? qualifiedField : qualifiedField.substr(dot + 1);
  for (const std::string& name : registry().names()) {
    const ComponentClass* cls = registry().find(name);
    // "DialogueTrigger.conversation" splits into that class and "conversation", and only classes
    // that answer isA for it are asked. A bare field name skips this test, so one class with an
    // operation field of that name is enough.
    if (!className.empty() && !cls->isA(className)) continue;
    if (const FieldInfo* f = cls->findField(field); f && f->namesOperation) return true;
  }
  return false;
}

class Checker {
 public:
  explicit Checker(const TemplateLibrary& templates) : templates_(templates) {}
  std::vector<std::string> problems;
  /// Conversations that templates and maps attach (their events can run).
  std::set<std::string> conversations;

  // An empty call is an operation left unset and is accepted. The registry judges the rest and
  // returns an empty string when it finds nothing wrong.
  void call(const std::string& where, const std::string& call) {
    if (call.empty()) return;
    if (std::string problem = registry().operationProblem(call); !problem.empty()) add(where, problem);
  }

  // Checks one node of a template and then its children. path is built from names below the root:
  // a child "Arm" has path "Arm" and its own child "Hand" has "Arm/Hand". A nested template is
  // only looked up by name here, since contentNameProblems visits each template in the library in
  // its own turn.
  void templateNode(const json& def, const std::string& file, const std::string& path, int depth) {
    if (depth > 16 || !def.is_object()) return;  // the template loader reports these when it builds
    const std::string where = path.empty() ? "the root" : path;
    if (auto inner = def.find("template");
        inner != def.end() && inner->is_string() && !templates_.contains(inner->get<std::string>()))
      add(file, where + ": unknown template \"" + inner->get<std::string>() + "\"");
    if (auto comps = def.find("components"); comps != def.end() && comps->is_array())
      for (const json& c : *comps) component(c, file, where);
    if (auto overrides = def.find("overrides"); overrides != def.end() && overrides->is_object())
      for (auto& [key, value] : overrides->items()) {
        // Keeps what follows the last slash: in "Arm/Sprite.color" the slash is at 3, so the field
        // starts at 4 and is "Sprite.color". Without a slash the whole key is the field.
        const std::string field = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
        noteConversation(field, value);
        // The operation is looked at only once the field is known to exist, so a misspelt field
        // gives one problem, not two.
        if (std::string problem = registry().fieldProblem(field); !problem.empty()) add(file, where + ": " + problem);
        else if (value.is_string() && namesOperation(field))
          call(file + ": " + where + ": " + key, value.get<std::string>());
      }
    if (auto children = def.find("children"); children != def.end() && children->is_array())
      for (const json& child : *children) {
        const std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                     ? child["name"].get<std::string>()
                                     : "Entity";
        templateNode(child, file, path.empty() ? name : path + "/" + name, depth + 1);
      }
  }

  // Checks the objects of one map: the type of each names a template, and its properties are read
  // like a template's overrides. An object with no type skips the template lookup, but its
  // properties are still checked.
  void map(const MapData& map) {
    for (const MapObject& obj : map.objects) {
      const std::string where = "object " + std::to_string(obj.id) + (obj.name.empty() ? "" : " \"" + obj.name + "\"");
      if (!obj.type.empty() && !templates_.contains(obj.type))
        add(map.file, where + ": unknown template \"" + obj.type + "\"");
      for (auto& [key, value] : obj.properties.items()) {
        // The entity's own settings; the scene builder takes them itself.
        static const std::set<std::string> kEntityKeys{"parent", "tag", "active", "autoSave", "depth"};
        // The whole key is compared, before any path is cut off: "depth" is skipped, while
        // "Arm/depth" goes on and is checked as a field.
        if (kEntityKeys.count(key)) continue;
        const std::string field = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
        noteConversation(field, value);
        if (std::string problem = registry().fieldProblem(field); !problem.empty())
          add(map.file, where + ": " + problem);
        else if (value.is_string() && namesOperation(field))
          call(map.file + ": " + where + ": " + key, value.get<std::string>());
      }
    }
  }

  void add(const std::string& where, const std::string& problem) { problems.push_back(where + ": " + problem); }

 private:
  // Accepts the field bare or with its class in front, as overrides and map properties may write
  // it. component() passes bare keys and tests the class itself first.
  void noteConversation(const std::string& field, const json& value) {
    if ((field == "conversation" || field == "DialogueTrigger.conversation") && value.is_string())
      conversations.insert(value.get<std::string>());
  }

  void component(const json& c, const std::string& file, const std::string& where) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) return;
    const std::string type = c["type"].get<std::string>();
    const ComponentClass* cls = registry().find(type);
    if (!cls) {
      add(file, where + ": unknown component \"" + type + "\"");
      return;
    }
    for (auto& [key, value] : c.items()) {
      // These two keys belong to the component entry, not to the fields its class declares.
      if (key == "type" || key == "enabled") continue;
      const FieldInfo* f = cls->findField(key);
      // isA lets a class derived from DialogueTrigger attach a conversation too.
      if (cls->isA("DialogueTrigger")) noteConversation(key, value);
      if (!f) add(file, where + ": " + type + " has no field \"" + key + "\"");
      else if (f->namesOperation && value.is_string())
        call(file + ": " + where + ": " + type + "." + key, value.get<std::string>());
    }
  }

  // Borrowed, so the library must outlive the Checker; contentNameProblems keeps one only for the
  // length of its call.
  const TemplateLibrary& templates_;
};

}  // namespace

// The class declarations come first, then the templates, then the files on disk. The result is
// empty when nothing is wrong.
std::vector<std::string> contentNameProblems(const TemplateLibrary& templates, const std::filesystem::path& assetsDir) {
  Checker check(templates);
  for (const std::string& problem : registry().validate()) check.problems.push_back("component classes: " + problem);
  for (const std::string& name : templates.names())
    check.templateNode(*templates.find(name), templates.sourceOf(name), "", 0);
  // Each loader reports its own malformed files the same way, so a broken
  // file stops the start too, not only the scene that uses it.
  try {
    // Maps first: they attach the conversations whose events are checked.
    for (const auto& file : filesEndingIn(assetsDir / "maps", ".tmj")) check.map(loadTiledMap(file));
    for (const auto& file : filesEndingIn(assetsDir / "animations", ".anim.json")) {
      auto controller = AnimatorController::load(file);
      for (const AnimatorState& state : controller->states)
        for (const AnimationEvent& event : state.events)
          check.call(file.string() + ": state \"" + state.name + "\": event", event.operation);
    }
    for (const auto& file : filesEndingIn(assetsDir / "dialogue", ".dialogue.json")) {
      Conversation conversation = Conversation::load(file);
      // One that nothing attaches yet is only read: its events cannot run.
      if (!check.conversations.count(conversation.name)) continue;
      for (const DialogueNode& node : conversation.nodes)
        for (const DialogueEvent& event : node.events)
          check.call(file.string() + ": node \"" + node.id + "\": event", event.operation);
    }
  } catch (const ContentError& err) {
    // The exception leaves the whole try block, so files after the broken one are not read in this
    // pass. Problems found before it stay in the list.
    check.problems.push_back(err.what());
  }
  return check.problems;
}

void checkContentNames(const TemplateLibrary& templates, const std::filesystem::path& assetsDir) {
  const std::vector<std::string> problems = contentNameProblems(templates, assetsDir);
  if (problems.empty()) return;
  // Puts the count first and each problem on its own indented line, so one start shows the whole
  // list.
  std::string text = std::to_string(problems.size()) + " name(s) in the content match nothing the game declares:";
  for (const std::string& p : problems) text += "\n  " + p;
  throw ContentError(assetsDir.string(), text);
}

}  // namespace eng
