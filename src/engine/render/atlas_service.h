#pragma once
// The running game's sprite atlas.
#include "engine/core/service.h"
#include "engine/render/sprite_atlas.h"

namespace eng {

inline SpriteAtlas& atlas() { return Service<SpriteAtlas>::get(); }

}  // namespace eng
