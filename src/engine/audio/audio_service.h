#pragma once
// The running game's sounds and music.
#include "engine/audio/audio_system.h"
#include "engine/core/service.h"

namespace eng {

inline AudioSystem& audio() { return Service<AudioSystem>::get(); }

}  // namespace eng
