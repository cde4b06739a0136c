// The input bindings (assets/input/bindings.json), loaded and put to use.
#include "engine/core/content_error.h"
#include "engine/input/input.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(input_bindings) {
  fuzz::engine();  // silences the log
  try {
    eng::Input input(eng::InputBindings::load(fuzz::inputFile(data, size, "bindings.json")));
    input.setKey("w", true);
    input.axis("Horizontal");
    input.button("Fire1");
  } catch (const eng::ContentError&) {
  }
  return 0;
}
