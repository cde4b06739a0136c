// An animation state machine (.anim.json).
#include "engine/animation/animator_controller.h"
#include "engine/core/content_error.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(animation) {
  fuzz::engine();  // silences the log
  try {
    eng::AnimatorController::load(fuzz::inputFile(data, size, "Fuzzed.anim.json"));
  } catch (const eng::ContentError&) {
  }
  return 0;
}
