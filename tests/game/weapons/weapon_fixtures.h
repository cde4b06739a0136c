#pragma once
// Small stand-ins for what weapons hit: an enemy that keeps a log of what the
// damage contract asked of it, a sleeping boss, a robot boss and a cracked
// wall, plus a headless world to put them in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/components/physics_body.h"
#include "engine/scene/entity.h"
#include "game/common/damage_target.h"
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
  /// A static box at `at`, tagged `tag`, with component T added.
  eng::Entity* thing(eng::Vec2 at, const std::string& tag, eng::Vec2 size = {0.3f, 0.3f}) {
    eng::Entity* e = world().create(tag.empty() ? "thing" : tag);
    e->setTag(tag);
    e->setPosition(at);
    e->add<eng::BoxCollider2D>()->setSize(size);
    return e;
  }
  /// An enemy stand-in: tagged "Enemy", a body and a solid box.
  TargetDummy* enemy(eng::Vec2 at) {
    eng::Entity* e = thing(at, "Enemy");
    e->add<eng::Rigidbody2D>()->bodyType = "kinematic";
    return e->add<TargetDummy>();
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
};

}  // namespace game::testing
