/*
 * Registers a component type that has no fields and no operations.
 */
#include "game/presentation/play_sound_on_particle_emit.h"

namespace game {

void PlaySoundOnParticleEmit::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(PlaySoundOnParticleEmit)

}  // namespace game
