// Particle systems in a headless application: bursts, lifetimes, emission
// rate, the cap, the two clocks, what reaches the renderer, and repeatable
// randomness.
#include <algorithm>
#include <cmath>
#include <vector>

#include "effects_fixture.h"
#include "engine/effects/particle_system.h"

namespace eng::test {
namespace {

// Builds systems whose particles come only from what a test asks for. Automatic play and the
// emission rate are off, and a 10 s lifetime outlasts the runs here, so an exact count reflects
// emission alone unless a test shortens the lifetime.
class ParticleTest : public EffectsTest {
 protected:
  /// A system that waits for play(), with particles that outlive the test unless told otherwise.
  ParticleSystem* system(Vec2 at = {}) {
    Entity* e = world().create("particles");
    e->setPosition(at);
    auto* ps = e->add<ParticleSystem>();
    ps->playOnAwake = false;
    ps->emissionRate = 0;
    ps->startLifetime = {10, 10};
    return ps;
  }
  // Positions are in world space and in list order. Comparing two results therefore also compares
  // the number of particles and their order.
  static std::vector<Vec2> positions(const ParticleSystem& ps) {
    std::vector<Vec2> out;
    for (const auto& p : ps.particles()) out.push_back(ps.worldPosition(p));
    return out;
  }
};

TEST_F(ParticleTest, PlayEmitsTheBurstAtOnceAndTheCapHoldsEveryWay) {
  ParticleSystem* ps = system();
  ps->burstCount = 7;
  ps->play();
  EXPECT_EQ(ps->particleCount(), 7);
  EXPECT_TRUE(ps->isPlaying());
  // Ten frames are enough to show that a burst belongs to the start of a cycle and does not repeat
  // on every frame.
  frames(10);
  EXPECT_EQ(ps->particleCount(), 7) << "no emission rate, so nothing more";

  ParticleSystem* capped = system();
  capped->maxParticles = 20;
  // The burst alone exceeds the cap. Half a second at 100 a second would then add 50 more, and
  // emit() another 5, so all three ways of making particles meet the limit of 20.
  capped->burstCount = 50;
  capped->emissionRate = 100;
  capped->play();
  EXPECT_EQ(capped->particleCount(), 20);
  frames(30);
  capped->emit(5);
  EXPECT_EQ(capped->particleCount(), 20);
}

TEST_F(ParticleTest, ParticlesDieAfterTheirLifetimeAndThenTheSystemStopsPlaying) {
  ParticleSystem* ps = system();
  ps->looping = false;
  // The emitting cycle ends at 0.1 s while the particles live until 0.5 s. That gap separates
  // isEmitting() from isPlaying(), which stays true as long as particles are alive.
  ps->duration = 0.1f;
  ps->burstCount = 5;
  ps->startLifetime = {0.5f, 0.5f};
  ps->play();
  frames(24);  // 0.4 s
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_TRUE(ps->isPlaying()) << "the cycle is over but particles live";
  EXPECT_FALSE(ps->isEmitting());
  // This makes 31 frames in all, about 0.517 s, just past the lifetime.
  frames(7);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, StopLetsTheLiveParticlesFinish) {
  ParticleSystem* ps = system();
  ps->emissionRate = 20;
  ps->startLifetime = {0.3f, 0.3f};
  ps->play();
  // In 0.5 s about ten particles are emitted, and those older than 0.3 s are already gone. The
  // live ones have different ages when stop() comes.
  frames(30);
  ASSERT_GT(ps->particleCount(), 0);
  ps->stop();
  frames(1);
  EXPECT_TRUE(ps->isPlaying());
  int left = ps->particleCount();
  EXPECT_GT(left, 0);
  // Together with the single frame above, 19 frames or about 0.317 s have passed since stop(), so
  // even the youngest particle has outlived its 0.3 s.
  frames(18);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());

  ps->play();
  // These particles would keep the system playing after stop(), so it is clear() that ends it at
  // once, with no frame in between.
  ps->emit(3);
  ps->stop();
  ps->clear();
  EXPECT_FALSE(ps->isPlaying()) << "stopped and cleared";
}

TEST_F(ParticleTest, EmissionRateGivesExactlyRateParticlesPerSecond) {
  struct Case {
    float rate;
    float dt;
    int frames;
    bool looping;
    float duration;
    int expected;
  };
  // The expected count is the rate times the emitting time. At 7 a second and 30 frames a second
  // each frame earns 0.233 of a particle, so the fraction must carry over. With a 0.3 s cycle at
  // 25 a second a cycle earns 7.5, so the half must also survive the start of the next cycle.
  const Case cases[] = {
      {30, 1.0f / 60, 60, true, 1, 30},      // one whole cycle
      {25, 1.0f / 50, 50, true, 0.3f, 25},   // several cycles in the second
      {7, 1.0f / 30, 30, true, 5, 7},        // a fraction of a particle per frame
      {20, 1.0f / 60, 60, false, 0.5f, 10},  // a single cycle stops halfway
  };
  for (const Case& c : cases) {
    ParticleSystem* ps = system();
    ps->emissionRate = c.rate;
    ps->looping = c.looping;
    ps->duration = c.duration;
    // The cap is far above every expected count, so it cannot hide an excess.
    ps->maxParticles = 1000;
    ps->play();
    frames(c.frames, c.dt);
    EXPECT_EQ(ps->particleCount(), c.expected) << "rate " << c.rate << ", cycle " << c.duration;
    world().destroy(&ps->entity());
  }
}

TEST_F(ParticleTest, LoopingRepeatsTheBurstEveryCycle) {
  ParticleSystem* ps = system();
  // A cycle is 15 frames, so 60 frames end exactly on the fifth burst. The long lifetime keeps the
  // earlier four bursts in the count.
  ps->duration = 0.25f;
  ps->burstCount = 4;
  ps->play();
  frames(60);
  EXPECT_EQ(ps->particleCount(), 4 * 5) << "at 0, 0.25, 0.5, 0.75 and 1 s";
}

TEST_F(ParticleTest, PausedGameClockFreezesAScaledSystemButNotAnUnscaledOne) {
  ParticleSystem* scaled = system();
  ParticleSystem* unscaled = system();
  unscaled->useUnscaledTime = true;
  // Both systems get the same settings, so only the choice of clock can explain a difference
  // between them.
  for (ParticleSystem* ps : {scaled, unscaled}) {
    ps->emissionRate = 10;
    ps->startSpeed = {1, 2};
    ps->play();
  }
  frames(30);
  // The first half second ran with both clocks moving. From here the game clock stands still while
  // frames go on passing real time.
  engine().time.setTimeScale(0);
  int count = scaled->particleCount();
  std::vector<Vec2> at = positions(*scaled);
  int unscaledCount = unscaled->particleCount();
  std::vector<Vec2> unscaledAt = positions(*unscaled);
  frames(30);
  EXPECT_EQ(scaled->particleCount(), count);
  EXPECT_EQ(positions(*scaled), at);
  EXPECT_GT(unscaled->particleCount(), unscaledCount);
  EXPECT_NE(positions(*unscaled)[0], unscaledAt[0]);
}

TEST_F(ParticleTest, PlayOnAwakeStartsOnEveryActivationAndDeactivationClears) {
  Entity* e = world().create("dust");
  // Added directly and not through system(), which would turn off playOnAwake, the field under
  // test.
  auto* ps = e->add<ParticleSystem>();
  ps->looping = false;
  ps->emissionRate = 0;
  ps->burstCount = 6;
  ps->startLifetime = {10, 10};
  EXPECT_EQ(ps->particleCount(), 0) << "the burst waits for the first frame, so fields set after adding count";
  frames(1);
  EXPECT_EQ(ps->particleCount(), 6);
  e->setActive(false);
  // The particles go as soon as the entity is deactivated, without waiting for a frame.
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  e->setActive(true);
  frames(1);
  EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(ParticleTest, ParticlesFlyInsideTheSpreadAroundTheFacing) {
  ParticleSystem* ps = system();
  // Rotation 0 faces up and positive angles turn left, so -90 faces right.
  ps->entity().setRotation(-90);  // facing right
  ps->spreadAngle = 30;
  ps->startSpeed = {1, 1};
  // emit() works without play(), and the velocities can be read before any frame has changed them.
  ps->emit(50);
  for (const auto& p : ps->particles()) {
    float offFacing = std::abs(facingAngle(p.velocity) - (-90));
    // The spread is the full width of the cone, so 30 degrees allow 15 on either side. The extra
    // 0.01 covers rounding.
    EXPECT_LE(offFacing, 15.01f);
    EXPECT_NEAR(p.velocity.length(), 1, 1e-4f);
  }
}

TEST_F(ParticleTest, AHueRangeTurnsEachParticlesHueAndKeepsItsStrengthAndAlpha) {
  ParticleSystem* ps = system();
  // The cap leaves room for the 300 particles emitted in one go below.
  ps->maxParticles = 400;
  ps->startColor = {1, 0, 0, 0.8f};  // pure red: hue 0

  ps->startHueRange = 60;  // 30 degrees either side: towards orange or pink, never further
  ps->emit(200);
  bool orange = false, pink = false;
  for (const auto& p : ps->particles()) {
    EXPECT_FLOAT_EQ(p.color.r, 1);
    // Turning red by 30 degrees towards orange raises green to 0.5, and turning it the other way
    // raises blue to 0.5. The lower of the two channels stays at 0.
    EXPECT_LE(std::max(p.color.g, p.color.b), 0.5f + 1e-4f);
    EXPECT_FLOAT_EQ(std::min(p.color.g, p.color.b), 0) << "saturation and brightness stay";
    EXPECT_FLOAT_EQ(p.color.a, 0.8f);
    orange |= p.color.g > 0.1f;
    pink |= p.color.b > 0.1f;
  }
  EXPECT_TRUE(orange && pink) << "both sides of red";

  ps->clear();
  ps->startHueRange = 360;
  ps->emit(300);
  int greenest = 0, bluest = 0;
  for (const auto& p : ps->particles()) {
    // Each comparison adds 1 when that channel is the strongest. An even spread round the wheel
    // gives each channel about 100 of the 300, so a floor of 50 leaves wide room for chance.
    greenest += p.color.g == std::max({p.color.r, p.color.g, p.color.b});
    bluest += p.color.b == std::max({p.color.r, p.color.g, p.color.b});
  }
  EXPECT_GT(greenest, 50) << "every colour of the wheel";
  EXPECT_GT(bluest, 50);

  ps->clear();
  // With equal channels there is no hue, so even the full 360 range must return the colour
  // unchanged, bit for bit.
  ps->startColor = {0.5f, 0.5f, 0.5f, 1};  // a grey has no hue to turn
  ps->emit(10);
  for (const auto& p : ps->particles()) EXPECT_EQ(p.color, ps->startColor);
}

TEST_F(ParticleTest, LocalParticlesMoveAndTurnWithTheEntityWorldOnesStay) {
  ParticleSystem* inWorld = system();
  ParticleSystem* local = system();
  local->simulateInWorld = false;
  for (ParticleSystem* ps : {inWorld, local}) {
    ps->startSpeed = {1, 1};
    // Without spread the direction is exactly the facing, so the positions below can be worked out
    // by hand.
    ps->spreadAngle = 0;
    ps->emit(1);
  }
  frames(30);  // half a unit up
  for (ParticleSystem* ps : {inWorld, local}) {
    ps->entity().setPosition({2, 0});
    ps->entity().setRotation(90);  // now facing left
  }
  // The world particle stays at (0, 0.5), where it flew. The local one is still half a unit along
  // the facing, which now points left from (2, 0), giving (1.5, 0).
  Vec2 w = inWorld->worldPosition(inWorld->particles()[0]);
  Vec2 l = local->worldPosition(local->particles()[0]);
  EXPECT_NEAR(w.x, 0, 1e-3f);
  EXPECT_NEAR(w.y, 0.5f, 1e-2f);
  EXPECT_NEAR(l.x, 1.5f, 1e-2f) << "half a unit along the entity's new facing";
  EXPECT_NEAR(l.y, 0, 1e-3f);
}

TEST_F(ParticleTest, EachLiveVisibleParticleIsOneDrawCall) {
  ParticleSystem* squares = system();
  squares->emit(12);
  ParticleSystem* sprites = system();
  sprites->sprite = "fx_dust";
  sprites->emit(5);
  // At (50, 50) the particles are alive but out of view, so they must add nothing to the 12
  // squares.
  ParticleSystem* offScreen = system({50, 50});
  offScreen->emit(9);
  frames(1);
  EXPECT_EQ(stats().shapes, 12) << "no sprite: small squares";
  EXPECT_EQ(stats().sprites, 5);
  sprites->clear();
  squares->entity().setActive(false);
  frames(1);
  EXPECT_EQ(stats().shapes, 0);
  EXPECT_EQ(stats().sprites, 0);
}

TEST_F(ParticleTest, ColourAndSizeFollowTheLifetime) {
  ParticleSystem* ps = system();
  ps->startLifetime = {1, 1};
  ps->startSize = {0.2f, 0.2f};
  // This is the factor the size reaches at the end of life. Half-way through it is 0.5, so a size
  // of 0.2 is drawn as 0.1.
  ps->sizeOverLifetime = 0;
  // The end colour multiplies the start colour. White leaves red and green alone, while alpha
  // falls from 1 to 0 and stands at 0.5 after 30 of 60 frames.
  ps->endColor = {1, 1, 1, 0};
  ps->setStartColor({1, 0.5f, 0.1f, 1});
  ps->emit(1);
  ps->setStartColor({0, 1, 0, 1});
  frames(30);
  const auto& p = ps->particles()[0];
  Color c = ps->currentColor(p);
  EXPECT_NEAR(c.r, 1, 1e-3f) << "a later start colour is for new particles only";
  EXPECT_NEAR(c.g, 0.5f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-2f) << "half-way faded";
  EXPECT_NEAR(ps->currentSize(p), 0.1f, 1e-3f);
  // The end colour is read when the current colour is asked for, so this changes a living
  // particle. Half-way to black the factor is 0.5, and red drops from 1 to 0.5.
  ps->endColor = {0, 0, 0, 1};
  EXPECT_NEAR(ps->currentColor(p).r, 0.5f, 1e-2f) << "a dark end tint darkens";
}

TEST_F(ParticleTest, OperationsWorkFromText) {
  ParticleSystem* ps = system();
  const ComponentClass& cls = ps->componentClass();
  // Operations are found by name and take their arguments as text, so each call also checks the
  // conversion to an int, a colour or a float.
  cls.findOperation("emit")->invoke(*ps, {"4"});
  cls.findOperation("setStartColor")->invoke(*ps, {"(1, 0, 0, 1)"});
  cls.findOperation("setEmissionRate")->invoke(*ps, {"12.5"});
  EXPECT_EQ(cls.findOperation("particleCount")->invoke(*ps, {}), 4);
  EXPECT_EQ(ps->startColor, (Color{1, 0, 0, 1}));
  EXPECT_FLOAT_EQ(ps->emissionRate, 12.5f);
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
  auto run = [this](std::uint64_t seed) {
    start(seed);
    ParticleSystem* ps = system();
    ps->startSpeed = {0.5f, 3};
    ps->startLifetime = {0.2f, 1};
    ps->drag = 0.5f;
    ps->emissionRate = 40;
    ps->burstCount = 10;
    ps->play();
    // In 0.75 s some particles with lifetimes between 0.2 and 1 s have died and others have not.
    // The comparison thus covers removal as well as emission, speed and drag.
    frames(45);
    return positions(*ps);
  };
  std::vector<Vec2> first = run(7);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(run(7), first);
  EXPECT_NE(run(8), first);
}

}  // namespace
}  // namespace eng::test
