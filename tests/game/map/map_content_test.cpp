// Doors, keys and minigame objects in map data: one that lacks a value it
// cannot work without stops the load, naming the map file and the object.
#include <fstream>

#include "engine/app/scene_builder.h"
#include "engine/content/tiled_map.h"
#include "engine/core/content_error.h"
#include "game/game_settings.h"
#include "map_fixture.h"

namespace game::testing {
namespace {

using MapContentTest = MapTest;

// Each case writes a tiny map with a valid door manager and one faulty object, then loads and
// builds it. The error text must contain the file name, the object name and the case's own
// message, and the world must hold neither object afterwards.
TEST_F(MapContentTest, AMapObjectLackingARequiredValueStopsTheLoadNamingIt) {
  struct Case {
    const char* type;
    // Pasted into the map text as it stands, so it has to be a complete JSON array; "[]" stands
    // for no properties.
    const char* properties;  // Tiled properties, JSON
    // Only a part of the error text, found by substring search. The case with doorCost -5 shows
    // that a negative price is reported with the same "is missing" wording as an absent one.
    const char* message;
  } cases[] = {
      {"Door", R"([{"name":"spawnPointID","type":"int","value":1}])", "Door: doorCost is missing"},
      {"Door", R"([{"name":"doorCost","type":"int","value":750}])", "Door: spawnPointID is missing"},
      {"Door", R"([{"name":"doorCost","type":"int","value":-5},{"name":"spawnPointID","type":"int","value":1}])",
       "doorCost is missing (the door's price in points, 0 or more)"},
      {"KeyDoor", R"([{"name":"spawnPointID","type":"int","value":5}])", "KeyDoor: requiredKeyName is missing"},
      {"KeyDoor", R"([{"name":"requiredKeyName","type":"string","value":"Front Door Key"}])",
       "KeyDoor: spawnPointID is missing"},
      {"Key", "[]", "KeyScript: keyName is missing"},
      {"MinigameObject", "[]", "MinigameObject: minigameName is missing"},
      // A plain object tagged as a door under the map's door manager (object 6).
      {"", R"([{"name":"tag","type":"string","value":"Door"},{"name":"parent","type":"object","value":6}])",
       "carries no Door or KeyDoor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.properties);
    const auto file = dataDir_ / "doors.tmj";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader reads the file. Opening it again truncates the previous case's map.
    std::ofstream(file) << R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":32,"tileheight":32,)"
                        << R"("tilesets":[],"layers":[{"type":"objectgroup","name":"o","objects":[)"
                        << R"({"id":6,"name":"DoorManager","type":"DoorManager","x":0,"y":0},)"
                        << R"({"id":7,"name":"Kitchen Door","type":")" << c.type << R"(","x":0,"y":0,"properties":)"
                        << c.properties << "}]}]}";
    // Reading the file and building the scene share one try block, so the error may come from
    // either step.
    try {
      eng::buildMapScene(world(), engine().templates, std::make_shared<const eng::MapData>(eng::loadTiledMap(file)),
                         game::gameSettings().tileObjectLayer);
      // Records a failure without leaving the test, so the checks on the world and the remaining
      // cases still run.
      ADD_FAILURE() << "the map loaded";
    } catch (const eng::ContentError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("doors.tmj"), std::string::npos) << m;
      EXPECT_NE(m.find("Kitchen Door"), std::string::npos) << m;
      EXPECT_NE(m.find(c.message), std::string::npos) << m;
    }
    EXPECT_EQ(world().find("Kitchen Door"), nullptr) << "nothing of the refused map stays";
    // The manager itself is valid and listed before the faulty object, so its absence shows that
    // the whole build is undone, not just the object that failed.
    EXPECT_EQ(world().find("DoorManager"), nullptr);
    frames(1);
  }
}

}  // namespace
}  // namespace game::testing
