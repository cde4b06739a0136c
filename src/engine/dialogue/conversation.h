#pragma once
// A conversation: the lines of assets/dialogue/<name>.dialogue.json. The file
// is a list of nodes, each
//   { "id": "ask", "speaker": "Laptop", "text": "...",
//     "next": "other-id" | "end"          (absent: the node below, or the end)
//     "choices": [ { "text": "...", "next": "id" | "end" } ],
//     "events": [ { "operation": "Component.operation", "argument": "..." } ] }
// Events call operations of the conversation owner's components when their
// node shows. Every link is checked when the file loads.
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

struct DialogueChoice {
  std::string text;
  int next = -1;  ///< Node index; -1 ends the conversation.
};

struct DialogueEvent {
  std::string operation;  ///< "Component.operation" or just "operation".
  std::string argument;   ///< Passed when the operation takes one.
};

struct DialogueNode {
  std::string id;
  std::string speaker;
  std::string text;
  int next = -1;  ///< Node index after this one when there are no choices; -1 ends.
  std::vector<DialogueChoice> choices;
  std::vector<DialogueEvent> events;
};

struct Conversation {
  std::string name;
  std::vector<DialogueNode> nodes;  ///< Starts at the first.

  /// Reads and checks a conversation file; throws ContentError naming the file and node.
  static Conversation load(const std::filesystem::path& file);
};

}  // namespace eng
