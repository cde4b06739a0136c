/*
 * Pins down the order in which a world calls its components' hooks, and when creation, destruction
 * and scene loads take effect. Small components append a line to one shared log from inside their
 * hooks; the tests drive the world through batches, switches and frames, and compare the log with
 * the expected sequence. The log is cleared before each LifecycleTest. The transform tests at the
 * end need no log: they check positions through a parent, and that the tree of entities cannot be
 * closed into a loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/component_class.h"
#include "engine/scene/world.h"

namespace {

std::vector<std::string> g_log;

// The label is read when a hook runs, not when the component is added. Outside a batch, create and
// activate have already been logged by the time add() returns, so a label set afterwards shows
// only from start onwards.
class Recorder : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Recorder)
  std::string label = "r";
  void onCreate() override { g_log.push_back(label + ":create"); }
  void onStart() override { g_log.push_back(label + ":start"); }
  void onFrame() override { g_log.push_back(label + ":frame"); }
  void onFixedStep() override { g_log.push_back(label + ":fixed"); }
  void onLateFrame() override { g_log.push_back(label + ":late"); }
  void onActivate() override { g_log.push_back(label + ":activate"); }
  void onDeactivate() override { g_log.push_back(label + ":deactivate"); }
  void onDestroy() override { g_log.push_back(label + ":destroy"); }
};

void Recorder::describe(eng::ClassBuilder& c) { c.field("label", &Recorder::label); }
GRUBBLES_COMPONENT(Recorder)

// Spawns a second entity from inside its own start.
class Spawner : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Spawner)
  void onStart() override {
    // The new label arrives after add() but before the child's start, and start and frame are the
    // entries the test searches for.
    auto* r = world().create("child")->add<Recorder>();
    r->label = "spawned";
  }
};
void Spawner::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(Spawner)

// Asks, at its creation, for work once the whole batch has been created.
class Waiter : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Waiter)
  void onCreate() override {
    // Logged before the request is made, so the log shows whether the work ran at once or had to
    // wait.
    g_log.push_back("waiter:create");
    world().whenCreated([] { g_log.push_back("all created"); });
  }
};
void Waiter::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(Waiter)

// Builds a batch of its own while the outer batch is being created.
class BatchMaker : public eng::Component {
  GRUBBLES_COMPONENT_BODY(BatchMaker)
  void onCreate() override {
    // Ending this inner batch creates and activates its own entity, but must not release work that
    // waits for the outer batch, which is still open.
    world().beginBatch();
    world().create("inner")->add<Recorder>()->label = "inner";
    world().endBatch();
  }
};
void BatchMaker::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(BatchMaker)

void runFrame(eng::World& w) {
  // The fixed step comes before the frame and the late frame, the order the expected logs rely on.
  // endFrame() must come last: it carries out the destructions and scene loads put off during the
  // frame.
  w.runFixedStep();
  w.runFrame();
  w.runLateFrame();
  w.endFrame();
}

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  eng::World world;
};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesFirstTick) {
  auto* r = world.create("a")->add<Recorder>();
  // Outside a batch, create and activate run inside add(). Start is held back until a frame runs.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:create", "r:activate"}));
  runFrame(world);
  runFrame(world);
  // Start comes before even the fixed step, and the second frame adds ticks but no second start.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:create", "r:activate", "r:start", "r:fixed", "r:frame", "r:late",
                                             "r:fixed", "r:frame", "r:late"}));
  (void)r;
}

TEST_F(LifecycleTest, BatchDefersCreationUntilEverythingIsLinked) {
  world.beginBatch();
  auto* a = world.create("a")->add<Recorder>();
  // The label is set after add() and still appears in the create entry, because the batch holds
  // the hooks back until endBatch().
  a->label = "a";
  auto* b = world.create("b")->add<Recorder>();
  b->label = "b";
  EXPECT_TRUE(g_log.empty());
  world.endBatch();
  // All creations come before the first activation, so an activated component can count on its
  // neighbours having been created.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:create", "b:create", "a:activate", "b:activate"}));
}

// The first object of a batch waits for the last one's creation, even when
// one in between builds a batch of its own; outside a batch it runs at once.
TEST_F(LifecycleTest, WorkWaitingForCreationRunsAfterTheWholeBatchAndBeforeAnyActivation) {
  world.beginBatch();
  world.create("first")->add<Waiter>();
  world.create("middle")->add<BatchMaker>();
  world.create("last")->add<Recorder>()->label = "last";
  world.endBatch();
  // The middle entity's inner batch is created and activated in full during the outer creation
  // pass. The waiter's work still waits for last:create, then runs ahead of last:activate.
  EXPECT_EQ(g_log, (std::vector<std::string>{"waiter:create", "inner:create", "inner:activate", "last:create",
                                             "all created", "last:activate"}));
  g_log.clear();
  world.create("alone")->add<Waiter>();
  EXPECT_EQ(g_log, (std::vector<std::string>{"waiter:create", "all created"}));
}

TEST_F(LifecycleTest, InactiveEntityIsCreatedOnFirstActivation) {
  world.beginBatch();
  eng::Entity* e = world.create("sleeping");
  // Switched off before the component is added, so no hook is due when the batch ends, nor in the
  // frame that follows.
  e->setActive(false);
  e->add<Recorder>();
  world.endBatch();
  runFrame(world);
  EXPECT_TRUE(g_log.empty());
  e->setActive(true);
  // Creation is made up for at the first activation. Start is absent because no frame has run
  // since.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:create", "r:activate"}));
  e->setActive(false);
  EXPECT_EQ(g_log.back(), "r:deactivate");
}

TEST_F(LifecycleTest, DeactivatingAParentDeactivatesChildrenAndHidesThemFromLookUps) {
  eng::Entity* parent = world.create("parent");
  eng::Entity* child = world.create("kid", parent);
  child->setTag("Thing");
  child->add<Recorder>();
  EXPECT_EQ(world.findWithTag("Thing"), child);
  parent->setActive(false);
  // Only the parent was switched off; the child counts as inactive through it, and look-ups by tag
  // and by name both skip it.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(world.findWithTag("Thing"), nullptr);
  EXPECT_EQ(world.find("kid"), nullptr);
  EXPECT_EQ(g_log.back(), "r:deactivate");
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndClearsReferences) {
  eng::Entity* e = world.create("doomed");
  e->add<Recorder>();
  eng::EntityRef ref(e);
  world.destroy(e);
  EXPECT_EQ(ref.get(), nullptr) << "a destroyed entity counts as none at once";
  // Deactivation happens inside destroy(), while the destroy hook waits for endFrame(). In between
  // the reference already reads as null.
  EXPECT_EQ(g_log.back(), "r:deactivate");
  world.endFrame();
  EXPECT_EQ(g_log.back(), "r:destroy");
  // Once the entity is freed, its old id must resolve to nothing.
  EXPECT_EQ(world.resolve(ref.id()), nullptr);
}

TEST_F(LifecycleTest, EntitySpawnedDuringStartStartsBeforeItsFirstFrame) {
  world.create("spawner")->add<Spawner>();
  runFrame(world);
  auto it = std::find(g_log.begin(), g_log.end(), "spawned:start");
  auto frame = std::find(g_log.begin(), g_log.end(), "spawned:frame");
  // Without this check a missing start would be compared as the end of the log. A missing frame
  // entry gives the end as well, so the comparison fails only when a frame came first.
  ASSERT_NE(it, g_log.end());
  EXPECT_LT(it, frame);
}

TEST_F(LifecycleTest, StartWaitsForAComponentSwitchedOffBeforeItAndComesOnce) {
  auto* r = world.create("late")->add<Recorder>();
  // Off, on, off before any frame: switching on in between must not leave a start that is still
  // carried out while the component is off.
  r->setEnabled(false);
  r->setEnabled(true);
  r->setEnabled(false);
  eng::Entity* doomed = world.create("doomed");
  doomed->add<Recorder>()->label = "doomed";
  world.destroy(doomed);
  world.endFrame();  // freed before any start: must not be started later
  runFrame(world);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r:start"), 0);
  // Switched on twice before the next frame, which must still give one start, not two.
  r->setEnabled(true);
  r->setEnabled(false);
  r->setEnabled(true);
  runFrame(world);
  runFrame(world);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r:start"), 1);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "doomed:start"), 0);
  // Exactly two: the frame run while the component was off adds none, and each of the two later
  // ones adds one.
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "r:frame"), 2);
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentEntities) {
  std::vector<std::string> built;
  world.setSceneBuilder([&](eng::World& w, const std::string& name) {
    built.push_back(name);
    w.create("fresh-" + name);
  });
  eng::Entity* keeper = world.create("GameManager");
  world.keepAcrossLoads(keeper);
  world.create("old");
  world.loadScene("House");
  EXPECT_NE(world.find("old"), nullptr) << "the load waits for the end of the frame";
  world.endFrame();
  EXPECT_EQ(world.find("old"), nullptr);
  // The same pointer as before the load: the entity itself is kept, not rebuilt under the same
  // name.
  EXPECT_EQ(world.find("GameManager"), keeper);
  EXPECT_NE(world.find("fresh-House"), nullptr);
  EXPECT_EQ(world.sceneName(), "House");
  EXPECT_EQ(built, std::vector<std::string>{"House"});
}

TEST(TransformTest, ChildFollowsParentMoveRotationAndScale) {
  eng::World world;
  eng::Entity* parent = world.create("p");
  eng::Entity* child = world.create("c", parent);
  // The child's offset (1, 0) turned by 90 degrees becomes (0, 1); added to the parent's (2, 3) it
  // gives (2, 4).
  child->setLocalPosition({1, 0});
  parent->setPosition({2, 3});
  parent->setRotation(90);
  eng::Vec2 p = child->position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  EXPECT_NEAR(child->rotation(), 90, 1e-5);
  // Sets a world position, so the offset from the parent is worked out anew: here it becomes (-3,
  // 2).
  child->setPosition({0, 0});
  EXPECT_NEAR(child->position().x, 0, 1e-5);
  EXPECT_NEAR(child->position().y, 0, 1e-5);
  // Detaching must keep the world position. If the offset were kept instead, x would now be -3.
  child->setParent(nullptr);
  EXPECT_NEAR(child->position().x, 0, 1e-5);
}

// Two arrows striking each other would each try to become the other's child.
TEST(TransformTest, AParentFromOnesOwnSubtreeIsRefused) {
  eng::World world;
  eng::Entity* a = world.create("a");
  eng::Entity* b = world.create("b", a);
  eng::Entity* c = world.create("c", b);
  // The chain is a, b, c from the top, so c as parent of a would close a loop, and a as its own
  // parent is the shortest loop. Both calls are ignored without an exception.
  a->setParent(c);
  a->setParent(a);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(c->parent(), b);
  // Finding c's position means going up through b to a, which would not end in a loop. b and c
  // have no offset, so c lands on a.
  a->setPosition({1, 2});
  EXPECT_NEAR(c->position().x, 1, 1e-5) << "the tree is whole and still walks";
}

}  // namespace
