#pragma once
// The running game's save store.
#include <memory>

#include "engine/core/service.h"
#include "engine/storage/save_store.h"

namespace eng {

/// The application opens the store after the engine starts, so the slot is provided.
inline SaveStore& saves() { return *Service<std::unique_ptr<SaveStore>>::get(); }

}  // namespace eng
