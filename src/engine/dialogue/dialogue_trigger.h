#pragma once
// The conversation attached to an entity (a laptop, a cutscene, a character):
// startConversation() hands it to the dialogue service with this entity as
// the owner whose components the conversation's events call.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class DialogueTrigger : public Component {
  GRUBBLES_COMPONENT_BODY(DialogueTrigger)
  /// Conversation name: a file under assets/dialogue without ".dialogue.json".
  std::string conversation;

  /// False (with a warning) while another conversation runs.
  bool startConversation();
};

}  // namespace eng
