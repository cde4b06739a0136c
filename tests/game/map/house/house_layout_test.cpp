// The House as a place to play: Grubbles come out on open floor inside the
// path-finding grid, and once its doors and cracked walls are out of the way
// every part of the house and garden can be walked to from the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/navigation/pathfinding_service.h"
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

}  // namespace
}  // namespace game::testing
