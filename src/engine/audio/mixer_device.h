#pragma once
// The one place that talks to SDL_mixer: opens the output, holds decoded
// clips and hands out mixer channels. AudioSystem uses it only when a device
// is open; SDL_mixer is global, so only one may be open at a time.
#include <cstddef>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "engine/audio/spatial_mix.h"

namespace eng {

class MixerDevice {
 public:
  MixerDevice() = default;
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  // Starts SDL audio and the mixer; on failure logs one warning and stays closed.
  bool open();
  bool isOpen() const { return open_; }

  // Decodes a file into clip slot `clip`; throws ContentError naming the file.
  // A loop start (seconds) above 0 marks where a looping play goes back to.
  void loadClip(std::size_t clip, const std::filesystem::path& file, double loopStart = 0);
  // Starts a clip on a free channel (adding channels when all are taken);
  // returns the channel, or -1 if the mixer refused. A looping clip with a
  // loop start plays through once, then its loop region repeats seamlessly.
  // A pitch other than 1 plays a resampled copy, made once per clip and pitch.
  int play(std::size_t clip, bool loop, float pitch = 1.0f);
  // Stops the channel and gives it back.
  void release(int channel);
  // True until the channel's clip has ended or it was stopped; pausing keeps it playing.
  bool playing(int channel) const;
  void setPaused(int channel, bool paused);
  // volume 0..1 for the whole sound, mix for the two ears.
  void setMix(int channel, float volume, SpatialMix mix);

 private:
  bool open_ = false;
  std::vector<void*> chunks_;      // Mix_Chunk*, kept out of this header
  std::vector<void*> loopChunks_;  // Mix_Chunk* over each clip's loop region, or null
  struct Pitched {
    void* chunk = nullptr;  // Mix_Chunk* over `samples`
    std::vector<unsigned char> samples;
  };
  // The resampled copy of a clip for a pitch in hundredths; null chunk when
  // the mixer's format cannot be resampled here.
  const Pitched& pitched(std::size_t clip, int hundredths);
  std::map<std::pair<std::size_t, int>, Pitched> pitched_;
  std::vector<bool> busy_;
};

}  // namespace eng
