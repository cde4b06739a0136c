// A conversation (.dialogue.json).
#include "engine/core/content_error.h"
#include "engine/dialogue/conversation.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(conversation) {
  fuzz::engine();  // silences the log
  try {
    // The loaded conversation is dropped at once, so reading and checking it are exercised, not
    // playing it.
    eng::Conversation::load(fuzz::inputFile(data, size, "Fuzzed.dialogue.json"));
  } catch (const eng::ContentError&) {
  }
  return 0;
}
