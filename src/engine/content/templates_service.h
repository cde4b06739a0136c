#pragma once
// The running game's entity templates.
#include "engine/content/template_library.h"
#include "engine/core/service.h"

namespace eng {

inline TemplateLibrary& templates() { return Service<TemplateLibrary>::get(); }

}  // namespace eng
