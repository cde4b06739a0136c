// The path-finding service and path followers in tiny headless scenes: two
// rooms split by a wall with a gap at the top, built from real colliders.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>

#include "engine/components/physics_body.h"
#include "engine/components/tile_layer.h"
#include "engine/content/tiled_map.h"
#include "engine/navigation/path_follower.h"
#include "engine/navigation/pathfinding_service.h"
#include "support/headless_app.h"

namespace {

using eng::Vec2;

// The dividing wall runs from y = -1 up to 0.6; the gap above it is 0.4 high.
constexpr Vec2 kWallCentre{0, -0.2f};
constexpr Vec2 kWallSize{0.32f, 1.6f};
constexpr Vec2 kLeft{-1, -0.5f};
constexpr Vec2 kRight{1, -0.5f};

// Teleports a follower from its own fixed step, after the follower has moved
// in the same step (how stairs move an enemy).
class Teleporter : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Teleporter)
  eng::PathFollower* follower = nullptr;
  Vec2 to;
  void onFixedStep() override {
    if (follower) follower->teleport(to);
    follower = nullptr;
  }
};
void Teleporter::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(Teleporter)

class NavigationScene : public eng::testing::HeadlessAppTest {
 protected:
  eng::Entity* box(Vec2 centre, Vec2 size, const std::string& layer, bool trigger = false) {
    // Built in a batch like map content, so the collider is made with its fields.
    world().beginBatch();
    eng::Entity* e = world().create("box");
    e->setPosition(centre);
    auto* c = e->add<eng::BoxCollider2D>();
    c->layer = layer;
    c->isTrigger = trigger;
    c->size = size;
    world().endBatch();
    return e;
  }
  eng::PathfindingService* service(Vec2 centre = {0, 0}, Vec2 size = {4, 2}) {
    auto* s = world().create("Pathfinder")->add<eng::PathfindingService>();
    s->blockingLayers = {"Walls", "Furniture"};
    s->boundsCentre = centre;
    s->boundsSize = size;
    return s;
  }
  /// A walker with a dynamic body, or moved by hand without one.
  eng::PathFollower* walker(Vec2 at, eng::Entity* target, bool withBody = true) {
    world().beginBatch();
    eng::Entity* e = world().create("walker");
    e->setPosition(at);
    if (withBody) {
      e->add<eng::Rigidbody2D>();
      auto* c = e->add<eng::CircleCollider2D>();
      c->layer = "Enemy";
      c->radius = 0.08f;
    }
    auto* f = e->add<eng::PathFollower>();
    f->target = target;
    f->maxSpeed = 1.5f;
    world().endBatch();
    return f;
  }
  eng::Entity* marker(Vec2 at) {
    eng::Entity* e = world().create("target");
    e->setPosition(at);
    return e;
  }
  static bool goesOverTheWall(const std::vector<Vec2>& path) {
    for (Vec2 p : path)
      if (p.y > 0.6f) return true;
    return false;
  }
};

TEST_F(NavigationScene, PathGoesThroughTheGapUntilTheWallIsGoneAndTheAreaUpdated) {
  EXPECT_EQ(eng::PathfindingService::active(), nullptr);
  eng::Entity* wall = box(kWallCentre, kWallSize, "Walls");
  auto* s = service();
  frames(1);
  ASSERT_EQ(eng::PathfindingService::active(), s);
  ASSERT_TRUE(s->scanned());

  auto around = s->findPath(kLeft, kRight);
  ASSERT_GE(around.size(), 3u);
  EXPECT_TRUE(goesOverTheWall(around));
  EXPECT_EQ(around.back(), kRight);

  world().destroy(wall);
  EXPECT_TRUE(goesOverTheWall(s->findPath(kLeft, kRight))) << "the grid keeps the wall until it is told";
  // Through the declared operation, as animation events and the console call it.
  const eng::OperationInfo* update = s->componentClass().findOperation("updateGraph");
  ASSERT_NE(update, nullptr);
  update->invoke(*s, {"(0, -0.2)", "(0.32, 1.6)"});
  EXPECT_EQ(s->findPath(kLeft, kRight), (std::vector<Vec2>{kLeft, kRight})) << "the wall's own frame, not the next";

  frames(1);
  box(kWallCentre, kWallSize, "Walls");
  s->componentClass().findOperation("rescanAll")->invoke(*s, {});
  EXPECT_TRUE(goesOverTheWall(s->findPath(kLeft, kRight))) << "a full rescan sees a new wall";
}

TEST_F(NavigationScene, OnlySolidCollidersOnTheBlockingLayersBlock) {
  struct Case {
    const char* layer;
    bool trigger;
    bool blocks;
  };
  const Case cases[] = {{"Walls", false, true},
                        {"Furniture", false, true},
                        {"Walls", true, false},
                        {"Enemy", false, false},
                        {"Player", false, false}};
  float x = -1.6f;
  for (const Case& c : cases) {
    box({x, 0}, {0.2f, 0.2f}, c.layer, c.trigger);
    x += 0.8f;
  }
  auto* s = service();
  frames(1);
  x = -1.6f;
  for (const Case& c : cases) {
    EXPECT_EQ(s->grid().blocked(s->grid().cellAt({x, 0})), c.blocks) << c.layer << (c.trigger ? " trigger" : "");
    x += 0.8f;
  }
}

// A rescan tests only the cells near some blocking collider; it must find
// exactly the cells that testing every cell finds, whatever the shape.
TEST_F(NavigationScene, ARescanBlocksTheSameCellsAsTestingEveryCell) {
  box({-1.5f, 0.5f}, {0.5f, 0.3f}, "Walls");         // a plain box
  box({-0.8f, -0.5f}, {0.05f, 0.05f}, "Furniture");  // smaller than a cell
  box({-0.32f, 0.32f}, {0.32f, 0.16f}, "Walls");     // exactly on cell edges
  world().beginBatch();
  eng::Entity* turned = world().create("turned");
  turned->setPosition({0.4f, -0.3f});
  turned->setRotation(37);
  auto* bar = turned->add<eng::BoxCollider2D>();
  bar->layer = "Walls";
  bar->size = {0.6f, 0.1f};
  eng::Entity* shifted = world().create("shifted");  // the shape drawn away from its entity
  shifted->setPosition({1.2f, 0.6f});
  auto* moved = shifted->add<eng::BoxCollider2D>();
  moved->layer = "Walls";
  moved->size = {0.2f, 0.2f};
  moved->offset = {0.3f, -0.9f};
  eng::Entity* round = world().create("post");
  round->setPosition({1.0f, -0.6f});
  auto* circle = round->add<eng::CircleCollider2D>();
  circle->layer = "Furniture";
  circle->radius = 0.17f;
  world().endBatch();
  auto* s = service();
  frames(1);
  const eng::NavGrid scanned = s->grid();
  s->updateGraph({0, 0}, {4, 2});  // every cell tested against the physics world
  const eng::NavGrid& everyCell = s->grid();
  int blocked = 0;
  for (int i = 0; i < everyCell.cellCount(); ++i) {
    const eng::NavCell c = everyCell.cellOf(i);
    EXPECT_EQ(scanned.blocked(c), everyCell.blocked(c)) << "cell (" << c.x << ", " << c.y << ")";
    blocked += everyCell.blocked(c);
  }
  EXPECT_GT(blocked, 20) << "the shapes block cells at all";
}

TEST_F(NavigationScene, WithoutBoundsTheServiceCoversTheTileLayers) {
  // A 4 x 2 tile layer whose left column is solid wall.
  auto map = std::make_shared<eng::MapData>();
  map->width = 4;
  map->height = 2;
  map->tiles.push_back({"wall", true, {32, 32}});
  eng::MapTileLayer layer;
  layer.width = 4;
  layer.height = 2;
  layer.cells = {0, -1, -1, -1, 0, -1, -1, -1};
  map->tileLayers.push_back(layer);
  world().beginBatch();
  eng::Entity* walls = world().create("Walls");
  walls->setPosition({1, 1});
  walls->add<eng::TileLayer>()->setData(map, 0);
  world().endBatch();

  auto* s = world().create("Pathfinder")->add<eng::PathfindingService>();
  s->blockingLayers = {"Walls"};
  frames(1);
  const eng::NavGrid& g = s->grid();
  EXPECT_EQ(g.origin(), Vec2(1, 1 - 0.64f));
  EXPECT_EQ(g.width(), 8);
  EXPECT_EQ(g.height(), 4);
  EXPECT_TRUE(g.blocked(g.cellAt({1.1f, 0.5f})));
  EXPECT_FALSE(g.blocked(g.cellAt({1.5f, 0.5f})));
}

class FollowerWalk : public NavigationScene, public ::testing::WithParamInterface<bool> {};

TEST_P(FollowerWalk, ReachesATargetAroundTheWallAndStops) {
  box(kWallCentre, kWallSize, "Walls");
  service();
  eng::PathFollower* f = walker(kLeft, marker(kRight), GetParam());
  int frame = 0;
  for (; frame < 250 && !f->reachedEndOfPath(); ++frame) {
    frames(1);
    Vec2 at = f->entity().position();
    ASSERT_FALSE(std::abs(at.x) < 0.16f && at.y < 0.6f) << "inside the wall at frame " << frame;
  }
  ASSERT_TRUE(f->reachedEndOfPath()) << "within 5 s";
  EXPECT_GT(frame, 100) << "the way round is longer than the 2 units straight across";
  EXPECT_LE(eng::distance(f->entity().position(), kRight), f->endReachedDistance + 0.01f);

  Vec2 stopped = f->entity().position();
  frames(25);
  EXPECT_LT(eng::distance(f->entity().position(), stopped), 1e-4f) << "it stays at the end";
  EXPECT_EQ(f->desiredVelocity(), Vec2());
}
INSTANTIATE_TEST_SUITE_P(BodyOrNot, FollowerWalk, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithRigidbody" : "MovedByHand"; });

TEST_F(NavigationScene, CanMoveFalseHoldsTheWalkerWhileItKeepsPlanning) {
  service();
  eng::Entity* goal = marker(kRight);
  eng::PathFollower* f = walker(kLeft, goal);
  frames(20);
  ASSERT_GT(f->entity().position().x, kLeft.x + 0.3f) << "it was walking";
  EXPECT_NEAR(f->desiredVelocity().length(), f->maxSpeed, 1e-3f);

  f->canMove = false;
  frames(1);
  Vec2 held = f->entity().position();
  goal->setPosition({1, 0.5f});
  frames(50);
  EXPECT_LT(eng::distance(f->entity().position(), held), 1e-4f);
  EXPECT_EQ(f->desiredVelocity(), Vec2());
  ASSERT_TRUE(f->hasPath());
  EXPECT_EQ(f->path().back(), Vec2(1, 0.5f)) << "still re-planning to the moved target";

  f->canMove = true;
  frames(100);
  EXPECT_TRUE(f->reachedEndOfPath());
}

TEST_F(NavigationScene, PlansOnTheGameClockOnlyWhileCanSearch) {
  service();
  eng::Entity* goal = marker(kRight);
  eng::PathFollower* f = walker(kLeft, goal, false);
  f->canSearch = false;
  frames(5);
  EXPECT_FALSE(f->hasPath()) << "never planned";
  EXPECT_EQ(f->entity().position(), kLeft);

  f->searchPath();
  ASSERT_TRUE(f->hasPath());
  goal->setPosition({1, 0.5f});
  frames(50);
  EXPECT_EQ(f->path().back(), kRight) << "no re-plan without canSearch";

  f->canSearch = true;
  f->repathRate = 0.5f;
  f->canMove = false;  // standing still, it cannot follow the goal by sight on its last leg
  frames(1);
  EXPECT_EQ(f->path().back(), Vec2(1, 0.5f)) << "the overdue plan comes at once";
  goal->setPosition({1, -0.8f});
  frames(20);
  EXPECT_EQ(f->path().back(), Vec2(1, 0.5f)) << "0.4 s later: not yet";
  frames(6);
  EXPECT_EQ(f->path().back(), Vec2(1, -0.8f)) << "0.52 s later: re-planned";

  // A destroyed target leaves the walk going on to where it last was.
  f->canMove = true;
  world().destroy(goal);
  frames(100);
  EXPECT_TRUE(f->reachedEndOfPath());
  EXPECT_LE(eng::distance(f->entity().position(), {1, -0.8f}), f->endReachedDistance + 0.01f);
}

TEST_F(NavigationScene, TeleportDropsThePathAndPlansAfreshFromThere) {
  service();
  eng::PathFollower* f = walker(kLeft, marker(kRight));
  frames(10);
  ASSERT_TRUE(f->hasPath());
  f->teleport({1.5f, 0.8f});
  EXPECT_FALSE(f->hasPath());
  EXPECT_FALSE(f->reachedEndOfPath());
  EXPECT_EQ(f->entity().position(), Vec2(1.5f, 0.8f));
  frames(1);
  ASSERT_TRUE(f->hasPath());
  EXPECT_LT(eng::distance(f->path().front(), {1.5f, 0.8f}), 0.05f);

  // Teleported in the very step it moved: the body must not be dragged back.
  auto* t = world().create("stairs")->add<Teleporter>();
  t->follower = f;
  t->to = {-1.5f, 0.8f};
  frames(1);
  EXPECT_LT(eng::distance(f->entity().position(), {-1.5f, 0.8f}), 0.05f);
}

// Two rooms split at x = 0 by a wall with a doorway low down; in the right
// room a ledge runs out from the wall above the doorway, and the target sits
// above it, so the way in goes through the doorway and round the ledge's end.
class DoorwayScene : public NavigationScene {
 protected:
  static constexpr Vec2 kDoorCentre{0, -0.4f};
  static constexpr Vec2 kDoorSize{0.16f, 0.6f};
  static constexpr Vec2 kGoal{0.5f, 0.7f};
  struct Box {
    Vec2 centre, size;
  };
  static constexpr Box kWalls[] = {
      {{0, -0.85f}, {0.16f, 0.3f}}, {{0, 0.45f}, {0.16f, 1.1f}}, {{0.65f, 0.3f}, {1.3f, 0.16f}}};

  void build(bool shared, bool doorClosed) {
    for (const Box& b : kWalls) box(b.centre, b.size, "Walls");
    if (doorClosed) door = box(kDoorCentre, kDoorSize, "Walls");
    pathfinder = service();
    pathfinder->sharedFields = shared;
    goal = marker(kGoal);
    for (Vec2 at : {Vec2{-1.5f, -0.6f}, Vec2{-1.2f, 0.5f}, Vec2{-0.6f, 0}}) crowd.push_back(walker(at, goal));
  }
  static bool insideAWall(Vec2 p) {
    for (const Box& b : kWalls)
      if (std::abs(p.x - b.centre.x) < b.size.x / 2 && std::abs(p.y - b.centre.y) < b.size.y / 2) return true;
    return false;
  }

  eng::PathfindingService* pathfinder = nullptr;
  eng::Entity* door = nullptr;
  eng::Entity* goal = nullptr;
  std::vector<eng::PathFollower*> crowd;
};

class BothPlanners : public DoorwayScene, public ::testing::WithParamInterface<bool> {};

TEST_P(BothPlanners, ACrowdReachesATargetThroughADoorwayAroundACorner) {
  build(GetParam(), false);
  std::vector<int> arrival(crowd.size(), -1);
  for (int frame = 0; frame < 300; ++frame) {
    frames(1);
    for (std::size_t i = 0; i < crowd.size(); ++i) {
      Vec2 at = crowd[i]->entity().position();
      ASSERT_FALSE(insideAWall(at)) << "walker " << i << " at frame " << frame;
      if (arrival[i] < 0 && eng::distance(at, kGoal) < 0.35f) arrival[i] = frame;
    }
  }
  for (std::size_t i = 0; i < crowd.size(); ++i) {
    EXPECT_GE(arrival[i], 0) << "walker " << i << " never got there";
    EXPECT_GT(arrival[i], 60) << "walker " << i << ": the way round is far longer than the distance";
  }
}
INSTANTIATE_TEST_SUITE_P(Planners, BothPlanners, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SharedFields" : "AStarEach"; });

TEST_F(DoorwayScene, TheFieldIsBuiltAgainOnlyForANewTargetCellOrAChangedGraph) {
  build(true, true);
  frames(150);
  // Shut out, the crowd waits as near to the target as its room allows: at the wall beside it.
  for (eng::PathFollower* f : crowd) {
    EXPECT_LT(f->entity().position().x, 0) << "no way through a closed door";
    EXPECT_LT(eng::distance(f->entity().position(), kGoal), 1.2f) << "pressed together by the crowd";
  }
  const std::uint64_t shutOut = pathfinder->fields().builds();

  // The door opens: a path that fell short is planned again in the very next step.
  world().destroy(door);
  pathfinder->updateGraph(kDoorCentre, kDoorSize);
  frames(1);
  EXPECT_EQ(pathfinder->fields().builds(), shutOut + 1) << "one field for the whole crowd";
  for (eng::PathFollower* f : crowd) {
    ASSERT_TRUE(f->hasPath());
    EXPECT_EQ(f->path().back(), kGoal) << "through the doorway at once";
  }
  frames(150);
  for (eng::PathFollower* f : crowd) EXPECT_GT(f->entity().position().x, 0.1f) << "and through it";

  // The target moves: within its cell nothing is built, to another cell one field.
  std::uint64_t there = pathfinder->fields().builds();
  goal->setPosition(pathfinder->grid().centreOf(pathfinder->grid().cellAt(kGoal)) + Vec2{0.05f, 0.05f});
  frames(40);
  EXPECT_EQ(pathfinder->fields().builds(), there) << "every walker re-planned, off the kept field";
  goal->setPosition({1.6f, 0.7f});
  frames(40);
  EXPECT_EQ(pathfinder->fields().builds(), there + 1);
}

TEST_F(NavigationScene, WalkerWithoutAServiceOrGoalStandsStill) {
  eng::PathFollower* lost = walker(kLeft, marker(kRight), false);
  eng::PathFollower* idle = walker(kRight, nullptr, false);
  frames(30);
  EXPECT_FALSE(lost->hasPath());
  EXPECT_EQ(lost->entity().position(), kLeft);
  EXPECT_EQ(lost->remainingDistance(), std::numeric_limits<float>::infinity());

  service();
  frames(30);
  EXPECT_TRUE(lost->hasPath()) << "it plans once a service is live";
  EXPECT_FALSE(idle->hasPath()) << "no target and no destination: nowhere to go";
  EXPECT_EQ(idle->entity().position(), kRight);

  idle->setDestination({1, 0.5f});
  idle->maxSpeed = 1;
  frames(75);
  EXPECT_TRUE(idle->reachedEndOfPath());
}

}  // namespace
