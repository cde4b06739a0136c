// Doors, keys and cracked walls in a small scene: two rooms split by a wall
// with one doorway, a path graph over both, spawn points in the room behind.
#include "game/map/doors/door.h"

#include <cmath>

#include "engine/components/text_label.h"
#include "engine/navigation/pathfinding_service.h"
#include "engine/storage/saves_service.h"
#include "engine/ui/ui_widgets.h"
#include "game/flow/spawn_points.h"
#include "game/map/doors/codelock_door.h"
#include "game/map/doors/door_manager.h"
#include "game/map/doors/exploadable_wall.h"
#include "game/map/doors/key_script.h"
#include "game/map/doors/remove_door_effect.h"
#include "game/map/doors/standalone_doors.h"
#include "game/map/interact/minigame_manager.h"
#include "game/weapons/explosions/explosion_script.h"
#include "map_fixture.h"

namespace game::testing {
namespace {

class DoorTest : public MapTest {
 public:
  static constexpr eng::Vec2 kDoorway{0, 0};
  static constexpr eng::Vec2 kLeftRoom{-1.2f, 0}, kRightRoom{1.2f, 0};

 protected:
  void SetUp() override {
    MapTest::SetUp();
    // The wall runs north-south at x = 0 with a gap two tiles high round (0, 0).
    wall({0, 1.16f}, {0.32f, 1.68f});
    wall({0, -1.16f}, {0.32f, 1.68f});
    eng::Entity* spawns = spawn("SpawnPointManager", {0, 0});
    points = spawns->get<SpawnPointManager>();
    for (auto [group, at] : {std::pair{0, kLeftRoom}, {2, eng::Vec2{1.2f, 1}}, {2, eng::Vec2{1.2f, -1}}})
      points->spawnPoints.emplace_back(spawn("SpawnPoint", at, {{"spawnPointID", group}}));
    manager = spawn("DoorManager", {0, 0})->get<DoorManager>();
    addPlayer(kLeftRoom);
  }
  void wall(eng::Vec2 at, eng::Vec2 size) {
    world().beginBatch();
    eng::Entity* e = world().create("Walls");
    e->setPosition(at);
    auto* box = e->add<eng::BoxCollider2D>();
    box->size = size;
    box->layer = "Walls";
    world().endBatch();
  }
  /// The path graph over both rooms, scanned now (as a map's is once it has loaded).
  eng::PathfindingService* paths() {
    if (!pathfinder) {
      pathfinder = spawn("Pathfinder", {0, 0})->get<eng::PathfindingService>();
      pathfinder->boundsSize = {4, 4};
      frames(1);
    }
    return pathfinder;
  }
  bool walkable(eng::Vec2 at) { return paths()->grid().walkable(paths()->grid().cellAt(at)); }
  /// A door of `templateName` in the doorway (turned to fit the wall), or at `at` turned by
  /// `rotation` degrees, under the door manager.
  eng::Entity* door(const std::string& templateName, nlohmann::json overrides, eng::Vec2 at = kDoorway,
                    float rotation = 90) {
    eng::SpawnOptions o;
    o.position = at;
    o.rotation = rotation;
    o.parent = &manager->entity();
    o.overrides = std::move(overrides);
    eng::Entity* e = engine().templates.spawn(world(), templateName, o);
    e->setName("Door Kitchen");
    return e;
  }
  int doorsLeft() {
    int n = 0;
    for (eng::Entity* e : world().findAllWithTag("Door")) n += e->activeInHierarchy();
    return n;
  }
  std::string label(eng::Entity* d) { return d->getInChildren<eng::TextLabel>(true)->text; }
  bool labelShown(eng::Entity* d) { return d->getInChildren<eng::TextLabel>(true)->enabled(); }

  SpawnPointManager* points = nullptr;
  DoorManager* manager = nullptr;
  eng::PathfindingService* pathfinder = nullptr;
};

TEST_F(DoorTest, APointsDoorIsRefusedWithoutPointsThenBoughtOnceOpeningItsGroupAndDoorway) {
  eng::Entity* d = door("Door", {{"doorCost", 750}, {"spawnPointID", 2}});
  ASSERT_FALSE(walkable(kDoorway)) << "the closed door blocks the doorway";
  wait(1.5f);
  ASSERT_EQ(points->activeCount(), 1);
  EXPECT_EQ(label(d), "750 points");
  EXPECT_FALSE(labelShown(d)) << "the price shows only at the door";

  moveTo({-0.3f, 0});
  EXPECT_TRUE(labelShown(d));
  player->wallet.points = 500;
  pressUse();
  EXPECT_EQ(heard("buzzSound"), 1) << "too poor: the buzz";
  EXPECT_EQ(player->wallet.points, 500) << "nothing is taken";
  EXPECT_EQ(doorsLeft(), 1);

  // Rich now, but within a second of the refusal the try is ignored.
  player->wallet.points = 2000;
  wait(0.3f);
  pressUse();
  EXPECT_EQ(doorsLeft(), 1);
  EXPECT_EQ(player->wallet.points, 2000);

  wait(1);
  run("button Use down");
  frames(1);
  EXPECT_EQ(player->wallet.points, 1250);
  EXPECT_EQ(doorsLeft(), 0);
  EXPECT_TRUE(walkable(kDoorway)) << "walkable in the very frame the door opens";
  const std::vector<eng::Vec2> way = paths()->findPath(kLeftRoom, kRightRoom);
  ASSERT_FALSE(way.empty());
  EXPECT_NEAR(way.back().x, kRightRoom.x, 0.1f) << "a Grubble's path leads through the doorway";
  EXPECT_EQ(points->activeCount(), 3) << "the room's two spawn points join group 0";
  EXPECT_EQ(manager->removedDoorsList, std::vector<std::string>{"Door Kitchen"});
  EXPECT_NE(world().first<RemoveDoorEffect>(), nullptr) << "the door vanishes in view";
  eng::Entity* frame = world().find("OpenLook");
  ASSERT_NE(frame, nullptr) << "its frame and threshold stay in the doorway";
  EXPECT_EQ(frame->parent(), nullptr);
  run("button Use up");
  frames(2);
  // The door is gone for good: the group was opened once, and a second open changes nothing.
  points->addActiveSpawnPoints(2);
  EXPECT_EQ(points->activeCount(), 3);
  EXPECT_EQ(player->wallet.points, 1250);
  EXPECT_EQ(manager->removedDoorsList.size(), 1u);
  wait(1);
  EXPECT_EQ(world().first<RemoveDoorEffect>(), nullptr) << "the effect removes itself when played out";
}

// The price shows while the player stands at the door, so it must never sit
// on the player: at a door in an east-west wall the player stands north or
// south of it, at one in a north-south wall beside it, high or low.
TEST_F(DoorTest, ThePriceStandsUprightAndClearOfThePlayerWhereverThePlayerStandsAtTheDoor) {
  // The player's body as drawn, a little larger than its collider.
  constexpr float kBody = 0.16f;
  constexpr eng::Vec2 kEastWest{-1.2f, 1.2f};  // in the open left room, clear of the wall
  const struct {
    const char* where;
    eng::Vec2 door;
    float rotation;
    eng::Vec2 player;
  } cases[] = {
      {"north of an east-west door", kEastWest, 0, {-1.2f, 1.5f}},
      {"south of an east-west door", kEastWest, 0, {-1.2f, 0.9f}},
      {"north-east of an east-west door", kEastWest, 0, {-0.95f, 1.48f}},
      {"west of a north-south door", kDoorway, 90, {-0.3f, 0}},
      {"west and high at a north-south door", kDoorway, 90, {-0.3f, 0.3f}},
      {"west and low at a north-south door", kDoorway, -90, {-0.3f, -0.3f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    eng::Entity* d = door("Door", {{"doorCost", 1500}, {"spawnPointID", 2}}, c.door, c.rotation);
    frames(1);
    moveTo(c.player);
    wait(0.3f);
    ASSERT_TRUE(labelShown(d));
    const auto* text = d->getInChildren<eng::TextLabel>(true);
    const eng::Vec2 at = text->entity().position();
    const eng::Vec2 body = player->entity().position();
    EXPECT_NEAR(text->entity().rotation(), 0, 1e-3f) << "upright";
    EXPECT_GE(std::abs(at.y - body.y), text->height / 2 + kBody) << "label at y " << at.y << ", player at y " << body.y;
    const eng::Rect box = d->get<eng::BoxCollider2D>()->bounds();
    EXPECT_TRUE(at.y - text->height / 2 >= box.y + box.h || at.y + text->height / 2 <= box.y)
        << "the label covers the door";
    EXPECT_NEAR(at.x, box.x + box.w / 2, 1e-3f) << "centred on the door";
    moveTo(kLeftRoom);
    world().destroy(d);
    frames(1);
  }
}

TEST_F(DoorTest, AFreeDoorOpensOnTheFirstAcceptedPress) {
  eng::Entity* d = door("Door", {{"doorCost", 0}, {"spawnPointID", 2}});
  moveTo({-0.3f, 0});
  EXPECT_EQ(label(d), "0 points");
  pressUse();
  EXPECT_EQ(doorsLeft(), 1) << "a map's first second refuses every purchase";
  wait(1);
  pressUse();
  EXPECT_EQ(doorsLeft(), 0);
  EXPECT_EQ(player->wallet.points, 500);
}

TEST_F(DoorTest, AKeyDoorOpensOnlyWithItsKeyAndUsesOneUp) {
  eng::Entity* d = door("KeyDoor", {{"requiredKeyName", "Front Door Key"}, {"spawnPointID", 2}});
  eng::Entity* icon = world().create("Key Icon");
  icon->add<eng::UIImage>();
  auto* count = world().create("Count")->add<eng::UIText>();
  icon->add<KeyIconScript>()->quantityText = eng::EntityRef(&count->entity());
  ASSERT_FALSE(walkable(kDoorway));
  wait(1);
  EXPECT_FALSE(icon->get<eng::UIImage>()->enabled()) << "no key, no icon";

  // The wrong key, with "Use" held at the door: nothing.
  player->inventory.keyList = {"Garage Key"};
  moveTo({-0.3f, 0});
  run("button Use down");
  wait(0.5f);
  EXPECT_EQ(doorsLeft(), 1);
  EXPECT_EQ(label(d), "Front Door Key Required!");
  run("button Use up");
  moveTo(kLeftRoom);

  // Two keys of that name lie in the room; walking over them takes both.
  spawn("Key", {-1.2f, 1}, {{"keyName", "Front Door Key"}});
  spawn("Key", {-1.2f, -1}, {{"keyName", "Front Door Key"}});
  moveTo({-1.2f, 1});
  moveTo({-1.2f, -1});
  EXPECT_EQ(player->inventory.keyList, (std::vector<std::string>{"Garage Key", "Front Door Key", "Front Door Key"}));
  EXPECT_TRUE(icon->get<eng::UIImage>()->enabled());
  EXPECT_EQ(count->text, "x3");
  EXPECT_EQ(world().first<KeyScript>(), nullptr) << "both keys left the floor";

  moveTo({-0.3f, 0});
  EXPECT_EQ(label(d), "Tap to open!");
  run("button Use down");
  frames(1);
  EXPECT_EQ(doorsLeft(), 0);
  EXPECT_EQ(player->inventory.keyList, (std::vector<std::string>{"Garage Key", "Front Door Key"}));
  EXPECT_EQ(heard("doorOpenSound"), 1);
  EXPECT_EQ(points->activeCount(), 3);
  EXPECT_EQ(player->wallet.points, 500) << "a key door takes no points";
  EXPECT_TRUE(walkable(kDoorway));
  run("button Use up");
  frames(1);
  EXPECT_EQ(count->text, "x2");
  player->inventory.keyList.pop_back();
  frames(1);
  EXPECT_EQ(count->text, "") << "one key shows no count";
}

TEST_F(DoorTest, TheCodeLockDoorOpensItsPuzzleAndOpensWhenTheCodeIsEntered) {
  eng::Entity* d = door("CodelockDoor", nlohmann::json::object());
  eng::Entity* host = spawn("MinigameHost", {0, 0});
  eng::Entity* panel = world().create("Codelock");
  panel->setParent(host, false);
  panel->setActive(false);
  host->get<MinigameManager>()->minigameList.emplace_back(panel);
  player->minigameManager = eng::EntityRef(host);
  ASSERT_FALSE(walkable(kDoorway));
  wait(1);
  moveTo({-0.3f, 0});
  pressUse();
  EXPECT_TRUE(panel->activeInHierarchy()) << "Use at the door opens the code puzzle";
  EXPECT_TRUE(d->activeInHierarchy());

  d->get<CodelockDoor>()->removeDoorMinigame();
  d->get<CodelockDoor>()->removeDoorMinigame();
  EXPECT_TRUE(eng::saves().getBool("codelockDoorRemoved", false));
  EXPECT_FALSE(d->activeInHierarchy());
  EXPECT_TRUE(walkable(kDoorway));
  EXPECT_EQ(heard("doorOpenSound"), 1) << "once, however often the puzzle reports";
  EXPECT_EQ(manager->removedDoorsList, std::vector<std::string>{"Door Kitchen"});
  EXPECT_EQ(points->activeCount(), 1) << "the code-lock door opens no spawn group";
}

TEST_F(DoorTest, AKeyIsRememberedAsTakenOnlyWithTheSavedRun) {
  spawn("AutoSaveManager", {0, 0});
  spawn("Key", {-1.2f, 1}, {{"keyName", "Front Door Key"}});
  wait(0.5f);
  moveTo({-1.2f, 1});
  ASSERT_EQ(player->inventory.keyList, std::vector<std::string>{"Front Door Key"});
  EXPECT_FALSE(eng::saves().getBool("Front Door KeypickedUp", false))
      << "not written before the run is, so a crash never loses the key but keeps the flag";
  GameManager::Instance()->save();
  EXPECT_TRUE(eng::saves().getBool("Front Door KeypickedUp", false));
  // The next start of the map in this run finds the key gone; another key stays.
  eng::EntityRef again = spawn("Key", {1, 1}, {{"keyName", "Front Door Key"}});
  eng::EntityRef other = spawn("Key", {1, -1}, {{"keyName", "Shed Key"}});
  frames(1);
  EXPECT_FALSE(shown(again));
  EXPECT_TRUE(shown(other));
}

TEST_F(DoorTest, AnExplosionRemovesEveryCrackedWallItTouchesOnce) {
  // The doorway is walled up with two cracked pieces instead of a door.
  eng::Entity* walls = spawn("ExplodableWallManager", {0, 0});
  for (auto [name, at] : {std::pair{"Crack North", eng::Vec2{0, 0.16f}}, {"Crack South", eng::Vec2{0, -0.16f}}}) {
    eng::SpawnOptions o;
    o.position = at;
    o.parent = walls;
    engine().templates.spawn(world(), "CrackedWall", o)->setName(name);
  }
  EXPECT_FALSE(walkable(kDoorway));
  wait(0.5f);
  spawnExplosion("Explosion", {-0.3f, 0}, true);
  spawnExplosion("Explosion", {-0.3f, 0.1f}, true);
  frames(3);
  EXPECT_EQ(world().first<ExploadableWallScript>(), nullptr);
  auto* manager = walls->get<ExplodableWallManager>();
  EXPECT_EQ(manager->removedDoorsList, (std::vector<std::string>{"Crack North", "Crack South"}))
      << "two blasts, each wall listed once";
  EXPECT_TRUE(walkable(kDoorway));
  EXPECT_EQ(points->activeCount(), 1) << "a wall opens no spawn group";
}

TEST_F(DoorTest, ARestoredListRemovesTheFirstDoorOfEachNameQuietly) {
  // As a continued run finds them: the names saved before the doors start.
  world().beginBatch();
  eng::Entity* twinDoor = door("Door", {{"doorCost", 750}, {"spawnPointID", 2}});
  eng::Entity* firstDoor = door("Door", {{"doorCost", 750}, {"spawnPointID", 2}});
  // The map object placed first comes first under the manager.
  ASSERT_EQ(manager->entity().children().front(), twinDoor);
  firstDoor->setName("Door Twin");
  twinDoor->setName("Door Twin");
  const eng::EntityRef twin = twinDoor, first = firstDoor;
  manager->removedDoorsList = {"Door Twin", "No Such Door"};
  world().endBatch();
  frames(1);
  EXPECT_FALSE(shown(twin)) << "the first door of the saved name goes";
  EXPECT_TRUE(shown(first)) << "its namesake stays";
  EXPECT_EQ(points->activeCount(), 3) << "with its spawn group";
  EXPECT_EQ(world().first<RemoveDoorEffect>(), nullptr) << "and no effect";
  EXPECT_EQ(world().find("OpenLook")->parent(), nullptr) << "but its open doorway";
  EXPECT_EQ(heard("doorOpenSound"), 0);
}

/// A stand-alone door built as a map would: a solid box in the doorway, its
/// own trigger area round it; `setUp` gives it its map values.
template <class T, class F>
T* standalone(eng::World& world, F setUp) {
  world.beginBatch();
  eng::Entity* e = world.create("Player Door");
  e->setPosition(DoorTest::kDoorway);
  auto* solid = e->add<eng::BoxCollider2D>();
  solid->size = {0.32f, 0.64f};
  solid->layer = "Walls";
  auto* area = e->add<eng::BoxCollider2D>();
  area->size = {1.0f, 0.64f};
  area->isTrigger = true;
  area->layer = "Trigger";
  T* door = e->add<T>();
  setUp(*door);
  world.endBatch();
  return door;
}

TEST_F(DoorTest, StandAloneDoorsOpenWhileUseIsHeldWithThePointsOrTheKey) {
  auto* bought = standalone<DoorScript>(world(), [](DoorScript& d) {
    d.doorCost = 750;
    d.spawnPointID = 2;
  });
  auto* label = world().create("Price")->add<eng::TextLabel>();
  label->entity().add<DoorCostTextScript>()->door = eng::EntityRef(&bought->entity());
  ASSERT_FALSE(walkable(kDoorway));
  wait(1.5f);
  EXPECT_EQ(label->text, "750 points");
  EXPECT_FALSE(label->enabled());
  // Too poor with "Use" held: refused, and then again at most once a second.
  run("button Use down");
  moveTo({-0.4f, 0});
  EXPECT_TRUE(bought->getInRange());
  EXPECT_TRUE(label->enabled());
  EXPECT_EQ(heard("buzzSound"), 1);
  player->wallet.points = 1000;
  wait(0.5f);
  EXPECT_NE(world().first<DoorScript>(), nullptr);
  wait(0.6f);
  EXPECT_EQ(world().first<DoorScript>(), nullptr);
  EXPECT_EQ(player->wallet.points, 250);
  EXPECT_EQ(points->activeCount(), 3);
  EXPECT_TRUE(walkable(kDoorway));
  run("button Use up");
  frames(1);

  // Walled up again, now with a key door.
  moveTo(kLeftRoom);
  wall(kDoorway, {0.32f, 0.64f});
  paths()->scan();
  auto* locked = standalone<KeyDoorScript>(world(), [](KeyDoorScript& d) {
    d.requiredKeyName = "Shed Key";
    d.spawnPointID = 3;
  });
  auto* keyLabel = world().create("Key Text")->add<eng::TextLabel>();
  keyLabel->entity().add<DoorKeyTextScript>()->door = eng::EntityRef(&locked->entity());
  frames(1);
  EXPECT_EQ(keyLabel->text, "Shed Key Required!");
  run("button Use down");
  moveTo({-0.4f, 0});
  EXPECT_NE(world().first<KeyDoorScript>(), nullptr) << "no key, no opening";
  player->inventory.keyList = {"Shed Key"};
  frames(1);
  EXPECT_EQ(world().first<KeyDoorScript>(), nullptr);
  EXPECT_TRUE(player->inventory.keyList.empty()) << "the key is used up";
  EXPECT_EQ(player->wallet.points, 250);
}

}  // namespace
}  // namespace game::testing
