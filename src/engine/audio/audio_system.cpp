/*
 * Keeps its own record of clips, sources and their voices, and mirrors it to a mixer device when
 * one is open. A source's main clip, if it has one, sits first in its voice list, and several
 * methods rely on that. The per-frame update advances the voices, removes finished ones and passes
 * volume and position changes on to the mixer. With a device the mixer decides when a voice has
 * ended; without one the elapsed time does.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_length.h"
#include "engine/audio/mixer_device.h"
#include "engine/core/content_error.h"
#include "engine/core/files.h"

namespace eng {
namespace {

// Headless voices end when within this of their length, so a clip of exactly
// N frames' time ends on frame N despite float frame times.
constexpr double kEndSlack = 1e-6;

// Ids start at 1 because 0 means no clip, so id 1 is index 0. None would wrap to a huge index;
// check the id with clipOf first.
std::size_t slot(ClipId clip) { return std::size_t(clip) - 1; }

// Pitches come in 1 % steps, so a device keeps only a few resampled copies of
// a clip however many different draws ask for it.
float quantisePitch(float pitch) {
  // Clamping does not remove a NaN, so it is caught before.
  if (!std::isfinite(pitch)) return 1.0f;
  // 1.234 becomes 1.23, and 3 is held to 2.
  return std::round(std::clamp(pitch, 0.5f, 2.0f) * 100.0f) / 100.0f;
}

}  // namespace

AudioSystem::AudioSystem() : device_(std::make_unique<MixerDevice>()) {}
AudioSystem::~AudioSystem() = default;

bool AudioSystem::open(bool headless) {
  if (headless || device_->isOpen() || !device_->open()) return hasDevice();
  // Clips loaded before the device opened still need decoding.
  for (std::size_t i = 0; i < clips_.size(); ++i) device_->loadClip(i, clips_[i].path, clips_[i].loopStart);
  return true;
}

bool AudioSystem::hasDevice() const { return device_->isOpen(); }

ClipId AudioSystem::loadClip(const std::filesystem::path& file) {
  // Different spellings of one path, such as "a/../b.wav" and "b.wav", give the same key and share
  // a clip.
  std::string key = std::filesystem::absolute(file).lexically_normal().string();
  if (auto it = clipsByPath_.find(key); it != clipsByPath_.end()) return it->second;
  // Throws before any table is touched, so a bad file leaves no half-registered clip.
  ClipInfo info = readClipInfo(file);
  // The current count is the index the clip gets on the next line. Device and list must number
  // clips alike, since playing passes that index to the device.
  if (device_->isOpen()) device_->loadClip(clips_.size(), file, info.loopStart);
  clips_.push_back({file.stem().string(), file, info.length, info.loopStart});
  auto id = ClipId(clips_.size());
  clipsByPath_.emplace(key, id);
  return id;
}

int AudioSystem::loadDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::is_directory(dir, ec)) throw ContentError(dir.string(), "sound directory not found");
  auto files = filesUnder(dir, {".wav", ".ogg"});
  // A clip that loses its name to a later file stays loaded, and its id still plays.
  for (const auto& file : files) clipsByName_[file.stem().string()] = loadClip(file);
  return int(files.size());
}

ClipId AudioSystem::findClip(const std::string& name) const {
  auto it = clipsByName_.find(name);
  return it == clipsByName_.end() ? ClipId::None : it->second;
}

const AudioSystem::Clip* AudioSystem::clipOf(ClipId clip) const {
  return clip == ClipId::None || slot(clip) >= clips_.size() ? nullptr : &clips_[slot(clip)];
}

float AudioSystem::clipLength(ClipId clip) const {
  const Clip* c = clipOf(clip);
  return c ? float(c->length) : 0.0f;
}

float AudioSystem::clipLoopStart(ClipId clip) const {
  const Clip* c = clipOf(clip);
  return c ? float(c->loopStart) : 0.0f;
}

std::string AudioSystem::clipName(ClipId clip) const {
  const Clip* c = clipOf(clip);
  return c ? c->name : std::string();
}

SourceId AudioSystem::createSource() {
  // The counter only goes up, so an old id does not reach a source created soon after.
  std::uint32_t id = nextSource_++;
  sources_.emplace(id, Source{});
  return SourceId(id);
}

void AudioSystem::destroySource(SourceId source) {
  // Gives the mixer channels back while the voices that hold their numbers still exist.
  stop(source);
  sources_.erase(std::uint32_t(source));
}

AudioSystem::Source* AudioSystem::sourceOf(SourceId source) {
  auto it = sources_.find(std::uint32_t(source));
  return it == sources_.end() ? nullptr : &it->second;
}

const AudioSystem::Source* AudioSystem::sourceOf(SourceId source) const {
  auto it = sources_.find(std::uint32_t(source));
  return it == sources_.end() ? nullptr : &it->second;
}

void AudioSystem::play(SourceId source, ClipId clip, bool loop) {
  Source* s = sourceOf(source);
  if (!s || !clipOf(clip)) return;
  startVoice(*s, {clip, loop, 1.0f}, true);
}

void AudioSystem::playOneShot(SourceId source, ClipId clip, float volumeScale, float pitch) {
  Source* s = sourceOf(source);
  if (!s || !clipOf(clip)) return;
  Voice voice{clip, false, std::max(volumeScale, 0.0f)};
  voice.pitch = quantisePitch(pitch);
  startVoice(*s, voice, false);
}

void AudioSystem::startVoice(Source& source, Voice voice, bool main) {
  // Playing on a paused source also resumes the voices it was holding.
  if (source.paused) {
    source.paused = false;
    applyPause(source);
  }
  if (main && source.hasMain) {
    // Only the old main clip goes; one-shots play on. The flag is cleared here because the refused
    // channel below returns early, and the first voice may then be a one-shot.
    endVoice(source.voices.front());
    source.voices.erase(source.voices.begin());
    source.hasMain = false;
  }
  if (device_->isOpen()) {
    voice.channel = device_->play(slot(voice.clip), voice.loop, voice.pitch);
    if (voice.channel < 0) return;  // the mixer refused a channel: this sound stays silent
    // A sound started while everything is held must wait as well, until resumeAll.
    if (allPaused_) device_->setPaused(voice.channel, true);
    applyMix(source, voice);
  }
  if (main) {
    source.voices.insert(source.voices.begin(), voice);
    source.hasMain = true;
  } else {
    source.voices.push_back(voice);
  }
}

void AudioSystem::endVoice(Voice& voice) {
  if (voice.channel >= 0) device_->release(voice.channel);
  // Forgetting the number keeps a second call from releasing a channel that may by then belong to
  // another voice.
  voice.channel = -1;
}

void AudioSystem::stop(SourceId source) {
  Source* s = sourceOf(source);
  if (!s) return;
  for (Voice& v : s->voices) endVoice(v);
  s->voices.clear();
  // Must be cleared along with the list: playbackPosition reads the first voice whenever this is
  // set.
  s->hasMain = false;
  s->paused = false;
}

void AudioSystem::pause(SourceId source) {
  if (Source* s = sourceOf(source)) {
    s->paused = true;
    applyPause(*s);
  }
}

void AudioSystem::resume(SourceId source) {
  if (Source* s = sourceOf(source)) {
    s->paused = false;
    applyPause(*s);
  }
}

void AudioSystem::applyPause(const Source& source) {
  // Either hold is enough, so resuming one source during pauseAll stays silent, and resumeAll
  // leaves a source paused on its own.
  for (const Voice& v : source.voices)
    if (v.channel >= 0) device_->setPaused(v.channel, source.paused || allPaused_);
}

float AudioSystem::playbackPosition(SourceId source) const {
  const Source* s = sourceOf(source);
  return s && s->hasMain ? float(s->voices.front().elapsed) : 0.0f;
}

bool AudioSystem::isPlaying(SourceId source) const {
  const Source* s = sourceOf(source);
  return s && !s->voices.empty();
}

bool AudioSystem::isPaused(SourceId source) const {
  const Source* s = sourceOf(source);
  return s && s->paused;
}

void AudioSystem::setVolume(SourceId source, float volume) {
  // A volume from a preferences file or a slider may be anything; a NaN would reach the mixer.
  if (Source* s = sourceOf(source)) s->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

float AudioSystem::volume(SourceId source) const {
  const Source* s = sourceOf(source);
  return s ? s->volume : 0.0f;
}

void AudioSystem::setSpatialBlend(SourceId source, float blend) {
  if (Source* s = sourceOf(source)) s->blend = std::clamp(blend, 0.0f, 1.0f);
}

float AudioSystem::spatialBlend(SourceId source) const {
  const Source* s = sourceOf(source);
  return s ? s->blend : 0.0f;
}

void AudioSystem::setPosition(SourceId source, Vec2 position) {
  if (Source* s = sourceOf(source)) s->position = position;
}

void AudioSystem::setListener(Vec2 position) { listener_ = position; }
void AudioSystem::setMasterVolume(float volume) { master_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::pauseAll() {
  allPaused_ = true;
  for (const auto& [id, s] : sources_) applyPause(s);
}

void AudioSystem::resumeAll() {
  allPaused_ = false;
  for (const auto& [id, s] : sources_) applyPause(s);
}

void AudioSystem::applyMix(const Source& source, const Voice& voice) {
  // The volumes multiply: master 0.5, source 0.8 and a one-shot scale of 0.5 give 0.2.
  device_->setMix(voice.channel, master_ * source.volume * voice.scale,
                  spatialMix(source.position, listener_, source.blend));
}

void AudioSystem::update(float realDt) {
  bool device = device_->isOpen();
  for (auto& [id, s] : sources_) {
    bool held = s.paused || allPaused_;
    // Runs backwards so that erasing a voice does not shift those still to be visited.
    for (std::size_t i = s.voices.size(); i-- > 0;) {
      Voice& v = s.voices[i];
      bool ended = false;
      if (!held) {
        const Clip& clip = clips_[slot(v.clip)];
        // Counts clip seconds, not real ones: half a second at pitch 2 moves on by one.
        v.elapsed += double(realDt) * v.pitch;
        double region = clip.length - clip.loopStart;
        if (v.loop) {
          // With length 10 and loop start 4, an elapsed 10.5 becomes 4 + fmod(6.5, 6) = 4.5. A
          // region of 0 would make fmod return NaN, hence the check.
          if (region > 0 && v.elapsed >= clip.length)
            v.elapsed = clip.loopStart + std::fmod(v.elapsed - clip.loopStart, region);
        } else if (!device) {
          ended = v.elapsed >= clip.length - kEndSlack;
        }
      }
      if (device) ended = !device_->playing(v.channel);
      if (ended) {
        endVoice(v);
        s.voices.erase(s.voices.begin() + std::ptrdiff_t(i));
        // If there was a main clip it was this voice; if not, the flag was already false.
        if (i == 0) s.hasMain = false;
      } else if (device) {
        // Setters for volume, blend, position and listener only store their values; running voices
        // pick them up here.
        applyMix(s, v);
      }
    }
  }
}

}  // namespace eng
