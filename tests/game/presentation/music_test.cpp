// The map's music on the real House content: random tracks one after
// another, none while the game stands still, the looping boss track and back,
// a stop that holds, the volume preference, the label, and track names
// checked when the map loads.
#include "game/presentation/music.h"
#include "engine/app/engine.h"
#include "engine/components/text_label.h"
#include "engine/core/content_error.h"
#include "engine/sound/audio_source.h"
#include "game/game_fixture.h"

namespace game::testing {
namespace {

// Loads the House map for each test and drives its Music component directly, reading the outcome
// from the AudioSource on the same entity. Both pointers are fetched once the map has loaded and
// belong to that world, so a test that loads the map again must fetch them again. Tests switch
// tracks through setMusic, setBossMusic and stopMusic, then run frames where the component has to
// react by itself to a track's end. The menu's music is tested at the end on the plain fixture.
class MusicTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 1");
    music = engine().world.first<Music>();
    ASSERT_NE(music, nullptr);
    source = music->entity().get<eng::AudioSource>();
  }
  /// Makes the tracks short clips, so a test can outlast one.
  void shortTracks() {
    // With a single entry the random pick can only be hitSound. Setting the music again replaces
    // the track already playing, which would otherwise have to end first.
    music->songList = {"hitSound"};
    music->setMusic();
  }
  void outlastTrack() {
    // The length comes from the loaded clip, so the wait still fits if the sound is replaced; the
    // extra 0.05 s carries it past the end.
    run("wait " + std::to_string(engine().audio.clipLength(engine().audio.findClip("hitSound")) + 0.05f));
  }
  Music* music = nullptr;
  eng::AudioSource* source = nullptr;
};

TEST_F(MusicTest, TheHousePlaysARandomTrackOfItsListOnceWithTheDefaultVolume) {
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->loop) << "a random track plays once";
  EXPECT_NE(std::find(music->songList.begin(), music->songList.end(), music->currentTrack()), music->songList.end());
  EXPECT_FLOAT_EQ(source->volume, 0.8f);
}

TEST_F(MusicTest, ATrackThatEndsIsFollowedButNotWhileTheGameStandsStill) {
  shortTracks();
  outlastTrack();
  EXPECT_TRUE(source->isPlaying()) << "the next track follows at once";

  engine().time.setTimeScale(0);
  // The clip plays out even at time scale 0, so the source falls silent here and the frames after
  // it give a follower its chance to start wrongly.
  outlastTrack();
  run("frames 3");
  EXPECT_FALSE(source->isPlaying()) << "no new track while paused";
  engine().time.setTimeScale(1);
  run("frames 1");
  EXPECT_TRUE(source->isPlaying()) << "the next track starts when play resumes";
}

TEST_F(MusicTest, BossModeLoopsTheFirstBossTrackAndLeavingItReturnsToRandomTracksAtOnce) {
  keepPlayerAlive();
  // Two entries let the check on the name tell the first one from a random pick.
  music->bossSongList = {"music_boss", "music_house"};
  music->setBossMusic(true);
  EXPECT_EQ(music->currentTrack(), "music_boss");
  EXPECT_TRUE(source->loop);
  run("wait 90");  // longer than the track
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(music->currentTrack(), "music_boss") << "the boss track loops instead of ending";

  music->setBossMusic(false);
  EXPECT_FALSE(source->loop);
  // No frame has run since boss mode was left, so the call itself must have changed the track.
  EXPECT_NE(music->currentTrack(), "music_boss");
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(MusicTest, StopMusicHoldsUntilTheMusicIsSetAgain) {
  // The second pass stops the ordinary track that the first pass started, so both ways of setting
  // the music are tried against a fresh stop.
  for (bool boss : {false, true}) {
    music->stopMusic();
    run("frames 5");
    EXPECT_FALSE(source->isPlaying()) << "no next track after a stop";
    EXPECT_TRUE(music->stopped());
    if (boss) {
      music->setBossMusic(true);
    } else {
      music->setMusic();
    }
    run("frames 1");
    EXPECT_TRUE(source->isPlaying()) << (boss ? "boss music" : "a track") << " after the stop";
  }
}

TEST_F(MusicTest, EmptyListsLeaveTheMapSilentInsteadOfFailing) {
  // Silence comes first, so a source playing at the end must have been started by one of the calls
  // on the empty lists.
  music->stopMusic();
  music->songList.clear();
  music->bossSongList.clear();
  music->setMusic();
  music->setBossMusic(true);
  music->setBossMusic(false);
  run("frames 3");
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(MusicTest, ALinkedLabelShowsTheTrackAndTheVolumeFollowsThePreference) {
  eng::Entity* label = engine().world.create("Music Label");
  auto* text = label->add<eng::TextLabel>();
  music->txtMusicText = eng::EntityRef(label);
  music->setBossMusic(true);
  // The label is read without running a frame, so it has to be written in the same call that sets
  // the track.
  EXPECT_EQ(text->text, "Music: music_boss");
  music->setMusic();
  EXPECT_EQ(text->text, "Music: " + music->currentTrack());

  // The preference is set before the map is loaded again, and the volume is read from the new
  // map's Music; the old pointers and label are not used after that.
  engine().preferences->setFloat("musicVolume", 0.3f);
  run("map House Normal; frames 1");
  music = engine().world.first<Music>();
  EXPECT_FLOAT_EQ(music->entity().get<eng::AudioSource>()->volume, 0.3f);
}

TEST_F(MusicTest, AnUnknownTrackNameStopsTheLoadNamingTheEntity) {
  // One name is right and one misspelt, so the error has to single out the bad one. The entity's
  // name, Radio, differs from the template's, BadMusic, so finding it in the message proves that
  // the entity is named.
  engine().templates.add("BadMusic", nlohmann::json::parse(R"({"name": "Radio", "components": [
      {"type": "AudioSource"}, {"type": "Music", "songList": ["music_house", "music_huose"]}]})"));
  try {
    engine().spawn("BadMusic", {});
    FAIL() << "the misspelt track was accepted";
  } catch (const eng::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Radio"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("music_huose"), std::string::npos) << e.what();
  }
}

using MenuMusicTest = GameFixture;

TEST_F(MenuMusicTest, TheMenuLoopsItsTrackAtTheMenusVolume) {
  run("menu; frames 2");
  eng::Entity* menuMusic = engine().world.find("Menu Music");
  ASSERT_NE(menuMusic, nullptr);
  auto* source = menuMusic->get<eng::AudioSource>();
  EXPECT_EQ(source->clip, "music_menu");
  EXPECT_TRUE(source->loop);
  EXPECT_TRUE(source->isPlaying());
  // The map's music starts at 0.8, so a menu that took over the map's default would fail here.
  EXPECT_FLOAT_EQ(source->volume, 1.0f) << "the menu's own default";
  EXPECT_GT(engine().audio.clipLoopStart(engine().audio.findClip("music_menu")), 0.0f) << "its intro plays once";
}

}  // namespace
}  // namespace game::testing
