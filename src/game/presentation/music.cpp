/*
 * Keeps one AudioSource supplied with tracks and shows the name of the last one started. setMusic
 * and setBossMusic choose a track and hand it to start(), which plays it and updates the label.
 * onFrame polls the source and calls setMusic once it has fallen silent, so a looping boss track
 * holds until something replaces it. The stopped_ flag keeps that poll from restarting music after
 * stopMusic.
 */
#include "game/presentation/music.h"

#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/scene/operation_call.h"
#include "engine/sound/audio_source.h"
#include "game/flow/save_keys.h"
#include "game/presentation/sound_manager.h"

namespace game {

namespace {}

void Music::describe(eng::ClassBuilder& c) {
  c.field("songList", &Music::songList)
      .field("bossSongList", &Music::bossSongList)
      .field("txtMusicText", &Music::txtMusicText)
      .operation("setMusic", &Music::setMusic)
      .operation("setBossMusic", &Music::setBossMusic)
      .operation("stopMusic", &Music::stopMusic)
      .operation("setVolume", &Music::setVolume)
      .operation("currentTrack", &Music::currentTrack)
      .operation("stopped", &Music::stopped);
}
GRUBBLES_COMPONENT(Music)

void Music::onCreate() {
  source_ = entity().get<eng::AudioSource>();
  if (!source_) throw eng::ContentError(entity().name(), "Music needs an AudioSource on its entity");
  // Leaves the first play to this component, so onStart can set the volume beforehand.
  source_->playOnAwake = false;
  for (const auto* list : {&songList, &bossSongList})
    for (const std::string& track : *list) SoundManager::checkClip(track, entity().name() + ": Music");
}

void Music::onStart() {
  setVolume(saveKeys::read(saveKeys::kMapMusicVolume));
  // A track already started by an earlier setMusic or setBossMusic call is left running.
  if (!source_->isPlaying()) setMusic();
}

void Music::onFrame() {
  if (source_ && !stopped_ && eng::engine().time.timeScale() > 0 && !source_->isPlaying()) setMusic();
}

void Music::setMusic() {
  stopped_ = false;
  // An empty list leaves the map silent rather than failing.
  if (songList.empty()) return;
  // The upper bound is exclusive: three songs give an index of 0, 1 or 2.
  int pick = eng::engine().presentationRandom.range(0, static_cast<int>(songList.size()));
  start(songList[static_cast<std::size_t>(pick)], false);
}

void Music::setBossMusic(bool bossMode) {
  if (!bossMode) {
    setMusic();
    return;
  }
  stopped_ = false;
  // Without boss tracks the current song plays on, and onFrame follows it with another from
  // songList.
  if (!bossSongList.empty()) start(bossSongList.front(), true);
}

void Music::stopMusic() {
  stopped_ = true;
  if (source_) source_->stop();
}

void Music::setVolume(float volume) {
  if (source_) source_->setVolume(volume);
}

void Music::start(const std::string& track, bool loop) {
  // A map that failed while it was being built may still ask for music as it
  // is torn down; without its source there is nothing to play.
  if (!source_) return;
  track_ = track;
  source_->clip = track;
  source_->loop = loop;
  source_->play();
  if (eng::Entity* label = txtMusicText.get()) eng::runOperation(*label, "setText", "Music: " + track, "Music");
}

}  // namespace game
