/*
 * Exposes a conversation name as a field and its start as an operation; starting refuses an empty
 * name, then hands the name and this entity to the dialogue service.
 */
#include "engine/dialogue/dialogue_trigger.h"

#include "engine/core/content_error.h"
#include "engine/dialogue/dialogue_service.h"
#include "engine/scene/entity.h"

namespace eng {

void DialogueTrigger::describe(ClassBuilder& c) {
  c.field("conversation", &DialogueTrigger::conversation)
      .operation("startConversation", &DialogueTrigger::startConversation);
}
GRUBBLES_COMPONENT(DialogueTrigger)

bool DialogueTrigger::startConversation() {
  if (conversation.empty()) throw ContentError(entity().name(), "DialogueTrigger needs a conversation");
  return DialogueService::instance().start(conversation, &entity());
}

}  // namespace eng
