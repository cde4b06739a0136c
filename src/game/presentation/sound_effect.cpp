#include "game/presentation/sound_effect.h"

#include "engine/core/content_error.h"
#include "engine/scene/entity.h"
#include "engine/sound/audio_source.h"

namespace game {

void SoundEffect::describe(eng::ClassBuilder& c) {
  c.field("volume", &SoundEffect::volume).field("spatial", &SoundEffect::spatial).operation("play", &SoundEffect::play);
}
GRUBBLES_COMPONENT(SoundEffect)

void SoundEffect::onCreate() {
  source_ = entity().get<eng::AudioSource>();
  if (!source_) throw eng::ContentError(entity().name(), "a SoundEffect needs an AudioSource on its entity");
  // The pool activates a player before it knows the clip; an awake play
  // would repeat the previous sound.
  source_->playOnAwake = false;
}

void SoundEffect::play(const std::string& clip) {
  source_->clip = clip;  // keeps its capacity: no allocation once the longest name has been seen
  source_->volume = volume;
  source_->spatialBlend = spatial;
  source_->loop = false;
  source_->play();
}

void SoundEffect::onFrame() {
  if (!source_->isPlaying()) entity().setActive(false);
}

}  // namespace game
