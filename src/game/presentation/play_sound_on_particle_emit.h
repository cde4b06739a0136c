#pragma once
// Marks a particle system whose particles come with a sound, so content can
// pair them (a spark and its crackle). It has no behaviour of its own.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class PlaySoundOnParticleEmit : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PlaySoundOnParticleEmit)
};

}  // namespace game
