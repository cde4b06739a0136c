#pragma once
// The running game's project settings (sorting and physics layers).
#include "engine/core/service.h"
#include "engine/content/project_settings.h"

namespace eng {

inline ProjectSettings& project() { return Service<ProjectSettings>::get(); }

}  // namespace eng
