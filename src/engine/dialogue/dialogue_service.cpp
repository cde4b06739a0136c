/*
 * Walks a conversation node by node, running each node's events and moving on by input. Starting,
 * advancing and choosing all go through enter(), which shows a node or, for a negative index,
 * stops. Each such change raises serial_, by which enter() notices that an event moved the
 * conversation and draw() that its wrapped lines are out of date. draw() also records where the
 * choices are, and the next update() tests taps against those places.
 */
#include "engine/dialogue/dialogue_service.h"

#include <utility>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/run_mode.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/operation_call.h"

namespace eng {

DialogueService& DialogueService::instance() {
  static DialogueService service;
  return service;
}

void DialogueService::setButtons(std::string confirm, std::string click) {
  confirmButton_ = std::move(confirm);
  clickButton_ = std::move(click);
}

bool DialogueService::start(const std::string& conversationName, Entity* owner) {
  // Checked before loading, so a busy service neither reads the file nor throws over it.
  if (isActive()) {
    logWarning("conversation \"" + conversationName + "\" waits: \"" + conversation_->name + "\" is still running");
    return false;
  }
  if (conversationName.empty() || conversationName.find("..") != std::string::npos)
    throw ContentError(conversationName, "a conversation name is a file under assets/dialogue without .dialogue.json");
  return start(Conversation::load(assetPath("dialogue/" + conversationName + ".dialogue.json")), owner);
}

bool DialogueService::start(Conversation conversation, Entity* owner) {
  if (isActive()) {
    logWarning("conversation \"" + conversation.name + "\" waits: \"" + conversation_->name + "\" is still running");
    return false;
  }
  conversation_ = std::move(conversation);
  owner_ = EntityRef(owner);
  // An empty owner_ could mean that none was given or that it has been destroyed; this flag lets
  // update() stop only in the second case.
  hasOwner_ = owner != nullptr;
  fresh_ = true;
  // Needs at least one node, which load() ensures. The first node's events run in here, so the
  // conversation may already be over when this returns true.
  enter(0);
  return true;
}

const DialogueNode* DialogueService::currentNode() const {
  // The pointer leads into conversation_ and is dead once stop() runs.
  return conversation_ ? &conversation_->nodes[std::size_t(node_)] : nullptr;
}

void DialogueService::stop() {
  conversation_.reset();
  node_ = -1;
  owner_.reset();
  hasOwner_ = false;
  choiceRects_.clear();
  // Raised here too, so an event that ends the conversation also breaks the loop in enter().
  ++serial_;
}

void DialogueService::enter(int index) {
  if (index < 0) {
    stop();
    return;
  }
  node_ = index;
  highlight_ = 0;
  // Otherwise a tap before the next draw would be matched against the previous node's choices.
  choiceRects_.clear();
  unsigned serial = ++serial_;
  // Copied: an event may end the conversation or move it on, freeing the node.
  std::vector<DialogueEvent> events = conversation_->nodes[std::size_t(index)].events;
  for (const DialogueEvent& e : events) {
    runEvent(e);
    // If the first of three events advances the conversation, the nested enter() runs the new
    // node's events and the other two are dropped.
    if (serial != serial_) break;
  }
}

void DialogueService::advance() {
  const DialogueNode* node = currentNode();
  if (node && node->choices.empty()) enter(node->next);
}

void DialogueService::choose(int index) {
  const DialogueNode* node = currentNode();
  if (node && index >= 0 && index < int(node->choices.size())) enter(node->choices[std::size_t(index)].next);
}

void DialogueService::runEvent(const DialogueEvent& event) {
  // Looked up for each event, since an earlier one may have destroyed the owner.
  Entity* owner = owner_.get();
  if (!owner) {
    logWarning("conversation \"" + conversation_->name + "\": no entity to run " + event.operation + " on");
    return;
  }
  if (!runOperation(*owner, event.operation, event.argument, owner->name() + ": conversation event " + event.operation))
    logWarning(owner->name() + ": no component answers the conversation event \"" + event.operation + "\"");
}

void DialogueService::update(const Input& input) {
  if (!isActive()) return;
  if (hasOwner_ && !owner_) {
    stop();
    return;
  }
  if (fresh_) {
    fresh_ = false;
    return;
  }
  bool tapped = false;
  Vec2 at;
  for (int i = 0; i < input.touchCount(); ++i)
    if (input.touch(i).beganThisFrame) {
      // Of several new touches the last one counts, and a mouse click below overrides them.
      tapped = true;
      at = input.touch(i).position;
    }
  // A mouse click picks what it points at (held or already let go, as a quick tap is).
  bool click = input.buttonDown(clickButton_) && input.mouseButtonDown(1);
  if (click) {
    tapped = true;
    at = input.mousePosition();
  }
  // The click button pressed without the left mouse button confirms like Enter; with it, the press
  // is a tap and picks by position.
  bool confirm = input.buttonDown(confirmButton_) || input.keyDown("Return") || input.keyDown("Keypad Enter") ||
                 (input.buttonDown(clickButton_) && !click);

  const DialogueNode& node = *currentNode();
  int count = int(node.choices.size());
  if (count == 0) {
    if (tapped || confirm) advance();
    return;
  }
  // Key 1 takes index 0; a tenth choice needs the highlight or a tap.
  for (int k = 1; k <= std::min(count, 9); ++k)
    if (input.keyDown(std::to_string(k))) {
      choose(k - 1);
      return;
    }
  // Adding count keeps the remainder from going negative: with three choices, up from 0 gives 2 %
  // 3, the last one.
  if (input.keyDown("Up") || input.keyDown("W")) highlight_ = (highlight_ + count - 1) % count;
  if (input.keyDown("Down") || input.keyDown("S")) highlight_ = (highlight_ + 1) % count;
  if (tapped) {
    // A tap beside the choices is ignored rather than taking the highlighted one by accident.
    for (std::size_t i = 0; i < choiceRects_.size(); ++i)
      if (choiceRects_[i].contains(at)) {
        choose(int(i));
        return;
      }
  } else if (confirm) {
    choose(highlight_);
  }
}

void DialogueService::draw(Renderer& renderer) {
  const DialogueNode* node = currentNode();
  if (!node) return;
  // Wrapping measures every word, so it is redone only for a new node or screen size (the font follows the screen).
  if (panelSerial_ != serial_ || panel_.screen != renderer.screenSize()) {
    panel_ = layoutDialoguePanel(renderer, *node);
    panelSerial_ = serial_;
  }
  // The highlight is not part of the layout, so moving it needs no new wrapping.
  choiceRects_ = drawDialoguePanel(renderer, *node, panel_, highlight_);
}

}  // namespace eng
