/*
 * Checks that the entity pool tells free entities from taken ones by their active flag, and that
 * percent draws cover exactly 0 to 99.
 */
#include "engine/app/engine.h"
#include "game/common/draws.h"
#include "game/common/entity_pool.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using CommonTest = GameFixture;

TEST_F(CommonTest, PoolHandsOutInactiveEntitiesInOrderAndGrowsOnlyWhenAllowed) {
  engine().templates.add("PoolThing", nlohmann::json::parse(R"({"components": []})"));
  eng::Entity* host = engine().world.create("pool");
  auto* pool = host->add<EntityPool>();
  pool->objectToPool = "PoolThing";
  pool->amountToPool = 2;
  pool->shouldExpand = false;
  // The settings above have to be in place before this first frame, after which the pool must hold
  // its two entities.
  run("frames 1");
  ASSERT_EQ(pool->count(), 2);
  eng::Entity* a = pool->GetPooledObject();
  EXPECT_EQ(a, pool->pooledObjects[0].get());
  EXPECT_FALSE(a->activeSelf()) << "the user activates what it gets";
  a->setActive(true);
  eng::Entity* b = pool->GetPooledObject();
  EXPECT_EQ(b, pool->pooledObjects[1].get());
  b->setActive(true);
  EXPECT_EQ(pool->GetPooledObject(), nullptr) << "all busy and the pool may not grow";
  a->setActive(false);
  EXPECT_EQ(pool->GetPooledObject(), a) << "a deactivated entity is back in the pool";
  a->setActive(true);
  pool->shouldExpand = true;
  eng::Entity* c = pool->GetPooledObject();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(pool->count(), 3);
}

// If all hundred values are equally likely, 2000 draws miss a given one with a chance of 0.99 to
// the power 2000, about 2 in a billion, so both ends can be expected exactly.
TEST_F(CommonTest, PercentDrawsStayInZeroToNinetyNine) {
  int low = 100, high = -1;
  for (int i = 0; i < 2000; ++i) {
    int d = percentDraw();
    low = std::min(low, d);
    high = std::max(high, d);
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 99);
}

}  // namespace
}  // namespace game::testing
