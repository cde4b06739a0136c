// One-shot effects remove themselves once their animation (and the delay)
// has played, on the game clock.
#include "engine/app/engine.h"
#include "game/game_fixture.h"

namespace game::testing {
namespace {

using AnimationAutoDestroyTest = GameFixture;

TEST_F(AnimationAutoDestroyTest, TheEffectGoesAfterItsAnimationAndTheDelayOfGameClock) {
  struct Case {
    bool animator;  // the player's body animator: its state has no length of its own
    float delay;
  };
  for (Case c : {Case{false, 0.5f}, Case{true, 0.3f}}) {
    nlohmann::json components = nlohmann::json::array();
    if (c.animator) components.push_back({{"type", "SpriteAnimator"}, {"controller", "player/body"}});
    components.push_back({{"type", "AnimationAutoDestroy"}, {"delay", c.delay}});
    engine().templates.add(c.animator ? "AnimatedPuff" : "Puff", {{"components", components}});
    eng::Entity* puff = engine().spawn(c.animator ? "AnimatedPuff" : "Puff", {});
    eng::EntityId id = puff->id();
    run("frames 1");
    run("wait " + std::to_string(c.delay - 0.1f));
    EXPECT_NE(engine().world.resolve(id), nullptr) << "gone early, delay " << c.delay;
    engine().time.setTimeScale(0);
    run("wait 1");
    EXPECT_NE(engine().world.resolve(id), nullptr) << "the game clock stood still";
    engine().time.setTimeScale(1);
    run("wait 0.2");
    EXPECT_EQ(engine().world.resolve(id), nullptr) << "still there, delay " << c.delay;
  }
}

}  // namespace
}  // namespace game::testing
