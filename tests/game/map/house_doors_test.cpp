// The House's doors, key and cracked wall on the real map: bought at the
// door like a player does, and a continued run that starts with the same
// rooms open, walls gone and key taken, quietly.
#include "engine/app/engine.h"
#include "engine/storage/saves_service.h"
#include "game/flow/spawn_points.h"
#include "game/map/doors/door_manager.h"
#include "game/map/doors/exploadable_wall.h"
#include "game/map/doors/key_script.h"
#include "game/map/doors/remove_door_effect.h"
#include "game/player/player_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// Plays the real House map through console commands and reads the result back from the world: door
// count, active spawn points, wallet, inventory and surviving entities. One test buys a door on
// foot with the Use button, one checks that a closed door keeps enemies out of a room, and one
// opens things, leaves for the menu and loads the map again as a continued run. Spawn point totals
// are compared with a count taken before the first door opens, so the tests depend on what a door
// adds and not on the map's base number.
class HouseDoorsTest : public GameFixture {
 protected:
  int doors() { return std::stoi(app_->console().run("count tag:Door").output); }
  int activeSpawnPoints() { return engine().world.first<SpawnPointManager>()->activeCount(); }
  PlayerScript* player() { return engine().world.find("Player")->get<PlayerScript>(); }
  // The order matters: the pause notice goes out while the run is still loaded, and loadSave is
  // set before the map is loaded, so that the load can find it. Pointers into the old world must
  // not be kept across this call.
  void continueTheRun() {
    engine().notifyAppPause(true);
    run("menu; frames 2");
    engine().saves->put("loadSave", true);
    run("map House Normal; frames 2");
  }
};

TEST_F(HouseDoorsTest, WalkingToTheKitchenDoorAndPressingUseBuysIt) {
  run("map House Normal; wait 1.5");
  EXPECT_EQ(doors(), 7) << "six points doors and the front door";
  // Taken before the purchase, so the later difference of 3 belongs to this door alone.
  const int start = activeSpawnPoints();
  run("set Player.PlayerScript.points 5000; set Player.position (5.6, -1.92); wait 0.3");
  run("button Use down; frames 1; button Use up; frames 1");
  EXPECT_EQ(doors(), 6);
  // 5000 given less 4250 left means the door cost 750, charged once although Use was both pressed
  // and released.
  EXPECT_EQ(player()->wallet.points, 4250);
  EXPECT_EQ(activeSpawnPoints(), start + 3) << "the kitchen's three spawn points";
  EXPECT_EQ(engine().world.first<DoorManager>()->removedDoorsList, std::vector<std::string>{"Door Living Kitchen"});
}

// The kitchen, inside its walls (world units).
bool inKitchen(eng::Vec2 p) { return p.x > 6.3f && p.x < 10.1f && p.y < -0.3f && p.y > -3.1f; }

TEST_F(HouseDoorsTest, GrubblesReachThePlayerBehindADoorOnlyOnceItIsOpen) {
  run("map House Normal; frames 1");
  keepPlayerAlive();
  // Inactive enemies add 0 even if their position lies inside the kitchen bounds.
  auto grubblesInKitchen = [&] {
    int n = 0;
    for (eng::Entity* e : engine().world.findAllWithTag("Enemy"))
      n += e->activeInHierarchy() && inKitchen(e->position());
    return n;
  };
  // Shut in the kitchen, both its doors closed: the round's Grubbles come out
  // in the living room and hall and cannot get in.
  run("set Player.position (8.4, -1.6); wait 25");
  // Without this guard the zero below would also pass if no enemy had come out at all.
  ASSERT_GT(engine().world.findAllWithTag("Enemy").size(), 1u) << "the round is under way";
  EXPECT_EQ(grubblesInKitchen(), 0);
  // Removes the door directly, so neither points nor walking play a part; the ten seconds give the
  // enemies time to walk in.
  run("call \"Door Hall Kitchen.Door.removeDoor\"; wait 10");
  EXPECT_GT(grubblesInKitchen(), 0) << "through the opened doorway";
}

TEST_F(HouseDoorsTest, AContinuedRunStartsWithTheOpenedDoorsWallsAndKeyGone) {
  run("map House Normal; wait 1");
  const int start = activeSpawnPoints();
  run("call \"Door Bedroom.Door.removeDoor\"; call \"Door Bathroom.Door.removeDoor\"; spawn Explosion 7.6 -7.04");
  run("set Player.position (5.28, -7.42); wait 0.5");
  ASSERT_EQ(player()->inventory.keyList, std::vector<std::string>{"Front Door Key"});
  ASSERT_EQ(engine().world.first<ExploadableWallScript>(), nullptr) << "both cracked pieces blown up";
  // 7 doors less the bedroom's and bathroom's leaves 5: the blown-up wall does not count as a
  // door.
  ASSERT_EQ(doors(), 5);
  run("wait 1.5");

  continueTheRun();
  EXPECT_EQ(doors(), 5);
  EXPECT_EQ(engine().world.find("Door Bedroom"), nullptr);
  EXPECT_EQ(engine().world.find("Door Bathroom"), nullptr);
  // A door that was not opened must still stand, or a load that dropped every door could pass the
  // two checks above.
  EXPECT_NE(engine().world.find("Door Patio"), nullptr);
  EXPECT_EQ(engine().world.first<ExploadableWallScript>(), nullptr) << "the wall stays open";
  EXPECT_EQ(engine().world.first<KeyScript>(), nullptr) << "the key is found once a run";
  EXPECT_EQ(player()->inventory.keyList, std::vector<std::string>{"Front Door Key"});
  // The reloaded map begins from its base count again, so the two opened doors must add their 3
  // and 2 points anew.
  EXPECT_EQ(activeSpawnPoints(), start + 3 + 2) << "the bedroom's and bathroom's groups are active again";
  EXPECT_EQ(engine().world.first<RemoveDoorEffect>(), nullptr) << "no opening effect on a restore";
}

}  // namespace
}  // namespace game::testing
