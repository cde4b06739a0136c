// AudioSource in a headless application: clips end on time, loops keep going,
// one-shots overlap, switching the entity off silences it, and it follows its
// entity for positional sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/sound/audio_source.h"
#include "support/headless_app.h"

namespace {

// Matches the 0.02 s fixed step, so durations below can be counted in whole frames.
constexpr float kFrame = 1.0f / 50;

// Appends the lowest bytes of v, lowest first, the order WAV files use. put(out, 8000, 4) appends
// 40 1F 00 00 in hex.
void put(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// A silent 8-bit mono WAV, enough for the headless mixer to know its length.
void writeWav(const std::filesystem::path& file, double seconds) {
  // One byte for each frame: 0.3 seconds gives 2400 bytes of sound.
  const std::uint32_t rate = 8000, frames = std::uint32_t(seconds * rate);
  std::string body = "WAVEfmt ";
  // The format block: its length of 16 bytes, plain PCM, one channel, the sample rate, bytes per
  // second (equal to the rate at one byte per frame), bytes per frame, and bits per sample.
  put(body, 16, 4);
  put(body, 1, 2);
  put(body, 1, 2);
  put(body, rate, 4);
  put(body, rate, 4);
  put(body, 1, 2);
  put(body, 8, 2);
  body += "data";
  put(body, frames, 4);
  // Samples of 8 bits are unsigned in WAV, so silence is the middle value 0x80, not zero.
  body += std::string(frames, char(0x80));
  std::string riff = "RIFF";
  // This size counts all that follows it, so the body has to be complete first.
  put(riff, std::uint32_t(body.size()), 4);
  std::ofstream(file, std::ios::binary) << riff << body;
}

class AudioSourceTest : public eng::testing::HeadlessAppTest {
 protected:
  void SetUp() override {
    // Must come first: the data directory and the application used below come from the base class.
    HeadlessAppTest::SetUp();
    dir = data / "fixtures";
    std::filesystem::create_directories(dir / "sounds");
    // The rendered game sounds when this build has made them, else a clip of our own.
    clip = "gunShot";
    if (audio().findClip(clip) == eng::ClipId::None) {
      writeWav(dir / "sounds" / "testBeep.wav", 0.3);
      audio().loadDirectory(dir / "sounds");
      clip = "testBeep";
    }
    length = audio().clipLength(audio().findClip(clip));
    // The tests stop a few frames short of the clip's end, which needs a clip longer than that.
    ASSERT_GT(length, kFrame * 3);
  }
  eng::AudioSystem& audio() { return app->engine().audio; }
  void frames(int n) { HeadlessAppTest::frames(n, kFrame); }
  // Rounds up, so a clip that ends within a frame counts that whole frame: 0.31 s gives 16.
  int framesOf(float seconds) const { return int(std::ceil(seconds / kFrame)); }
  // Built in a batch like a template, so the fields are set before the source goes live.
  eng::AudioSource* source(bool playOnAwake = false) {
    world().beginBatch();
    eng::Entity* e = world().create("speaker");
    auto* s = e->add<eng::AudioSource>();
    s->clip = clip;
    s->playOnAwake = playOnAwake;
    world().endBatch();
    return s;
  }

  std::filesystem::path dir;
  std::string clip;
  float length = 0;
};

TEST_F(AudioSourceTest, PlayedClipStopsPlayingWhenItEnds) {
  auto* s = source();
  EXPECT_FALSE(s->isPlaying());
  s->play();
  // Two frames before the end it still plays; three more frames take it one past the end.
  frames(framesOf(length) - 2);
  EXPECT_TRUE(s->isPlaying());
  frames(3);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipOutlivesItsLengthUntilStopped) {
  auto* s = source();
  s->loop = true;
  s->play();
  frames(framesOf(length) * 3);
  EXPECT_TRUE(s->isPlaying());
  s->stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysEachTimeTheEntityComesBack) {
  auto* s = source(true);
  EXPECT_TRUE(s->isPlaying());
  s->entity().setActive(false);
  EXPECT_FALSE(s->isPlaying()) << "switching off silences it at once";
  s->entity().setActive(true);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, InactiveOrDestroyedSourceIsSilent) {
  auto* s = source();
  s->loop = true;
  s->play();
  s->entity().setActive(false);
  // Calls made while inactive must be dropped.
  s->play();
  s->playOneShot(clip);
  EXPECT_FALSE(s->isPlaying()) << "an inactive source does not start";

  auto* other = source();
  other->loop = true;
  other->play();
  // The id is fetched before the entity goes, because the component must not be touched once the
  // frame has freed it.
  eng::SourceId id = other->sourceId();
  world().destroy(&other->entity());
  EXPECT_FALSE(audio().isPlaying(id)) << "destroying stops it at once";
  frames(1);
  // Playing on a source that is gone must do nothing, rather than start a sound that no component
  // can stop.
  audio().play(id, audio().findClip(clip));
  EXPECT_FALSE(audio().isPlaying(id)) << "and its source is gone";
}

TEST_F(AudioSourceTest, OneShotsOverlapAndPauseHoldsThem) {
  auto* s = source();
  s->play();
  // With a clip of 15 frames, the one-shot starts at frame 7. The check comes at frame 16, after
  // the clip's own end at 15 but before the one-shot's at 22.
  frames(framesOf(length) / 2);
  s->playOneShotScaled(clip, 0.5f);
  frames(framesOf(length) / 2 + 2);
  EXPECT_TRUE(s->isPlaying()) << "the one-shot started later, so it is still going";
  s->pause();
  frames(framesOf(length) * 2);
  EXPECT_TRUE(s->isPlaying()) << "a paused source is not taken for finished";
  s->unPause();
  // A full clip length is more than what was left of the one-shot, so by now the source must have
  // finished.
  frames(framesOf(length));
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, FieldsWrittenByGameCodeReachTheMixerEachFrame) {
  auto* s = source();
  s->play();
  s->volume = 0.4f;
  s->spatialBlend = 1;
  // Plain writes to the fields reach the mixer only when a frame runs. setVolume() below needs no
  // frame.
  frames(1);
  EXPECT_FLOAT_EQ(audio().volume(s->sourceId()), 0.4f);
  EXPECT_FLOAT_EQ(audio().spatialBlend(s->sourceId()), 1.0f);
  s->setVolume(0.7f);
  EXPECT_FLOAT_EQ(audio().volume(s->sourceId()), 0.7f) << "setVolume applies at once";
}

TEST_F(AudioSourceTest, MissingClipWarnsOncePerNameAndPlaysNothing) {
  std::vector<std::string> warnings;
  auto previous = eng::setLogSink([&](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Warning) warnings.emplace_back(m);
    // A missing clip asked for while playing is a warning, not an error.
    EXPECT_NE(level, eng::LogLevel::Error);
  });
  auto* s = source();
  s->setClip("noSuchSound");
  s->play();
  s->play();
  s->playOneShot("noSuchSound");
  eng::setLogSink(previous);
  EXPECT_FALSE(s->isPlaying());
  // Three requests for the same name, by play() and playOneShot(), must give one warning.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("noSuchSound"), std::string::npos);
}

TEST_F(AudioSourceTest, AClipNamedByContentMustExistWhenItLoads) {
  // Adding the template is outside the try block: the unknown clip must be accepted here and
  // refused only when the template is spawned.
  engine().templates.add("Radio",
                         nlohmann::json::parse(R"({"components": [{"type": "AudioSource", "clip": "noSuchSound"}]})"));
  try {
    engine().spawn("Radio", {});
    ADD_FAILURE() << "the unknown clip was accepted";
  } catch (const eng::ContentError& e) {
    // The message has to name both the template and the clip, so that the author of the content
    // can find the mistake.
    EXPECT_NE(std::string(e.what()).find("Radio"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("noSuchSound"), std::string::npos) << e.what();
  }
  // The nested braces build the same shape as the text above: an object whose "components" is a
  // list of one object.
  engine().templates.add("GoodRadio", {{"components", {{{"type", "AudioSource"}, {"clip", clip}}}}});
  EXPECT_NO_THROW(engine().spawn("GoodRadio", {}));
}

}  // namespace
