/*
 * Turns a conversation's JSON into nodes linked by index, refusing malformed input with an error
 * that names the place. Loading takes two passes: the first reads the nodes and sets their link
 * names aside, the second turns those names into indexes once every id is known. A stored link is
 * either -1 or a valid node index, so the code that walks the result needs no lookup by id.
 */
#include "engine/dialogue/conversation.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/content_error.h"
#include "engine/core/json_file.h"

namespace eng {
namespace {

constexpr const char* kEnd = "end";

// Counts from 1 for the reader: index 2 with the id "ask" gives node 3 "ask", and without an id
// just node 3.
std::string nodeLabel(std::size_t index, const std::string& id) {
  return "node " + std::to_string(index + 1) + (id.empty() ? "" : " \"" + id + "\"");
}

// An absent optional key reads as an empty string, the same as one written as "". A required key
// must be present but may still be empty, so load() tests operations and choice links for
// emptiness itself.
std::string text(const nlohmann::json& j, const char* key, bool required, const std::string& file,
                 const std::string& where) {
  auto it = j.find(key);
  if (it == j.end()) {
    if (required) throw ContentError(file, where + ": missing \"" + key + "\"");
    return {};
  }
  if (!it->is_string()) throw ContentError(file, where + ": \"" + key + "\" must be text");
  return it->get<std::string>();
}

// An event argument may be written as text, a number or a bool; operations take text.
std::string argumentText(const nlohmann::json& j) {
  auto it = j.find("argument");
  // Null counts as absent. A string comes through without its quotes; anything else becomes its
  // JSON text, so 5 gives "5" and true gives "true".
  if (it == j.end() || it->is_null()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

Conversation Conversation::load(const std::filesystem::path& path) {
  const std::string file = path.string();
  nlohmann::json doc = readJsonFile(path);
  if (!doc.is_array() || doc.empty()) throw ContentError(file, "a conversation is a non-empty list of nodes");

  Conversation conv;
  conv.name = path.filename().string();
  // Cuts at the first dot, not the last: intro.dialogue.json becomes intro.
  if (auto dot = conv.name.find('.'); dot != std::string::npos) conv.name.resize(dot);

  // First pass reads the nodes and their ids, so links may point forward.
  std::map<std::string, int> ids;
  // Both lists run parallel to the nodes: entry i belongs to node i, and choiceIds[i][k] to its
  // choice k.
  std::vector<std::string> nextIds(doc.size());
  std::vector<std::vector<std::string>> choiceIds(doc.size());
  for (std::size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json& j = doc[i];
    std::string where = nodeLabel(i, "");
    if (!j.is_object()) throw ContentError(file, where + ": a node is an object");
    DialogueNode node;
    node.id = text(j, "id", false, file, where);
    where = nodeLabel(i, node.id);
    if (node.id == kEnd) throw ContentError(file, where + ": \"end\" is kept for ending the conversation");
    // Nodes without an id are not entered, so several may go unnamed; no link can name them, only
    // the order of the list leads to them.
    if (!node.id.empty() && !ids.emplace(node.id, int(i)).second)
      throw ContentError(file, where + ": another node has the same id");
    node.speaker = text(j, "speaker", false, file, where);
    node.text = text(j, "text", true, file, where);
    nextIds[i] = text(j, "next", false, file, where);
    if (auto c = j.find("choices"); c != j.end()) {
      if (!c->is_array() || c->empty()) throw ContentError(file, where + ": \"choices\" must be a non-empty list");
      if (!nextIds[i].empty()) throw ContentError(file, where + ": a node has either \"next\" or \"choices\"");
      for (std::size_t k = 0; k < c->size(); ++k) {
        std::string at = where + ", choice " + std::to_string(k + 1);
        if (!(*c)[k].is_object()) throw ContentError(file, at + ": a choice is an object");
        // The -1 is a placeholder until the second pass sets the link.
        node.choices.push_back({text((*c)[k], "text", true, file, at), -1});
        choiceIds[i].push_back(text((*c)[k], "next", true, file, at));
      }
    }
    if (auto e = j.find("events"); e != j.end()) {
      if (!e->is_array()) throw ContentError(file, where + ": \"events\" must be a list");
      for (std::size_t k = 0; k < e->size(); ++k) {
        std::string at = where + ", event " + std::to_string(k + 1);
        if (!(*e)[k].is_object()) throw ContentError(file, at + ": an event is an object");
        std::string op = text((*e)[k], "operation", true, file, at);
        // Rejects an empty name on either side of the dot.
        if (op.empty() || op.front() == '.' || op.back() == '.')
          throw ContentError(file, at + ": operation must read \"Component.operation\" or \"operation\"");
        node.events.push_back({op, argumentText((*e)[k])});
      }
    }
    // Each turn adds exactly one node or throws, so positions in conv.nodes equal those in the
    // file, which the indexes in ids rely on.
    conv.nodes.push_back(std::move(node));
  }

  // An empty name means the node below: of three nodes, the first leads to index 1 and the last to
  // -1.
  auto link = [&](const std::string& id, std::size_t from, const std::string& where) {
    if (id == kEnd) return -1;
    if (id.empty()) return from + 1 < conv.nodes.size() ? int(from + 1) : -1;
    auto it = ids.find(id);
    if (it == ids.end()) throw ContentError(file, where + ": leads to unknown node \"" + id + "\"");
    return it->second;
  };
  for (std::size_t i = 0; i < conv.nodes.size(); ++i) {
    DialogueNode& node = conv.nodes[i];
    std::string where = nodeLabel(i, node.id);
    // A node with choices also gets the node below here, but advance() does not follow it while
    // there are choices.
    node.next = link(nextIds[i], i, where);
    for (std::size_t k = 0; k < node.choices.size(); ++k) {
      // Must come before link(), which would quietly read an empty name as the node below.
      if (choiceIds[i][k].empty())
        throw ContentError(file, where + ", choice " + std::to_string(k + 1) + ": empty \"next\"");
      node.choices[k].next = link(choiceIds[i][k], i, where + ", choice " + std::to_string(k + 1));
    }
  }
  return conv;
}

}  // namespace eng
