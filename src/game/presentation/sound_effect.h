#pragma once
// One pooled sound player (the SoundManager's template): an entity with an
// AudioSource that plays one clip once and then deactivates itself, which
// hands it back to the pool. While inactive it does nothing and costs
// nothing; the manager activates it, sets `volume` and `spatial`, places it
// and calls play().
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {
class AudioSource;
}

namespace game {

class SoundEffect : public eng::Component {
  GRUBBLES_COMPONENT_BODY(SoundEffect)
  /// 0..1, the source's volume for the next play().
  float volume = 1;
  /// 0 = heard everywhere at full volume, 1 = positional (fades with the
  /// distance from the camera and pans to its side).
  float spatial = 0;

  /// Puts the clip (a sound file stem) into the source with `volume` and
  /// `spatial` and plays it once. An unknown clip plays nothing, and the
  /// player goes back to the pool on the next frame.
  void play(const std::string& clip);

  void onCreate() override;
  /// Back to the pool once the source has fallen silent.
  void onFrame() override;

 private:
  eng::AudioSource* source_ = nullptr;
};

}  // namespace game
