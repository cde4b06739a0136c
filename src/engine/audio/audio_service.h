#pragma once
// The running game's sounds and music.
#include "engine/core/service.h"
#include "engine/audio/audio_system.h"

namespace eng {

inline AudioSystem& audio() { return Service<AudioSystem>::get(); }

}  // namespace eng
