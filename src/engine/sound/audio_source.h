#pragma once
// Sound on an entity: one audio-system source that follows the entity for
// positional sound, plays a named clip (the sound file's stem, e.g.
// "gunShot") and overlapping one-shots, and falls silent when the entity is
// deactivated or destroyed. A `clip` given by a map or template must name a
// loaded sound: the load stops with an error naming the entity otherwise. isPlaying() turns false on the frame the last
// clip ends, which is how pooled sound players know they are free again.
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class AudioSource : public Component {
  GRUBBLES_COMPONENT_BODY(AudioSource)
  /// Clip name: a sound file stem.
  std::string clip;
  /// 0..1, before the master volume.
  float volume = 1;
  /// The main clip starts over when it ends.
  bool loop = false;
  /// Plays the clip whenever the source goes live (created or reactivated).
  bool playOnAwake = true;
  /// 0 = heard everywhere at full volume, 1 = fully positional.
  float spatialBlend = 0;

  /// Starts `clip` from the beginning, replacing the main clip.
  void play();
  /// Plays a clip over whatever is playing, at `volume`.
  void playOneShot(const std::string& clipName);
  /// Plays a clip over whatever is playing, at `volume` × scale.
  void playOneShotScaled(const std::string& clipName, float scale);
  void stop();
  void pause();
  void unPause();
  /// True while the main clip or any one-shot has not ended; a paused source still counts.
  bool isPlaying() const;
  void setVolume(float v);
  /// Takes effect at the next play().
  void setClip(const std::string& clipName) { clip = clipName; }
  /// The audio-system source behind this component (None until created).
  SourceId sourceId() const { return source_; }

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;
  void onLateFrame() override;
  void onDestroy() override;

 private:
  // The clip of that name, or None after one warning per unknown name.
  ClipId resolve(const std::string& clipName) const;
  // Pushes position, volume and blend to the audio system.
  void sync();
  SourceId source_ = SourceId::None;
};

}  // namespace eng
