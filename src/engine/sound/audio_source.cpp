#include "engine/sound/audio_source.h"

#include <set>

#include "engine/audio/audio_service.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/scene/entity.h"

namespace eng {

void AudioSource::describe(ClassBuilder& c) {
  c.field("clip", &AudioSource::clip)
      .field("volume", &AudioSource::volume)
      .field("loop", &AudioSource::loop)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .operation("play", &AudioSource::play)
      .operation("playOneShot", &AudioSource::playOneShot)
      .operation("playOneShotScaled", &AudioSource::playOneShotScaled)
      .operation("stop", &AudioSource::stop)
      .operation("pause", &AudioSource::pause)
      .operation("unPause", &AudioSource::unPause)
      .operation("isPlaying", &AudioSource::isPlaying)
      .operation("setVolume", &AudioSource::setVolume)
      .operation("setClip", &AudioSource::setClip);
}
GRUBBLES_COMPONENT(AudioSource)

ClipId AudioSource::resolve(const std::string& clipName) const {
  ClipId id = audio().findClip(clipName);
  if (id == ClipId::None) {
    // Once per name: a pooled player asking for a missing sound every shot would flood the log.
    static std::set<std::string> warned;
    if (warned.insert(clipName).second)
      logWarning(entity().name() + ": AudioSource has no sound named \"" + clipName + "\"");
  }
  return id;
}

void AudioSource::sync() {
  AudioSystem& audio = eng::audio();
  audio.setPosition(source_, entity().position());
  audio.setVolume(source_, volume);
  audio.setSpatialBlend(source_, spatialBlend);
}

void AudioSource::onCreate() {
  // A clip named in a map or template is checked as it loads; names handed
  // over while playing only warn (see resolve).
  if (!clip.empty() && audio().findClip(clip) == ClipId::None)
    throw ContentError(entity().name(), "AudioSource.clip names no sound (\"" + clip + "\")");
  source_ = audio().createSource();
}

void AudioSource::onActivate() {
  if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDeactivate() { stop(); }

// After every component has moved its entity this frame, before the mix.
void AudioSource::onLateFrame() { sync(); }

void AudioSource::onDestroy() {
  audio().destroySource(source_);
  source_ = SourceId::None;
}

// An inactive source stays silent, so a sound never outlives its entity's activity.
void AudioSource::play() {
  if (!isActiveAndEnabled()) return;
  ClipId id = resolve(clip);
  if (id == ClipId::None) return;
  sync();
  audio().play(source_, id, loop);
}

void AudioSource::playOneShot(const std::string& clipName) { playOneShotScaled(clipName, 1.0f); }

void AudioSource::playOneShotScaled(const std::string& clipName, float scale) {
  if (!isActiveAndEnabled()) return;
  ClipId id = resolve(clipName);
  if (id == ClipId::None) return;
  sync();
  audio().playOneShot(source_, id, scale);
}

void AudioSource::stop() { audio().stop(source_); }
void AudioSource::pause() { audio().pause(source_); }
void AudioSource::unPause() { audio().resume(source_); }
bool AudioSource::isPlaying() const { return audio().isPlaying(source_); }

void AudioSource::setVolume(float v) {
  volume = v;
  audio().setVolume(source_, v);
}

}  // namespace eng
