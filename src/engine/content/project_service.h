#pragma once
// The running game's project settings (sorting and physics layers).
#include "engine/content/project_settings.h"
#include "engine/core/service.h"

namespace eng {

inline ProjectSettings& project() { return Service<ProjectSettings>::get(); }

}  // namespace eng
