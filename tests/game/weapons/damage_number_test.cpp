// Damage numbers over hit Grubbles: the text of a damage, where and how a
// number shows, and its way back to the pool.
#include "game/weapons/presentation/damage_number.h"

#include "engine/components/physics_body.h"
#include "engine/components/text_label.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/entity.h"
#include "game/enemies/grubble.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/player/player_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

TEST(DamageNumberText, ShowsUpToTwoDecimalsRoundedHalfAwayFromZero) {
  struct Case {
    float damage;
    const char* shown;
  };
  // 0.125 is exact in binary and so a true half: it becomes 0.13, where rounding to even would
  // give 0.12. Trailing zeros and a bare point are dropped, so 1.999 rounds to 2.00 and shows as
  // 2, and 0.004 shows as 0.
  for (const Case& c :
       {Case{2.5f, "2.5"}, Case{7, "7"}, Case{1.333f, "1.33"}, Case{0.125f, "0.13"}, Case{10.1f, "10.1"},
        Case{20, "20"}, Case{0.004f, "0"}, Case{-1.5f, "-1.5"}, Case{1.999f, "2"}, Case{1234.56f, "1234.56"}})
    EXPECT_EQ(DamageNumber::format(c.damage), c.shown) << c.damage;
}

class DamageNumberTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 1");
    engine().world.findWithTag("RoundManager")->get<RoundManager>()->setBossMode(true);
    pool = DamageNumber_Pooler::SharedInstance;
    ASSERT_NE(pool, nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) app_->frame(engine().options().frameTime);
  }
  Grubble* grub() {
    eng::Entity* e = EnemyController::Instance()->spawnGrub(0, 1000, {6, -2}, 0, 4);
    e->get<eng::PathFollower>()->canMove = false;
    frames(1);
    return e->get<Grubble>();
  }
  std::vector<DamageNumber*> showing() {
    std::vector<DamageNumber*> out;
    // Numbers resting in the pool stay in the world as inactive entities, so they are filtered out
    // here. The whole hierarchy counts, because a number hangs under a parent.
    for (DamageNumber* n : engine().world.each<DamageNumber>())
      if (n->entity().activeInHierarchy()) out.push_back(n);
    return out;
  }
  DamageNumber_Pooler* pool = nullptr;
};

TEST_F(DamageNumberTest, AHitShowsItsDamageInsideTheGrubbleAndCriticalHitsStandOut) {
  Grubble* g = grub();
  const eng::Rect box = g->entity().get<eng::BoxCollider2D>()->bounds();
  PlayerScript::current()->critChance = -1;  // no critical hit
  g->takeDamage(2.5f, {0, 0});
  frames(1);
  std::vector<DamageNumber*> shown = showing();
  ASSERT_EQ(shown.size(), 1u);
  // The parent carries the place of the number, so its position is compared with the box.
  const eng::Vec2 at = shown[0]->entity().parent()->position();
  EXPECT_TRUE(at.x >= box.x && at.x <= box.x + box.w && at.y >= box.y && at.y <= box.y + box.h)
      << "placed inside the Grubble's box";
  auto* normal = shown[0]->entity().get<eng::TextLabel>();
  EXPECT_EQ(normal->text, "2.5");
  const float normalHeight = normal->height;

  PlayerScript::current()->critChance = 100;  // every hit critical: the damage doubles
  g->takeDamage(2.5f, {0, 0});
  frames(1);
  shown = showing();
  ASSERT_EQ(shown.size(), 2u);
  // The first number is still showing, so both are listed and the second is taken as the critical
  // one: 2.5 doubled gives 5.
  auto* critical = shown[1]->entity().get<eng::TextLabel>();
  EXPECT_EQ(critical->text, "5");
  EXPECT_GT(critical->height, normalHeight * 1.3f) << "a critical hit is larger";
  EXPECT_NE(critical->color, normal->color) << "and coloured";
}

TEST_F(DamageNumberTest, ANumberGoesBackToThePoolAfterItsShowAndTheBusyPoolGrows) {
  Grubble* g = grub();
  const int start = pool->count();
  // All hits land before a frame runs, so no number can return to the pool in between. If 10 were
  // resting at the start, 13 hits would use those up and need 3 new ones.
  for (int i = 0; i < start + 3; ++i) g->takeDamage(1, {0, 0});
  frames(1);
  EXPECT_EQ(static_cast<int>(showing().size()), start + 3) << "one number per hit";
  EXPECT_EQ(pool->count(), start + 3) << "a busy pool makes more";
  run("wait 1.2");
  EXPECT_TRUE(showing().empty()) << "all back in the pool after the show";
  // The pool does not shrink after the rush, so this hit must be served by a resting number;
  // making another would raise the count to start + 4.
  g->takeDamage(1, {0, 0});
  frames(1);
  EXPECT_EQ(showing().size(), 1u);
  EXPECT_EQ(pool->count(), start + 3) << "a resting number is used again";
}

}  // namespace
}  // namespace game::testing
