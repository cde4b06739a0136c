#include "engine/audio/mixer_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/content_error.h"
#include "engine/core/log.h"

namespace eng {
namespace {

constexpr int kFirstChannels = 32;

Mix_Chunk* chunk(void* p) { return static_cast<Mix_Chunk*>(p); }

}  // namespace

MixerDevice::~MixerDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);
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
  open_ = true;
  return true;
}

void MixerDevice::loadClip(std::size_t clip, const std::filesystem::path& file) {
  Mix_Chunk* decoded = Mix_LoadWAV(file.string().c_str());
  if (!decoded) throw ContentError(file.string(), std::string("cannot decode sound: ") + Mix_GetError());
  if (chunks_.size() <= clip) chunks_.resize(clip + 1, nullptr);
  if (chunks_[clip]) Mix_FreeChunk(chunk(chunks_[clip]));
  chunks_[clip] = decoded;
}

int MixerDevice::play(std::size_t clip, bool loop) {
  if (clip >= chunks_.size() || !chunks_[clip]) return -1;
  auto freeSlot = std::find(busy_.begin(), busy_.end(), false);
  int channel = int(freeSlot - busy_.begin());
  if (freeSlot == busy_.end()) busy_.resize(std::size_t(Mix_AllocateChannels(int(busy_.size()) * 2)), false);
  if (std::size_t(channel) >= busy_.size()) return -1;
  channel = Mix_PlayChannel(channel, chunk(chunks_[clip]), loop ? -1 : 0);
  if (channel < 0) return -1;
  busy_[std::size_t(channel)] = true;
  return channel;
}

void MixerDevice::release(int channel) {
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
