// grubbles_synth <recipe.sfx|recipe.song> <out.wav>
// Renders one sound recipe; the build runs it for every recipe under
// assets/sounds. A mistake in the recipe prints "<file>:<line>: <message>"
// and exits with 1.
#include <exception>

#include "engine/core/log.h"
#include "render.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    eng::logError("usage: grubbles_synth <recipe.sfx|recipe.song> <out.wav>");
    return 2;
  }
  try {
    synth::renderFile(argv[1], argv[2]);
  } catch (const std::exception& e) {
    eng::logError(e.what());
    return 1;
  }
  return 0;
}
