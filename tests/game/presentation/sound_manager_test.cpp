// The map's sound pool on the real House content: overlapping sounds each get
// a player, the pool grows past its size when it may, players come back when
// their clip ends, and clip names from content are checked.
#include "game/presentation/sound_manager.h"
#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/sound/audio_source.h"
#include "game/game_fixture.h"
#include "game/presentation/sound_effect.h"

namespace game::testing {
namespace {

// Plays sounds through the House map's SoundManager and compares count, the size of the pool, with
// playingCount, the players in use. SetUp fetches the shared instance after the map has loaded and
// waits for silence, because the tests check exact numbers. Calls made in a row with no frame
// between them overlap, while a player whose clip has ended is free again only after time has been
// run, which is what outlast is for.
class SoundManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 1");
    sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    // The map's start sounds (the weapon being drawn) end first, so each test
    // begins with an idle pool.
    for (int i = 0; i < 600 && sounds->playingCount() > 0; ++i) run("frames 1");
    // The wait above gives up after 600 frames, so a sound that never ends fails the test here
    // instead of hanging it.
    ASSERT_EQ(sounds->playingCount(), 0);
  }
  /// Frames enough for the clip to end and its players to hand themselves back.
  void outlast(const std::string& clip) {
    float length = engine().audio.clipLength(engine().audio.findClip(clip));
    run("wait " + std::to_string(length + 0.05f) + "; frames 1");
  }
  SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, ThirtyOverlappingSoundsGrowThePoolAndThePlayersComeBack) {
  int startSize = sounds->count();
  ASSERT_LT(startSize, 30) << "the test needs the pool to grow";
  // No frame runs inside the loop, so no clip can end and each call needs its own player: a pool
  // that starts with 10, for example, has to add 20.
  for (int i = 0; i < 30; ++i) sounds->playSound("hitSound", 0.5f, {float(i), 0});
  EXPECT_EQ(sounds->count(), 30);
  EXPECT_EQ(sounds->playingCount(), 30);
  run("frames 2");
  EXPECT_EQ(sounds->playingCount(), 30) << "still sounding";

  outlast("hitSound");
  EXPECT_EQ(sounds->playingCount(), 0);
  // Had the first 30 players not come back, this second round would push the count to 60.
  for (int i = 0; i < 30; ++i) sounds->playSound("hitSound", 0.5f);
  EXPECT_EQ(sounds->count(), 30) << "returned players are used again before the pool grows";
}

TEST_F(SoundManagerTest, ThePlainFormIsHeardEverywhereThePositionalOneAtItsPoint) {
  sounds->playSound("click", 0.25f);
  sounds->playSound("explosion", 0.75f, {3, -2});
  // The pool is idle and no frame runs between the two calls, so the first sound sits in the first
  // player and the second in the next. A change in the order in which players are handed out would
  // break these indices.
  eng::Entity* plain = sounds->pooledObjects[0].get();
  eng::Entity* placed = sounds->pooledObjects[1].get();
  auto* plainSource = plain->get<eng::AudioSource>();
  auto* placedSource = placed->get<eng::AudioSource>();
  EXPECT_EQ(plainSource->clip, "click");
  EXPECT_FLOAT_EQ(plainSource->volume, 0.25f);
  // The blend is asked of the audio engine by source id, so it shows what is really in force
  // there: 0 ignores the position, 1 follows it fully.
  EXPECT_FLOAT_EQ(engine().audio.spatialBlend(plainSource->sourceId()), 0.0f);
  EXPECT_EQ(placedSource->clip, "explosion");
  EXPECT_FLOAT_EQ(engine().audio.volume(placedSource->sourceId()), 0.75f);
  EXPECT_FLOAT_EQ(engine().audio.spatialBlend(placedSource->sourceId()), 1.0f);
  EXPECT_EQ(placed->position(), (eng::Vec2{3, -2}));
  EXPECT_TRUE(plainSource->isPlaying());
  EXPECT_TRUE(placedSource->isPlaying());
}

TEST_F(SoundManagerTest, AFixedPoolSkipsSoundsWhenEveryPlayerIsBusy) {
  sounds->shouldExpand = false;
  int size = sounds->count();
  // Five calls more than there are players: the surplus must neither enlarge the pool nor count as
  // playing.
  for (int i = 0; i < size + 5; ++i) sounds->playSound("hitSound", 1);
  EXPECT_EQ(sounds->count(), size);
  EXPECT_EQ(sounds->playingCount(), size);
}

TEST_F(SoundManagerTest, ASwitchedOffManagerPlaysNothingAndLeavesNoPlayerBusy) {
  sounds->entity().setActive(false);
  // A player taken for a sound that cannot start would stay marked as busy, and the count after
  // switching back on would show it. The last call then proves that the manager plays again.
  for (int i = 0; i < 5; ++i) sounds->playSound("hitSound", 1);
  sounds->entity().setActive(true);
  EXPECT_EQ(sounds->playingCount(), 0);
  sounds->playSound("hitSound", 1);
  EXPECT_EQ(sounds->playingCount(), 1);
}

TEST_F(SoundManagerTest, AnUnknownClipPlaysNothingAndItsPlayerComesBack) {
  sounds->playSound("noSuchSound", 1);
  // The count is read only after a frame, which leaves a player taken for the missing clip time to
  // hand itself back.
  run("frames 1");
  EXPECT_EQ(sounds->playingCount(), 0);
}

TEST_F(SoundManagerTest, ClipNamesFromContentAreChecked) {
  EXPECT_NO_THROW(SoundManager::checkClip("gunShot", "weapons.json"));
  try {
    // The second argument says where the name came from; the error must carry it along with the
    // bad name, so that the faulty entry can be found.
    SoundManager::checkClip("gunShoot", "weapons.json: Pistol");
    FAIL() << "an unknown clip name must be refused";
  } catch (const eng::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("weapons.json: Pistol"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("gunShoot"), std::string::npos) << e.what();
  }
}

TEST_F(SoundManagerTest, TheConsoleCanPlaySoundsThroughTheSharedInstance) {
  // The inner quotes keep the point together as one argument despite its space. A count of two on
  // the fixture's pointer shows that both console calls reached the same instance.
  run("call SoundManager.SoundManager.playSound click 1; call SoundManager.SoundManager.playSoundAt click 1 \"(1, "
      "1)\"");
  EXPECT_EQ(sounds->playingCount(), 2);
}

}  // namespace
}  // namespace game::testing
