#pragma once
// The running game's entity templates.
#include "engine/core/service.h"
#include "engine/content/template_library.h"

namespace eng {

inline TemplateLibrary& templates() { return Service<TemplateLibrary>::get(); }

}  // namespace eng
