// project.json: sorting and physics layers.
#include "engine/content/project_settings.h"
#include "engine/core/content_error.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(project_settings) {
  fuzz::engine();  // silences the log
  try {
    eng::ProjectSettings::load(fuzz::inputFile(data, size, "project.json"));
  } catch (const eng::ContentError&) {
  }
  return 0;
}
