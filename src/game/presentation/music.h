#pragma once
// The map's music, on an entity with one AudioSource. It plays a random track
// of `songList` once, then another (the same one may come again), and so on;
// while the game stands still (time scale 0) a track that ends is not
// followed until play resumes. Boss rounds switch to the first boss track,
// looping, and back. The game-over screen stops the music for good: nothing
// starts again by itself until setMusic or setBossMusic is called. A linked
// text label shows "Music: " + the track's name.
//
// Track names are sound file stems (the recipes in assets/sounds/music/) and
// are checked when the map loads. Tracks with an intro loop from their loop
// start (see AudioSystem). Track choices come from the presentation random
// stream, so music never shifts a gameplay draw.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {
class AudioSource;
}

namespace game {

class Music : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Music)
  /// Tracks played at random, one after another, each once.
  std::vector<std::string> songList;
  /// Boss tracks; the first one loops through boss mode.
  std::vector<std::string> bossSongList;
  /// Optional label (any component with a "setText" operation) showing the track.
  eng::EntityRef txtMusicText;

  /// A random track of songList, once; clears a stop. Nothing with an empty list.
  void setMusic();
  /// On: the first boss track, looping. Off: back to a random track at once.
  void setBossMusic(bool bossMode);
  /// Stops the track and keeps the music silent until set again.
  void stopMusic();
  /// 0..1, the music source's volume.
  void setVolume(float volume);
  /// The track playing or last started ("" before any).
  const std::string& currentTrack() const { return track_; }
  bool stopped() const { return stopped_; }

  void onCreate() override;
  /// Volume from the preference "musicVolume" (default 0.8); a track if none plays.
  void onStart() override;
  /// The next track when one has ended, unless stopped or the game stands still.
  void onFrame() override;

 private:
  void start(const std::string& track, bool loop);
  eng::AudioSource* source_ = nullptr;
  std::string track_;
  bool stopped_ = false;
};

}  // namespace game
