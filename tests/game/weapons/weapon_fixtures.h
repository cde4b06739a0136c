#pragma once
// Small stand-ins for what weapons hit: an enemy that keeps a log of what the
// damage contract asked of it, a sleeping boss, a robot boss and a cracked
// wall, plus a headless world to put them in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/scene/entity.h"
#include "game/common/damage_target.h"
#include "game/common/entity_pool.h"
#include "game/common/game_events.h"
#include "game/flow/game_manager.h"
#include "game/player/player_script.h"
#include "support/headless_app.h"

namespace game::testing {

class TargetDummy : public eng::Component, public DamageTarget {
  GRUBBLES_COMPONENT_BODY(TargetDummy)
  struct Hit {
    float damage;
    eng::Vec2 point;
  };
  struct Push {
    eng::Vec2 dir;
    bool opposite;
    float force;
    float length;
  };
  bool alive = true;
  bool init = true;
  std::vector<Hit> hits;
  std::vector<Push> pushes;

  bool isAlive() const override { return alive; }
  bool isInit() const override { return init; }
  void takeDamage(float d, eng::Vec2 p) override { hits.push_back({d, p}); }
  void push(eng::Vec2 d, bool o, float f, float t) override { pushes.push_back({d, o, f, t}); }
  void setOnFire(bool, float) override {}
  void setIced(bool) override {}
};

class SleeperDummy : public eng::Component, public WakesWhenShot {
  GRUBBLES_COMPONENT_BODY(SleeperDummy)
  int wakes = 0;
  void wakeUp() override { ++wakes; }
};

class RobotDummy : public eng::Component, public PlainDamageTarget {
  GRUBBLES_COMPONENT_BODY(RobotDummy)
  std::vector<float> hits;
  void takeDamage(float d) override { hits.push_back(d); }
};

class WallDummy : public eng::Component, public RemovableWall {
  GRUBBLES_COMPONENT_BODY(WallDummy)
  int removals = 0;
  void removeWall() override { ++removals; }
};

/// A headless game world with the real templates and no map.
class WeaponWorldTest : public eng::testing::HeadlessAppTest {
 protected:
  /// A solid box at `at`, tagged `tag`: static, or with a moving body
  /// (which alone hears a static trigger such as a blast).
  eng::Entity* thing(eng::Vec2 at, const std::string& tag, bool moving = false) {
    eng::Entity* e = world().create(tag.empty() ? "thing" : tag);
    e->setTag(tag);
    e->setPosition(at);
    if (moving) e->add<eng::Rigidbody2D>()->linearDamping = 50;  // stays about where it is put
    e->add<eng::BoxCollider2D>()->setSize({0.3f, 0.3f});
    return e;
  }
  /// An enemy stand-in: tagged "Enemy", a moving body and a solid box.
  TargetDummy* enemy(eng::Vec2 at) { return thing(at, "Enemy", true)->add<TargetDummy>(); }
  /// A bare player (body, circle, PlayerScript) tagged "Player".
  PlayerScript* player(eng::Vec2 at) {
    eng::Entity* e = world().create("Player");
    e->setTag("Player");
    e->setPosition(at);
    e->add<eng::Rigidbody2D>();
    e->add<eng::CircleCollider2D>()->setRadius(0.12f);
    auto* p = e->add<PlayerScript>();
    p->motion.stairsTimer = -10;  // a map's first second counts as just off the stairs
    return p;
  }
  /// A running play timer (the game manager of a map).
  GameManager* playTimerRunning() {
    auto* gm = world().create("GameManager")->add<GameManager>();
    gm->inMenu = false;
    return gm;
  }
  /// Records the achievements earned from now on.
  std::vector<int>& earnedAchievements() {
    achievementsSub_ = engine().events.subscribe<AchievementEarned>(
        [this](const AchievementEarned& a) { achievements_.push_back(a.id); });
    return achievements_;
  }
  /// Launches a pooled template as the weapons do; `setup` may set its fields first.
  template <class F = void (*)(eng::Entity&)>
  eng::Entity* launch(
      const std::string& templateName, eng::Vec2 at, float degrees = 0, F setup = [](eng::Entity&) {}) {
    eng::Entity* e = takeFromPool(templateName, at, degrees);
    EXPECT_NE(e, nullptr) << templateName;
    if (!e) return nullptr;
    setup(*e);
    e->setActive(true);
    return e;
  }
  eng::RayHit hitOn(eng::Entity* e, eng::Vec2 point = {0.5f, 0.25f}) {
    eng::RayHit hit;
    hit.collider = e->get<eng::Collider>()->id();
    hit.point = point;
    return hit;
  }
  int countNamed(const std::string& name) {
    int n = 0;
    for (eng::Entity* e : world().allEntities()) n += e->name() == name && e->activeInHierarchy();
    return n;
  }

 private:
  std::vector<int> achievements_;
  eng::EventBus::Subscription achievementsSub_;
};

}  // namespace game::testing
