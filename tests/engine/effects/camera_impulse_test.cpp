// Camera impulses: a source shakes the main camera's listener, the shake dies
// away over its duration, impulses add up, and a seed repeats the shake.
#include <algorithm>
#include <limits>
#include <vector>

#include "effects_fixture.h"
#include "engine/effects/camera_impulse.h"

namespace eng::test {
namespace {

// The listener sits on the fixture's main camera and the source on an entity of its own, so a
// shake reaches the camera without the two being linked. Both pointers belong to the application
// that SetUp started. A test that calls start() again gets a fresh world and must add its own
// pair, as the seed and strength tests do.
class ImpulseTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    listener = camera->add<CameraImpulseListener>();
    source = world().create("explosion")->add<CameraImpulseSource>();
    // Unit amplitude makes the argument of generateImpulse the amplitude of the impulse itself. At
    // 60 frames a second the 0.3 s duration is 18 frames.
    source->amplitude = 1;
    source->duration = 0.3f;
  }
  CameraImpulseListener* listener = nullptr;
  CameraImpulseSource* source = nullptr;
};

TEST_F(ImpulseTest, OffsetDecaysToNothingAfterTheDuration) {
  EXPECT_EQ(CameraImpulseListener::currentOffset(), (Vec2{}));
  source->generateImpulse();
  frames(1);
  Vec2 early = CameraImpulseListener::currentOffset();
  EXPECT_GT(early.length(), 0.01f);
  // Each axis may reach 0.1, so the longest offset is the diagonal, 0.1 times the square root of
  // 2, about 0.1414.
  EXPECT_LE(early.length(), 0.1f * 1.4143f) << "gain 0.1 per unit of amplitude, on two axes";
  float peakLate = 0;
  // With the frame above, i = 10 to 13 are frames 12 to 15, or 0.2 to 0.25 s. The peak of four
  // frames is taken because a single frame may happen to pass near zero.
  for (int i = 0; i < 14; ++i) {
    frames(1);
    if (i >= 10) peakLate = std::max(peakLate, CameraImpulseListener::currentOffset().length());
  }
  EXPECT_LT(peakLate, early.length() / 4) << "dying away near the end";
  frames(3);  // past 0.3 s
  EXPECT_EQ(CameraImpulseListener::currentOffset(), (Vec2{}));
  EXPECT_TRUE(listener->impulses().empty());
  EXPECT_EQ(camera->position(), (Vec2{})) << "the camera entity itself never moves";
}

TEST_F(ImpulseTest, AmplitudeScalesTheShakeAndImpulsesAdd) {
  source->generateImpulse(0);
  EXPECT_TRUE(listener->impulses().empty()) << "no strength, no shake";
  source->generateImpulse(2);
  // Without an argument the strength is 1, so the two impulses have amplitudes 2 and 1. Their sum,
  // 3, gives the bound below, about 0.42.
  source->generateImpulse();
  ASSERT_EQ(listener->impulses().size(), 2u);
  EXPECT_FLOAT_EQ(listener->impulses()[0].amplitude, 2);
  frames(1);
  EXPECT_GT(listener->offset().length(), 0);
  EXPECT_LE(listener->offset().length(), 3 * 0.1f * 1.4143f);
}

TEST_F(ImpulseTest, OnlyTheMainCamerasActiveListenerCounts) {
  source->generateImpulse();
  frames(1);
  // The shake must be running here, or the zero after disabling would prove nothing.
  ASSERT_NE(CameraImpulseListener::currentOffset(), (Vec2{}));
  listener->setEnabled(false);
  EXPECT_EQ(CameraImpulseListener::currentOffset(), (Vec2{}));
  listener->setEnabled(true);
  EXPECT_TRUE(listener->impulses().empty()) << "switching off drops the shake";
}

TEST_F(ImpulseTest, TheSameSeedShakesTheSameWay) {
  // Each run restarts the application, so the random stream begins again from the seed and nothing
  // is left over from the run before.
  auto run = [this](std::uint64_t seed) {
    start(seed);
    auto* l = camera->add<CameraImpulseListener>();
    auto* s = world().create("gun")->add<CameraImpulseSource>();
    std::vector<Vec2> path;
    s->generateImpulse();
    for (int i = 0; i < 10; ++i) {
      frames(1);
      path.push_back(l->offset());
    }
    return path;
  };
  std::vector<Vec2> first = run(3);
  EXPECT_EQ(run(3), first);
  EXPECT_NE(run(4), first);
}

TEST_F(ImpulseTest, TheShakeStrengthScalesEveryOffsetAndNoneKeepsThePictureStill) {
  // The same seed, the same impulses; only the player's strength differs.
  auto run = [this](float strength) {
    start(5);
    // This must follow start(), which puts the strength back to 1.
    setShakeStrength(strength);
    auto* l = camera->add<CameraImpulseListener>();
    auto* s = world().create("gun")->add<CameraImpulseSource>();
    s->generateImpulse(3);
    std::vector<Vec2> path;
    for (int i = 0; i < 8; ++i) {
      frames(1);
      path.push_back(l->offset());
      // What the frame drew: the camera's own place, or shaken off it.
      path.push_back(engine().renderer->camera().position);
    }
    return path;
  };
  const std::vector<Vec2> full = run(1), half = run(0.5f), none = run(0);
  ASSERT_EQ(full.size(), half.size());
  bool shook = false;
  for (std::size_t i = 0; i < full.size(); ++i) {
    EXPECT_NEAR(half[i].x, full[i].x / 2, 1e-5f) << i;
    EXPECT_NEAR(half[i].y, full[i].y / 2, 1e-5f) << i;
    EXPECT_EQ(none[i], (Vec2{})) << "frame " << i / 2 << (i % 2 ? ", drawn" : ", offset");
    shook = shook || full[i] != Vec2{};
  }
  // If nothing had shaken, all the comparisons above would hold with zeros.
  EXPECT_TRUE(shook);
  struct Case {
    float given, kept;
  };
  // Strengths are held to the range 0 to 1, and a NaN, which no ordinary comparison can clamp,
  // becomes full strength.
  for (Case c : {Case{-1, 0}, Case{2, 1}, Case{std::numeric_limits<float>::quiet_NaN(), 1}}) {
    setShakeStrength(c.given);
    EXPECT_EQ(shakeStrength(), c.kept) << c.given;
  }
  start(5);
  EXPECT_EQ(shakeStrength(), 1) << "a new run starts at full strength until the game applies the stored one";
}

}  // namespace
}  // namespace eng::test
