#pragma once
// The running game's renderer (GL in a window, a counting one headless).
#include <memory>

#include "engine/core/service.h"
#include "engine/render/renderer.h"

namespace eng {

/// The application creates the renderer after the engine, so the slot is provided.
inline Renderer& renderer() { return *Service<std::unique_ptr<Renderer>>::get(); }
/// False before the application has made one (and with no engine running).
inline bool hasRenderer() {
  return Service<std::unique_ptr<Renderer>>::exists() && Service<std::unique_ptr<Renderer>>::get() != nullptr;
}

}  // namespace eng
