// The traps that work by touch and the lure mine, on the House: wear and its
// looks, what each does to the Grubbles stepping in, the fire trap's own
// clock, and the mine that draws every Grubble until it is gone.
#include <gtest/gtest.h>

#include <vector>

#include "engine/components/sprite_renderer.h"
#include "engine/core/content_error.h"
#include "engine/storage/save_store.h"
#include "game/common/game_events.h"
#include "game/flow/game_manager.h"
#include "game/traps/mine_trap.h"
#include "game/traps/trap_kinds.h"
#include "game/traps/trap_wear.h"
#include "traps/trap_fixture.h"

namespace game::testing {
namespace {

TEST(TrapWear, TheLookFollowsTheDurabilityLeft) {
  struct Case {
    int durability, look;
  };
  // The cases sit on both sides of each change: 75, 50 and 25 still belong to the better look, and
  // one point less moves to the next. Look 4 lasts down to 1; zero and below share look 5, so
  // damage that overshoots, as in -4, needs no clamping first.
  for (const Case& c :
       std::vector<Case>{{100, 1}, {75, 1}, {74, 2}, {50, 2}, {49, 3}, {25, 3}, {24, 4}, {1, 4}, {0, 5}, {-4, 5}})
    EXPECT_EQ(trapLook(c.durability), c.look) << "durability " << c.durability;
}

// A trap in map data without a wear look or with a bad damage stops loading,
// naming the object.
TEST_F(TrapTest, ATrapMissingAWearLookOrWithABadDamageIsALoadError) {
  const std::pair<const char*, nlohmann::json> cases[] = {
      {"Nailtrap", {{"trap3", ""}}},
      {"FireTrap", {{"trap5", ""}}},
      {"IceTrap", {{"attackDamage", -1}}},
  };
  for (const auto& [name, overrides] : cases) {
    SCOPED_TRACE(name + (" " + overrides.dump()));
    eng::SpawnOptions o;
    o.position = {0, 0};
    o.overrides = overrides;
    try {
      engine().templates.spawn(engine().world, name, o);
      ADD_FAILURE() << "loaded";
    } catch (const eng::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
    }
  }
}

// Each round brings a new Grubble, so every round is a fresh entry costing 5 durability: twenty of
// them take 100 to 0. The Grubble is removed and a frame run before the next one arrives, so no
// two stand in the trap together.
TEST_F(TrapTest, ANailTrapHurtsEachEntryAndBreaksAtTheTwentieth) {
  auto* nails = build<Nailtrap>("Nailtrap", kFloor);
  ASSERT_NE(nails, nullptr);
  const int listed = registry().count();
  auto* sprite = nails->entity().get<eng::SpriteRenderer>();
  // Entry n leaves 100 - 5n: the looks change at 70, 45 and 20.
  for (int entry = 1; entry <= 20; ++entry) {
    Grubble* g = grub(kFloor);
    frame();
    EXPECT_FLOAT_EQ(g->hp, 1000 - 5) << "entry " << entry;
    g->Remove();
    frame();
    // Entry 5 leaves exactly 75, which still has the first look; entry 6 leaves 70 and is the
    // first below it. Entries 10 and 15 likewise leave 50 and 25, one entry before a change.
    const char* look = entry == 6 ? "nailtrap_2" : entry == 11 ? "nailtrap_3" : entry == 16 ? "nailtrap_4" : nullptr;
    if (look) {
      EXPECT_EQ(sprite->sprite, look) << "entry " << entry;
    }
    if (entry < 20) {
      ASSERT_TRUE(nails->alive) << "entry " << entry;
    }
  }
  EXPECT_FALSE(nails->alive);
  EXPECT_EQ(registry().count(), listed - 1) << "a broken trap leaves the registry";
}

TEST_F(TrapTest, AnIceTrapWearsOnEntriesOnlyAndKeepsAStayingGrubbleFrozen) {
  auto* ice = build<IceTrap>("IceTrap", kFloor);
  Grubble* g = grub(kFloor);
  frame();
  EXPECT_TRUE(g->iced);
  EXPECT_EQ(ice->durability, 95);
  wait(1);
  EXPECT_EQ(ice->durability, 95) << "staying inside wears nothing";
  EXPECT_TRUE(g->iced);
  // iceTimer holds a moment on the play timer. Set only at the entry, it would now lag about a
  // second behind, far outside the 0.05 allowed.
  EXPECT_NEAR(g->iceTimer, playTimer(), 0.05f) << "the freeze restarts while it stays";
}

// Each 4 s step takes 26: 100, 74, 48, 22 and then -4, which is below zero and ends the trap. The
// checks lie 0.1 s before or after a step, so frame rounding in wait() does not decide the result.
TEST_F(TrapTest, AFireTrapWearsOnThePlayTimerAndBurnsOutAt16Seconds) {
  auto* fire = build<FireTrap>("FireTrap", kFloor);
  struct Step {
    float at;
    int durability;
    const char* sprite;
  };
  float waited = 0;
  auto* sprite = fire->entity().get<eng::SpriteRenderer>();
  for (const Step& s : std::vector<Step>{
           {3.9f, 100, "firetrap_1"}, {4.1f, 74, "firetrap_2"}, {8.1f, 48, "firetrap_3"}, {12.1f, 22, "firetrap_4"}}) {
    wait(s.at - waited);
    waited = s.at;
    EXPECT_EQ(fire->durability, s.durability) << "at " << s.at << " s";
    EXPECT_EQ(sprite->sprite, s.sprite) << "at " << s.at << " s";
  }
  wait(16.1f - waited);
  EXPECT_FALSE(fire->alive) << "burnt out at the fourth step";
}

TEST_F(TrapTest, ARestoredFireTrapBurnsOnFromItsSavedPlayTime) {
  // A continued run: the play timer is far along, the game clock has just started.
  GameManager::Instance()->gameTimer = 500;
  // The saved step at 496.5 lies 3.5 s back when the trap starts, so the next is due at 500.5.
  // After 0.3 s the timer stands near 500.3 and nothing has changed; after 0.4 s more it is past
  // 500.5 and 26 comes off the 74.
  auto* fire = build<FireTrap>("FireTrap", kFloor, {{"FireTrap.timer", 496.5f}, {"FireTrap.durability", 74}});
  EXPECT_EQ(fire->entity().get<eng::SpriteRenderer>()->sprite, "firetrap_2") << "the saved wear shows";
  wait(0.3f);
  EXPECT_EQ(fire->durability, 74);
  wait(0.4f);
  EXPECT_EQ(fire->durability, 48) << "4 s of play after the saved step";
}

TEST_F(TrapTest, AFireTrapSetsGrubblesAlight) {
  build<FireTrap>("FireTrap", kFloor);
  Grubble* g = grub(kFloor);
  frame();
  EXPECT_TRUE(g->onFire);
  EXPECT_FLOAT_EQ(g->onFireDamage, 5);
}

class LureMineTest : public TrapTest {
 protected:
  // The first two stand about 2 units from kFloor, the third about 8.6, so the lure is tested near
  // and far. Each grub() call runs a frame, so all three are started before a mine is built.
  std::vector<Grubble*> crowd() { return {grub({10, -1}), grub({14, -1.5f}), grub({3.5f, -2.5f})}; }
  void expectChasing(const std::vector<Grubble*>& grubs, eng::Entity* target, const char* what) {
    for (Grubble* g : grubs) EXPECT_EQ(pathTarget(g), target) << what;
  }
};

TEST_F(LureMineTest, EveryGrubbleChasesTheMineAndLaterOnesToo) {
  std::vector<Grubble*> grubs = crowd();
  auto* mine = build<MineTrap>("MineTrap", kFloor);
  frame();
  EXPECT_EQ(enemies().getActiveMine(), &mine->entity());
  grubs.push_back(grub({11, -1.2f}));
  frame();
  expectChasing(grubs, &mine->entity(), "lured");
}

TEST_F(LureMineTest, TheLureEndsHoweverTheMineGoes) {
  enum class Way { Blast, Flattened, Removed };
  for (Way way : {Way::Blast, Way::Flattened, Way::Removed}) {
    const char* name = way == Way::Blast ? "its blast" : way == Way::Flattened ? "flattened by the boss" : "removed";
    std::vector<Grubble*> grubs = crowd();
    auto* mine = build<MineTrap>("MineTrap", kFloor);
    frame();
    ASSERT_EQ(enemies().getActiveMine(), &mine->entity()) << name;
    if (way == Way::Blast) wait(15.2f);
    if (way == Way::Flattened) mine->destroyTrapPublic();
    if (way == Way::Removed) engine().world.destroy(&mine->entity());
    frame();
    EXPECT_EQ(enemies().activeMine.id().valid(), false) << name;
    for (Grubble* g : grubs) {
      EXPECT_FALSE(g->activeMine.id().valid()) << name;
      EXPECT_EQ(pathTarget(g), &player().entity()) << name;
      // Removed so that the next way starts with its own crowd; the frame after the loop lets the
      // removal take effect.
      g->Remove();
    }
    frame();
  }
}

TEST_F(LureMineTest, ASecondMineTakesOverAndOutlivesTheFirst) {
  std::vector<Grubble*> grubs = crowd();
  auto* first = build<MineTrap>("MineTrap", kFloor);
  frame();
  auto* second = build<MineTrap>("MineTrap", {10, -1.6f});
  frame();
  EXPECT_EQ(enemies().getActiveMine(), &second->entity());
  // An ending mine may clear the lure only if it is still the active one. Clearing it without that
  // check would send the crowd back to the player while the second mine stands.
  first->destroyTrapPublic();
  frame();
  EXPECT_EQ(enemies().getActiveMine(), &second->entity()) << "flattening the old mine keeps the new one luring";
  expectChasing(grubs, &second->entity(), "lured by the second");
}

// Checks at 11.4, 14.4 and 15.4 s after the build separate the phases: fast blinking, then done
// with no explosion yet, then a single blast. The mine being gone at the end means it cannot go
// off again.
TEST_F(LureMineTest, TheMineBlinksFasterThenExplodesOnce) {
  int blasts = 0;
  auto listen = engine().events.subscribe<ExplosionWentOff>([&](const ExplosionWentOff& e) {
    ++blasts;
    EXPECT_TRUE(e.playerMade);
  });
  auto* mine = build<MineTrap>("MineTrap", kFloor);
  wait(11.4f);
  EXPECT_TRUE(mine->fast);
  EXPECT_FALSE(mine->done);
  wait(3.0f);
  EXPECT_TRUE(mine->done);
  EXPECT_EQ(blasts, 0);
  wait(1.0f);
  EXPECT_EQ(blasts, 1);
  EXPECT_EQ(engine().world.first<MineTrap>(), nullptr);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Built traps go with the run: a continue rebuilds each with its wear, its
// look and its place in the registry, and the fire trap and the mine keep
// their times on the play timer.
TEST_F(TrapTest, AContinuedRunRebuildsTheTrapsWithTheirWear) {
  build<Nailtrap>("Nailtrap", kFloor)->takeDamage(55);
  auto* fire = build<FireTrap>("FireTrap", kFloor + eng::Vec2{-1.5f, 0});
  wait(4.5f);
  ASSERT_EQ(fire->durability, 74);
  const float fireTimer = fire->timer;
  const int listed = registry().count();
  engine().notifyAppPause(true);

  run("menu; frames 2");
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 1");
  engine().world.findWithTag("RoundManager")->get<RoundManager>()->setBossMode(true);
  keepPlayerAlive();
  // The map was loaded anew, so the old pointers belong to a world that is gone and both traps are
  // looked up again.
  auto* nails = engine().world.first<Nailtrap>();
  fire = engine().world.first<FireTrap>();
  ASSERT_NE(nails, nullptr);
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(nails->durability, 45);
  EXPECT_EQ(nails->entity().get<eng::SpriteRenderer>()->sprite, "nailtrap_3");
  EXPECT_FLOAT_EQ(fire->timer, fireTimer);
  EXPECT_EQ(registry().count(), listed);
  // The fire trap's next step comes 4 s of play after its last, as before the save.
  while (playTimer() < fireTimer + 3.9f) frame();
  EXPECT_EQ(fire->durability, 74);
  // 3.9 + 0.2 s passes the 4 s mark. The run was left about 0.5 s after the step, so a timer
  // restarted on loading would step about 0.5 s late and still show 74 here.
  wait(0.2f);
  EXPECT_EQ(fire->durability, 48);
}

}  // namespace
}  // namespace game::testing
