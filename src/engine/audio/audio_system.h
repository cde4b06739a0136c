#pragma once
// Sound for the game: clips loaded from files, sources that play them (one
// main clip plus any number of overlapping one-shots each), a listener for
// positional sound, and a master volume. Headless, no device is opened and
// every voice runs on the time passed to update(), so a seeded run ends each
// sound on the same frame every time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/spatial_mix.h"
#include "engine/core/math.h"

namespace eng {

class MixerDevice;

enum class ClipId : std::uint32_t { None = 0 };
enum class SourceId : std::uint32_t { None = 0 };

class AudioSystem {
 public:
  AudioSystem();
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Opens the audio output unless headless. Without one (headless, or the
  // device failed, which logs a warning) everything still works, silently.
  // Returns whether sound is heard. Call once, before loading clips.
  bool open(bool headless);
  bool hasDevice() const;

  // Loads a WAV or Ogg Vorbis file once per path; throws ContentError naming
  // a missing or undecodable file.
  ClipId loadClip(const std::filesystem::path& file);
  // Loads every .wav and .ogg under dir (recursively, in sorted order) and
  // makes each findable by its file stem; a later file with the same stem,
  // also from a later directory, replaces the earlier. Returns the count.
  int loadDirectory(const std::filesystem::path& dir);
  // The clip with this file stem, or ClipId::None.
  ClipId findClip(const std::string& name) const;
  // Seconds; 0 for ClipId::None.
  float clipLength(ClipId clip) const;
  // Seconds into the clip where a looping play goes back to: the end of a
  // track's intro, which plays once. 0 (the whole clip loops) for most clips.
  float clipLoopStart(ClipId clip) const;
  // The file stem, e.g. for showing the current track's name.
  std::string clipName(ClipId clip) const;

  // Unknown or destroyed sources are ignored by every call below, and a
  // ClipId::None plays nothing.
  SourceId createSource();
  void destroySource(SourceId source);
  // Replaces the source's main clip and starts it from the beginning. A
  // looping clip plays through once, then repeats from its loop start.
  void play(SourceId source, ClipId clip, bool loop = false);
  // Seconds into the main clip (0 without one); a loop counts from the clip's
  // start again at each pass, so it stays in [loopStart, length). Exact
  // headless; with a device, the time it has been heard.
  float playbackPosition(SourceId source) const;
  // Adds a fire-and-forget voice; it overlaps whatever the source already plays.
  // A pitch other than 1 (0.5..2, in steps of 1 %) plays the clip that much
  // faster and higher, or slower and lower, and so shorter or longer.
  void playOneShot(SourceId source, ClipId clip, float volumeScale = 1.0f, float pitch = 1.0f);
  // Stops the main clip and every one-shot.
  void stop(SourceId source);
  // A paused source keeps its voices and their remaining time; playing on it resumes it.
  void pause(SourceId source);
  void resume(SourceId source);
  // True while any voice of the source has not ended; paused voices count,
  // so a paused source is not taken for finished.
  bool isPlaying(SourceId source) const;
  bool isPaused(SourceId source) const;
  void setVolume(SourceId source, float volume);
  float volume(SourceId source) const;
  // 0 = heard everywhere at full volume, 1 = fully positional.
  void setSpatialBlend(SourceId source, float blend);
  float spatialBlend(SourceId source) const;
  void setPosition(SourceId source, Vec2 position);

  void setListener(Vec2 position);
  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }
  // Holds every voice (the app went to the background) without touching the
  // sources' own paused state.
  void pauseAll();
  void resumeAll();

  // Once a frame with unscaled seconds: ends finished voices and updates the
  // mix. Each unpaused voice advances by realDt; headless, that is what ends it.
  void update(float realDt);

 private:
  struct Clip {
    std::string name;
    std::filesystem::path path;
    double length = 0;     // seconds
    double loopStart = 0;  // seconds
  };
  struct Voice {
    ClipId clip = ClipId::None;
    bool loop = false;
    float scale = 1.0f;  // one-shot volume scale
    float pitch = 1.0f;  // playback rate: clip seconds per second
    double elapsed = 0;  // seconds into the clip, wrapped to the loop start by a loop
    int channel = -1;    // mixer channel with a device
  };
  struct Source {
    float volume = 1.0f;
    float blend = 0.0f;
    Vec2 position;
    bool paused = false;
    bool hasMain = false;  // voices[0] is the play() clip
    std::vector<Voice> voices;
  };

  const Clip* clipOf(ClipId clip) const;
  Source* sourceOf(SourceId source);
  const Source* sourceOf(SourceId source) const;
  void startVoice(Source& source, Voice voice, bool main);
  void endVoice(Voice& voice);
  void applyMix(const Source& source, const Voice& voice);
  void applyPause(const Source& source);

  std::unique_ptr<MixerDevice> device_;
  std::vector<Clip> clips_;
  std::unordered_map<std::string, ClipId> clipsByPath_;
  std::unordered_map<std::string, ClipId> clipsByName_;
  std::unordered_map<std::uint32_t, Source> sources_;
  std::uint32_t nextSource_ = 1;
  Vec2 listener_;
  float master_ = 1.0f;
  bool allPaused_ = false;
};

}  // namespace eng
