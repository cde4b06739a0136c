#include "engine/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <string>

#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace eng {
namespace {

constexpr int kFirstChannels = 32;
// Channels that can carry an intro into its loop; later ones loop whole clips.
constexpr int kLoopChannels = 1024;

Mix_Chunk* chunk(void* p) { return static_cast<Mix_Chunk*>(p); }

// The loop region each channel goes on to when its intro ends. Written by the
// game thread, taken by the mixer's thread: SDL_mixer is global, like this.
std::array<std::atomic<Mix_Chunk*>, kLoopChannels> g_loopNext{};

// On the mixer's thread, inside its mixing of this channel: starting the loop
// here fills the rest of the same buffer, so the seam is sample-exact.
void SDLCALL channelFinished(int channel) {
  if (channel < 0 || channel >= kLoopChannels) return;
  if (Mix_Chunk* next = g_loopNext[std::size_t(channel)].exchange(nullptr)) Mix_PlayChannel(channel, next, -1);
}

void clearLoopNext(int channel) {
  if (channel >= 0 && channel < kLoopChannels) g_loopNext[std::size_t(channel)].store(nullptr);
}

}  // namespace

MixerDevice::~MixerDevice() {
  if (!open_) return;
  for (int i = 0; i < kLoopChannels; ++i) clearLoopNext(i);
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  // Loop regions and pitched copies point into samples held elsewhere, so they go first.
  for (auto& [key, p] : pitched_) Mix_FreeChunk(chunk(p.chunk));
  for (void* c : loopChunks_) Mix_FreeChunk(chunk(c));
  for (void* c : chunks_) Mix_FreeChunk(chunk(c));
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerDevice::open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logWarning("no sound device found; the game plays without sound");
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logWarning("no sound device found; the game plays without sound");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  busy_.assign(std::size_t(Mix_AllocateChannels(kFirstChannels)), false);
  Mix_ChannelFinished(channelFinished);
  open_ = true;
  return true;
}

void MixerDevice::loadClip(std::size_t clip, const std::filesystem::path& file, double loopStart) {
  Mix_Chunk* decoded = Mix_LoadWAV(file.string().c_str());
  if (!decoded) throw ContentError(file.string(), std::string("cannot decode sound: ") + Mix_GetError());
  if (chunks_.size() <= clip) {
    chunks_.resize(clip + 1, nullptr);
    loopChunks_.resize(clip + 1, nullptr);
  }
  if (loopChunks_[clip]) Mix_FreeChunk(chunk(loopChunks_[clip]));
  if (chunks_[clip]) Mix_FreeChunk(chunk(chunks_[clip]));
  for (auto it = pitched_.begin(); it != pitched_.end();) {
    if (it->first.first != clip) {
      ++it;
      continue;
    }
    if (it->second.chunk) Mix_FreeChunk(chunk(it->second.chunk));
    it = pitched_.erase(it);
  }
  chunks_[clip] = decoded;
  loopChunks_[clip] = nullptr;
  if (loopStart <= 0) return;
  // The loop region is a view into the decoded samples (the mixer's own
  // rate and format), starting on a whole frame.
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  Uint32 frameBytes = Uint32(SDL_AUDIO_BITSIZE(format) / 8 * channels);
  Uint32 offset = Uint32(std::llround(loopStart * rate)) * frameBytes;
  if (frameBytes == 0 || offset >= decoded->alen) return;
  loopChunks_[clip] = Mix_QuickLoad_RAW(decoded->abuf + offset, decoded->alen - offset);
}

const MixerDevice::Pitched& MixerDevice::pitched(std::size_t clip, int hundredths) {
  auto [it, fresh] = pitched_.try_emplace({clip, hundredths});
  Pitched& p = it->second;
  if (!fresh) return p;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  if (format != AUDIO_S16SYS || channels <= 0) return p;  // the default format; others play unpitched
  const Mix_Chunk* source = chunk(chunks_[clip]);
  const auto* in = reinterpret_cast<const Sint16*>(source->abuf);
  const std::size_t frames = source->alen / (sizeof(Sint16) * std::size_t(channels));
  const double step = hundredths / 100.0;
  const std::size_t outFrames = std::size_t(double(frames) / step);
  if (frames < 2 || outFrames == 0) return p;
  p.samples.resize(outFrames * sizeof(Sint16) * std::size_t(channels));
  auto* out = reinterpret_cast<Sint16*>(p.samples.data());
  // Linear interpolation between neighbouring frames: for small shifts of
  // short sounds it is clean enough, and it is done once per pitch.
  for (std::size_t j = 0; j < outFrames; ++j) {
    double at = double(j) * step;
    std::size_t i = std::min(std::size_t(at), frames - 2);
    double t = std::min(at - double(i), 1.0);
    for (int c = 0; c < channels; ++c) {
      double a = in[i * std::size_t(channels) + std::size_t(c)],
             b = in[(i + 1) * std::size_t(channels) + std::size_t(c)];
      out[j * std::size_t(channels) + std::size_t(c)] = Sint16(std::lround(a + (b - a) * t));
    }
  }
  p.chunk = Mix_QuickLoad_RAW(p.samples.data(), Uint32(p.samples.size()));
  return p;
}

int MixerDevice::play(std::size_t clip, bool loop, float pitch) {
  if (clip >= chunks_.size() || !chunks_[clip]) return -1;
  void* sound = chunks_[clip];
  int hundredths = int(std::lround(pitch * 100));
  if (!loop && hundredths != 100)
    if (void* copy = pitched(clip, hundredths).chunk) sound = copy;
  auto freeSlot = std::find(busy_.begin(), busy_.end(), false);
  int channel = int(freeSlot - busy_.begin());
  if (freeSlot == busy_.end()) busy_.resize(std::size_t(Mix_AllocateChannels(int(busy_.size()) * 2)), false);
  if (std::size_t(channel) >= busy_.size()) return -1;
  Mix_Chunk* loopRegion = loop && channel < kLoopChannels ? chunk(loopChunks_[clip]) : nullptr;
  // With a loop region the clip plays once and the channel then goes on to
  // the region; set before the start, so even the shortest intro finds it.
  if (channel < kLoopChannels) g_loopNext[std::size_t(channel)].store(loopRegion);
  if (Mix_PlayChannel(channel, chunk(sound), loop && !loopRegion ? -1 : 0) < 0) {
    clearLoopNext(channel);
    return -1;
  }
  busy_[std::size_t(channel)] = true;
  return channel;
}

void MixerDevice::release(int channel) {
  clearLoopNext(channel);  // a halted intro must not go on to its loop
  Mix_HaltChannel(channel);
  busy_[std::size_t(channel)] = false;
}

bool MixerDevice::playing(int channel) const { return Mix_Playing(channel) != 0; }

void MixerDevice::setPaused(int channel, bool paused) {
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void MixerDevice::setMix(int channel, float volume, SpatialMix mix) {
  Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  auto ear = [](float gain) { return Uint8(std::lround(std::clamp(gain, 0.0f, 1.0f) * 255)); };
  Mix_SetPanning(channel, ear(mix.left), ear(mix.right));
}

}  // namespace eng
