#pragma once
// Runs the one conversation on screen. A conversation belongs to an entity
// (its owner): node events call operations of the owner's components, and
// the conversation ends if the owner is destroyed. The owner may be switched
// off meanwhile (a cutscene hides itself as it starts talking) and still
// receives the events.
//
// The application calls update() once a frame after the late frame, so the
// press that started a conversation does not also skip its first line, and
// draw() after the UI, so the panel lies over the HUD.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/dialogue/conversation.h"
#include "engine/dialogue/dialogue_panel.h"
#include "engine/scene/entity_ref.h"

namespace eng {

class Entity;
class Input;
class Renderer;

class DialogueService {
 public:
  static DialogueService& instance();

  /// Starts assets/dialogue/<name>.dialogue.json. False, with a warning, while
  /// another conversation runs; a broken file throws ContentError.
  bool start(const std::string& conversationName, Entity* owner);
  /// Starts a conversation already loaded.
  bool start(Conversation conversation, Entity* owner);
  bool isActive() const { return conversation_.has_value(); }
  /// The node on screen, or null when no conversation runs.
  const DialogueNode* currentNode() const;
  const Conversation* conversation() const { return conversation_ ? &*conversation_ : nullptr; }
  /// Moves past a node without choices (a choice node waits for choose()).
  void advance();
  /// Takes choice `index` of the current node; out of range is ignored.
  void choose(int index);
  /// The choice Use or Enter would take.
  int highlightedChoice() const { return highlight_; }
  /// Ends the conversation at once (a skipped cutscene, a scene change).
  void stop();

  /// The game's named buttons: `confirm` advances like Enter; `click` does too,
  /// or taps at the pointer when it is the left mouse button.
  void setButtons(std::string confirm, std::string click);
  /// The confirm button, Enter, the click button or a tap advance; on choices
  /// the arrows or W/S move the highlight, 1-9 pick directly and a tap picks
  /// the choice under it.
  void update(const Input& input);
  /// The bottom-of-screen panel, while a conversation runs.
  void draw(Renderer& renderer);

 private:
  void enter(int index);
  void runEvent(const DialogueEvent& event);

  std::string confirmButton_;
  std::string clickButton_;
  std::optional<Conversation> conversation_;
  int node_ = -1;
  EntityRef owner_;
  bool hasOwner_ = false;
  bool fresh_ = false;  ///< Started since the last update: this frame's press was the one that started it.
  int highlight_ = 0;
  unsigned serial_ = 0;            ///< Counts node changes, so events see when one of them moved on.
  std::vector<Rect> choiceRects_;  ///< Where the last draw put the choices.
  DialoguePanelLayout panel_;      ///< The current node's wrapped lines, for panel_.screen.
  unsigned panelSerial_ = 0;       ///< The serial_ panel_ was laid out at.
};

}  // namespace eng
