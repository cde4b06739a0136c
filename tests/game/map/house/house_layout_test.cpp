// The House as a place to play: Grubbles come out on open floor inside the
// path-finding grid, once its doors and cracked walls are out of the way
// every part of the house and garden can be walked to from the start, and the
// boss room leaves the big boss's charges free to end on its walls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/navigation/pathfinding_service.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/flow/spawn_points.h"
#include "game/game_fixture.h"

namespace game::testing {
namespace {

class HouseLayoutTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 2");
    service = eng::PathfindingService::active();
    ASSERT_NE(service, nullptr);
  }

  /// Takes away everything the player can open or blow up, and rebuilds the grid without it.
  void openEveryBarrier() {
    eng::World& w = engine().world;
    for (const char* tag : {"Door", "Exploadable Wall"})
      for (eng::Entity* e : w.findAllWithTag(tag)) w.destroy(e);
    while (eng::Entity* lock = w.findWithComponent("CodelockDoor")) w.destroy(lock);
    run("frames 1");
    service->scan();
  }

  /// Labels every walkable cell with its connected region (-1 for closed cells); returns the region count.
  int labelRegions(std::vector<int>& region) const {
    const eng::NavGrid& grid = service->grid();
    region.assign(grid.cellCount(), -1);
    int regions = 0;
    for (int start = 0; start < grid.cellCount(); ++start) {
      if (region[start] >= 0 || !grid.walkable(grid.cellOf(start))) continue;
      std::deque<int> open{start};
      region[start] = regions;
      while (!open.empty()) {
        const int cell = open.front();
        open.pop_front();
        for (int k = 0; k < 8; ++k) {
          if (!(grid.moves(cell) & (1u << k))) continue;
          const int next = cell + grid.stepOffset(k);
          if (region[next] < 0) {
            region[next] = regions;
            open.push_back(next);
          }
        }
      }
      ++regions;
    }
    return regions;
  }

  eng::PathfindingService* service = nullptr;
};

// A spawn point off the floor (in a wall, under furniture, outside the grid)
// or in a pocket the player can never reach makes a Grubble that never arrives.
TEST_F(HouseLayoutTest, EverySpawnPointIsOpenFloorReachableFromTheStart) {
  openEveryBarrier();
  const eng::NavGrid& grid = service->grid();
  std::vector<int> region;
  labelRegions(region);
  const int start = grid.nearestWalkable(position("Player"));
  ASSERT_GE(start, 0) << "the player starts on open floor";

  std::map<int, int> perGroup;
  std::string faults;
  for (SpawnPoint* point : engine().world.each<SpawnPoint>()) {
    const eng::Entity& e = point->entity();
    ++perGroup[point->spawnPointID];
    EXPECT_EQ(point->floor, 0) << e.name() << ": the House has one floor";
    const eng::NavCell cell = grid.cellAt(e.position());
    if (!grid.walkable(cell)) faults += e.name() + " stands on no open floor\n";
    else if (region[grid.index(cell)] != region[start]) faults += e.name() + " cannot be reached from the start\n";
  }
  EXPECT_EQ(faults, "");

  // The starting area and five rooms behind doors, each with a few points of its own.
  ASSERT_EQ(perGroup.size(), 6u);
  EXPECT_GE(perGroup[0], 3) << "the starting area";
  for (int group = 1; group <= 5; ++group) {
    EXPECT_GE(perGroup[group], 2) << "group " << group;
    EXPECT_LE(perGroup[group], 4) << "group " << group;
  }
}

// While every door, the code lock and the cracked wall stand, only the
// starting area's spawn points can reach the player: a gap beside a door, or
// a door in the wrong doorway, lets a room's Grubbles in before it is bought.
TEST_F(HouseLayoutTest, TheStartingAreaIsClosedUntilADoorOpens) {
  ASSERT_GT(engine().world.countWithTag("Door"), 0u) << "the House has its doors";
  service->scan();
  const eng::NavGrid& grid = service->grid();
  std::vector<int> region;
  labelRegions(region);
  const int start = grid.nearestWalkable(position("Player"));
  ASSERT_GE(start, 0);
  std::string faults;
  for (SpawnPoint* point : engine().world.each<SpawnPoint>()) {
    const int cell = grid.nearestWalkable(point->entity().position());
    const bool reached = cell >= 0 && region[cell] == region[start];
    if (reached != (point->spawnPointID == 0))
      faults += point->entity().name() + (reached ? " is open to the start\n" : " is shut off from the start\n");
  }
  EXPECT_EQ(faults, "");
}

// One walkable region: a room sealed off by walls or furniture, or a gap to
// the outside of the map, shows as a second sizeable region.
TEST_F(HouseLayoutTest, WithEveryBarrierOpenTheHouseIsOneWalkableRegion) {
  openEveryBarrier();
  const eng::NavGrid& grid = service->grid();
  std::vector<int> region;
  const int regions = labelRegions(region);
  std::vector<int> size(regions, 0);
  for (int r : region)
    if (r >= 0) ++size[r];
  // Corners boxed in by furniture hold a few cells; a room holds hundreds.
  constexpr int kPocket = 24;
  std::string large;
  for (int r = 0; r < regions; ++r)
    if (size[r] > kPocket) {
      const eng::Vec2 at =
          grid.centreOf(grid.cellOf(static_cast<int>(std::find(region.begin(), region.end(), r) - region.begin())));
      large += "region of " + std::to_string(size[r]) + " cells at (" + std::to_string(at.x) + ", " +
               std::to_string(at.y) + ")\n";
    }
  EXPECT_EQ(std::count_if(size.begin(), size.end(), [](int n) { return n > kPocket; }), 1) << large;

  // The grid covers the whole map, garden included.
  const auto& bounds = engine().world.sceneBounds();
  ASSERT_TRUE(bounds.has_value());
  EXPECT_LE(grid.origin().x, bounds->x + 1e-4f);
  EXPECT_LE(grid.origin().y, bounds->y + 1e-4f);
  EXPECT_GE(grid.origin().x + grid.width() * grid.cellSize(), bounds->x + bounds->w - 1e-4f);
  EXPECT_GE(grid.origin().y + grid.height() * grid.cellSize(), bounds->y + bounds->h - 1e-4f);
}

// The big boss charges in a straight line, towards wherever the player
// stands, until it slams into something named "Walls". A tree, bench or
// barbecue in the boss room stops the charge short of the wall instead, so
// the room must hold nothing solid in any lane: swept from points all over
// the room, in sixteen directions, at the sizes the boss charges at (from two
// thirds of its health down to its last), its box meets a wall first, or
// leaves through the garden opening.
TEST_F(HouseLayoutTest, EveryChargeAcrossTheBossRoomMeetsAWallFirst) {
  // The room's floor, world units: between its walls, east of the dining room.
  constexpr eng::Rect kRoom{11.2f, -8.0f, 4.16f, 3.2f};
  constexpr float kSizes[] = {0.73f, 0.45f, 0.2f};
  constexpr float kStep = 0.02f;
  eng::PhysicsWorld& physics = engine().physics;
  const std::uint32_t blocking = physics.layerMask({"Default", "Walls", "Furniture"});
  eng::Entity* sleeper = engine().world.find("Sleeping Big Grubble");
  ASSERT_NE(sleeper, nullptr);
  // A shut door in the room's wall holds a charge up as a wall would; an open one is a doorway.
  const auto ignored = [&](const eng::Entity& e) {
    return &e == sleeper || e.isDescendantOf(sleeper) || e.compareTag("Door");
  };

  std::map<std::string, int> inLanes;
  for (float size : kSizes) {
    const float half = size / 2 + 0.01f;
    for (float sx = kRoom.x + half; sx <= kRoom.x + kRoom.w - half; sx += 0.4f)
      for (float sy = kRoom.y + half; sy <= kRoom.y + kRoom.h - half; sy += 0.4f)
        for (int k = 0; k < 16; ++k) {
          const float angle = k * 22.5f;
          const eng::Vec2 dir{std::cos(angle * eng::kDegToRad), std::sin(angle * eng::kDegToRad)};
          for (eng::Vec2 at{sx, sy}; kRoom.contains(at); at = at + dir * kStep) {
            bool hit = false;
            for (eng::ColliderId id : physics.overlapBox(at, {size, size}, angle - 90, blocking, false)) {
              // Tile walls have no collider component: their owner is the tile layer.
              const eng::Entity* owner = engine().world.resolve({physics.colliderOwner(id)});
              if (!owner || ignored(*owner)) continue;
              hit = true;
              const eng::Vec2 where = physics.bounds(id).center();
              if (owner->name() != "Walls")
                ++inLanes[owner->name() + " at (" + std::to_string(where.x) + ", " + std::to_string(where.y) + ")"];
            }
            if (hit) break;
          }
        }
  }
  std::string faults;
  for (const auto& [what, lanes] : inLanes) faults += what + " stops " + std::to_string(lanes) + " charges\n";
  EXPECT_EQ(faults, "");
}

}  // namespace
}  // namespace game::testing
