// The two random streams: particles and screen shake draw from the
// presentation stream, so a run's gameplay draws are the same whether or not
// effects play, and both streams still repeat with the seed.
#include <vector>

#include "effects_fixture.h"
#include "engine/effects/camera_impulse.h"
#include "engine/effects/particle_system.h"

namespace eng::test {
namespace {

class PresentationStreamTest : public EffectsTest {
 protected:
  /// Ten frames, each with three gameplay draws (what a spawner or a
  /// critical-hit roll would take); with effects, every frame also emits
  /// particles and shakes the camera.
  std::vector<int> gameplayDraws(bool effects) {
    start(42);
    camera->add<CameraImpulseListener>();
    auto* shake = world().create("shake")->add<CameraImpulseSource>();
    shake->duration = 0.2f;
    auto* sparks = world().create("sparks")->add<ParticleSystem>();
    sparks->playOnAwake = false;
    std::vector<int> draws;
    for (int frame = 0; frame < 10; ++frame) {
      if (effects) {
        sparks->emit(5);
        shake->generateImpulse();
      }
      frames(1);
      for (int i = 0; i < 3; ++i) draws.push_back(engine().random.range(0, 1000));
    }
    return draws;
  }
};

TEST_F(PresentationStreamTest, EffectsNeverShiftAGameplayDraw) {
  std::vector<int> plain = gameplayDraws(false);
  EXPECT_EQ(gameplayDraws(true), plain);
}

TEST_F(PresentationStreamTest, BothStreamsRepeatWithTheSeedAndDifferFromEachOther) {
  auto firstDraws = [this](std::uint64_t seed, bool presentation) {
    start(seed);
    Random& r = presentation ? engine().presentationRandom : engine().random;
    std::vector<std::uint32_t> out;
    for (int i = 0; i < 8; ++i) out.push_back(r.next());
    return out;
  };
  for (std::uint64_t seed : {1u, 2u, 12345u}) {
    EXPECT_EQ(firstDraws(seed, true), firstDraws(seed, true)) << seed;
    EXPECT_NE(firstDraws(seed, true), firstDraws(seed, false)) << seed;
  }
  EXPECT_NE(firstDraws(1, true), firstDraws(2, true));
}

}  // namespace
}  // namespace eng::test
