#pragma once
// The running game's preferences (volumes, brightness, quality).
#include <memory>

#include "engine/core/service.h"
#include "engine/storage/preferences.h"

namespace eng {

/// The application opens the file after the engine starts, so the slot is provided.
inline Preferences& preferences() { return *Service<std::unique_ptr<Preferences>>::get(); }

}  // namespace eng
