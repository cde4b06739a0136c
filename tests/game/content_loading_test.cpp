/*
 * Feeds broken maps and templates to the loaders and checks that each is refused with a
 * ContentError naming its source and the problem. Most cases write a small map file or add a
 * template under a made-up file name, then load, build or spawn it inside expectError. A few cases
 * check the accepted side: the deepest allowed nesting, a property key that names its component,
 * and a player spawned from its template and stopped by a map's wall.
 */
#include <fstream>

#include "engine/app/engine.h"
#include "engine/app/scene_builder.h"
#include "engine/content/tiled_map.h"
#include "engine/core/content_error.h"
#include "engine/navigation/path_follower.h"
#include "game/game_settings.h"
#include "game/player/player_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

class ContentLoadingTest : public GameFixture {
 protected:
  // Writes into the fixture's data folder and replaces a file of the same name. The stream is
  // closed before the path is returned, so the map can be loaded at once.
  std::filesystem::path write(const std::string& name, const std::string& text) {
    auto p = dataDir_ / name;
    std::ofstream(p) << text;
    return p;
  }
  // Expects a ContentError whose message names the file and contains `what`.
  template <class F>
  void expectError(F&& f, const std::string& file, const std::string& what) {
    // Only ContentError is caught; another exception type leaves the helper and fails the test. A
    // call that throws nothing is recorded as a failure without ending the test, so the cases
    // after it still run.
    try {
      f();
      ADD_FAILURE() << "no error for " << what;
    } catch (const eng::ContentError& e) {
      std::string m = e.what();
      EXPECT_NE(m.find(file), std::string::npos) << m;
      EXPECT_NE(m.find(what), std::string::npos) << m;
    }
  }
};

// Ends inside the open "layers" list, so each body has to close both the list and the map with
// "]}". The colour case begins with "]" instead, which leaves the list empty and lets it add a key
// to the map itself.
const char* kMapHead =
    R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":32,"tileheight":32,"tilesets":[],"layers":[)";

TEST_F(ContentLoadingTest, BadMapsNameTheFileAndTheProblem) {
  // The height 4294967298 is 2 to the power 32 plus 2: cut to 32 bits it would be 2 and match its
  // list of two tiles. In the parent loops the object expected in the message is the one whose
  // link closes the loop: A under C and B under A still form a chain, and C under B closes it.
  struct Case {
    const char* body;
    const char* what;
  } cases[] = {
      {R"({"type":"objectgroup","name":"o","objects":[{"id":3,"type":"NoSuchTemplate","x":0,"y":0}]}]})",
       "unknown template \"NoSuchTemplate\""},
      {R"({"type":"objectgroup","name":"o","objects":[{"id":4,"type":"Player","x":0,"y":0,"properties":[{"name":"maxSpeed","type":"string","value":"fast"}]}]}]})",
       "maxSpeed"},
      {R"({"type":"objectgroup","name":"o","objects":[{"id":5,"type":"Player","x":0,"y":0,"properties":[{"name":"wings","type":"int","value":2}]}]}]})",
       "nothing in \"Player\" declares \"wings\""},
      {R"({"type":"tilelayer","name":"f","width":1,"height":1,"data":[7]}]})", "belongs to no tileset"},
      {R"({"type":"tilelayer","name":"f","width":2,"height":1,"data":[0]}]})", "wrong length"},
      // Values of the wrong type are reported, not thrown past the loader.
      {R"({"type":"tilelayer","name":"f","width":1,"height":1,"data":["grass"]}]})", "a tile id is a whole number"},
      {R"({"type":"objectgroup","name":"o","objects":[{"id":"six","type":"Player","x":0,"y":0}]}]})",
       "expected a whole number"},
      // 65536 x 65536 wraps a 32-bit product to 0, which an empty list would match.
      {R"({"type":"tilelayer","name":"f","width":65536,"height":65536,"data":[]}]})", "beyond 4096 a side"},
      {R"({"type":"tilelayer","name":"f","width":1,"height":4294967298,"data":[0,0]}]})", "within an int's range"},
      {R"({"type":"objectgroup","name":"o","objects":[{"id":6,"name":"Far","x":1e30,"y":0}]}]})",
       "object 6 \"Far\": a position"},
      {R"({"type":"objectgroup","name":"o","objects":[{"id":6,"x":1e300,"y":0}]}]})", "\"x\" is out of range"},
      {R"({"type":"objectgroup","name":"o","objects":[{"id":6,"x":0,"y":0,"rotation":1e20}]}]})", "a rotation"},
      {R"({"type":"objectgroup","name":"o","objects":[
          {"id":1,"name":"A","x":0,"y":0,"properties":[{"name":"parent","type":"object","value":2}]},
          {"id":2,"name":"B","x":0,"y":0,"properties":[{"name":"parent","type":"object","value":1}]}]}]})",
       "object 2 \"B\": its parent object 1 \"A\" is itself or lies below it"},
      {R"({"type":"objectgroup","name":"o","objects":[
          {"id":1,"name":"A","x":0,"y":0,"properties":[{"name":"parent","type":"object","value":3}]},
          {"id":2,"name":"B","x":0,"y":0,"properties":[{"name":"parent","type":"object","value":1}]},
          {"id":3,"name":"C","x":0,"y":0,"properties":[{"name":"parent","type":"object","value":2}]}]}]})",
       "object 3 \"C\": its parent object 2 \"B\" is itself or lies below it"},
      {R"({"type":"objectgroup","name":"o","objects":[
          {"id":1,"name":"A","x":0,"y":0,"properties":[{"name":"parent","type":"object","value":1}]}]}]})",
       "object 1 \"A\": its parent object 1 \"A\""},
      {R"({"type":"objectgroup","name":"o","objects":[{"id":7,"name":"A","x":0,"y":0}]},
          {"type":"objectgroup","name":"p","objects":[{"id":7,"name":"B","x":0,"y":0}]}]})",
       "object 7 \"B\": another object already has id 7"},
      {R"(], "backgroundcolor": "#zz"})", "colour"},
  };
  for (auto& c : cases) {
    auto file = write("bad.tmj", std::string(kMapHead) + c.body);
    expectError(
        [&] {
          // Loading sees only the file, so mistakes that depend on the templates, such as an
          // unknown template name, can come up only in the build. Both steps run inside the check
          // for that reason.
          auto map = std::make_shared<const eng::MapData>(eng::loadTiledMap(file));
          eng::buildMapScene(engine().world, engine().templates, map, game::gameSettings().tileObjectLayer);
        },
        "bad.tmj", c.what);
  }
  // Groups inside groups, each walked in place: 33 levels are refused, 32 are read.
  auto nested = [&](int levels) {
    // Opens the given number of groups, puts one object layer in the innermost and closes each
    // group with "]}". The last "]}" closes the map.
    std::string body;
    for (int i = 0; i < levels; ++i) body += R"({"type":"group","name":"g","layers":[)";
    body += R"({"type":"objectgroup","name":"o","objects":[{"id":1,"x":0,"y":0}]})";
    for (int i = 0; i < levels; ++i) body += "]}";
    return write("groups.tmj", std::string(kMapHead) + body + "]}");
  };
  expectError([&] { eng::loadTiledMap(nested(33)); }, "groups.tmj", "layer groups nest deeper than 32");
  // The count of one shows that the object at the bottom of 32 groups is really read, not just
  // that no error came.
  EXPECT_EQ(eng::loadTiledMap(nested(32)).objects.size(), 1u);
  // The first 40 characters end just after the opening quote and the h of "height", so the text
  // stops inside a key.
  auto truncated = write("cut.tmj", std::string(kMapHead).substr(0, 40));
  expectError([&] { eng::loadTiledMap(truncated); }, "cut.tmj", "not valid JSON");
  expectError([&] { eng::loadTiledMap(dataDir_ / "missing.tmj"); }, "missing.tmj", "not found");
}

// Both the player and a path follower declare maxSpeed: a bare key cannot say which it means.
TEST_F(ContentLoadingTest, AKeyTwoComponentsDeclareMustNameItsComponent) {
  auto& t = engine().templates;
  // The last argument is the source name that errors report; no such file has to exist.
  t.add("Chaser", nlohmann::json::parse(R"({"components":[{"type":"PlayerScript"},{"type":"PathFollower"}]})"),
        "chaser.json");
  // Builds the same one-object map for any property key, so the bare and the prefixed key are
  // tested on equal terms.
  auto property = [](const char* key) {
    return std::string(
               R"({"type":"objectgroup","name":"o","objects":[{"id":6,"name":"Grub","type":"Chaser","x":0,"y":0,)") +
           R"("properties":[{"name":")" + key + R"(","type":"float","value":0.5}]}]}]})";
  };
  auto file = write("ambiguous.tmj", kMapHead + property("maxSpeed"));
  expectError(
      [&] {
        eng::buildMapScene(engine().world, t, std::make_shared<const eng::MapData>(eng::loadTiledMap(file)),
                           game::gameSettings().tileObjectLayer);
      },
      "ambiguous.tmj", "object 6 \"Grub\": \"maxSpeed\" is declared by both PlayerScript and PathFollower");
  // A template's own overrides and a spawn's follow the same rule.
  t.add("ChaserGroup", nlohmann::json::parse(R"({"template":"Chaser","overrides":{"maxSpeed":2}})"), "group.json");
  // Adding the group is accepted; the clash comes up at the spawn and is reported against
  // group.json, which holds the override, not chaser.json, which declares the components.
  expectError([&] { engine().spawn("ChaserGroup", {0, 0}); }, "group.json", "declared by both");

  engine().world.endFrame();
  // The component's name before the dot settles which maxSpeed is meant: 0.5 must reach the path
  // follower, while the player's own stays at 1.75.
  file = write("explicit.tmj", kMapHead + property("PathFollower.maxSpeed"));
  eng::buildMapScene(engine().world, t, std::make_shared<const eng::MapData>(eng::loadTiledMap(file)),
                     game::gameSettings().tileObjectLayer);
  eng::Entity* grub = engine().world.find("Grub");
  ASSERT_NE(grub, nullptr);
  EXPECT_FLOAT_EQ(grub->get<eng::PathFollower>()->maxSpeed, 0.5f);
  EXPECT_FLOAT_EQ(grub->get<PlayerScript>()->motion.maxSpeed, 1.75f) << "the player's speed is left alone";
}

TEST_F(ContentLoadingTest, BadTemplatesNameTheTemplateFile) {
  auto& t = engine().templates;
  t.add("BrokenThing", nlohmann::json::parse(R"({"components":[{"type":"NoSuchComponent"}]})"), "broken.json");
  // The definition is added without complaint and its mistake is reported when it is spawned, so
  // the spawn is what runs inside the check.
  expectError([&] { engine().spawn("BrokenThing", {0, 0}); }, "broken.json", "unknown component \"NoSuchComponent\"");
  t.add("BadField", nlohmann::json::parse(R"({"components":[{"type":"SpriteRenderer","order":"top"}]})"),
        "badfield.json");
  expectError([&] { engine().spawn("BadField", {0, 0}); }, "badfield.json", "SpriteRenderer.order");
  t.add("BadRef", nlohmann::json::parse(R"({"components":[{"type":"FollowCamera","followTarget":{"ref":"Nope"}}]})"),
        "badref.json");
  expectError([&] { engine().spawn("BadRef", {0, 0}); }, "badref.json", "no child \"Nope\"");
  // Here the add itself must throw, because the name is taken. The error names the new file and
  // also the one that defined the template first.
  expectError([&] { t.add("BadField", nlohmann::json::object(), "again.json"); }, "again.json",
              "also defined in badfield.json");
  // Transforms are checked before physics sees them (Box2D would abort on these).
  t.add("FarAway",
        nlohmann::json::parse(R"({"name":"Far","position":[1e30, 0],"components":[{"type":"Rigidbody2D"}]})"),
        "far.json");
  expectError(
      [&] {
        engine().spawn("FarAway", {0, 0});
      },
      "far.json", "Far: \"position\": a position must be a finite number");
  t.add("Huge", nlohmann::json::parse(R"({"scale":[1e9, 1]})"), "huge.json");
  expectError([&] { engine().spawn("Huge", {0, 0}); }, "huge.json", "a scale");
  // 1e300 is a valid JSON number and fits a double, but a float ends near 3.4e38.
  t.add("Overflowing", nlohmann::json::parse(R"({"components":[{"type":"Rigidbody2D","mass":1e300}]})"), "over.json");
  expectError([&] { engine().spawn("Overflowing", {0, 0}); }, "over.json", "within a float's range");
}

TEST_F(ContentLoadingTest, PlayerCountsOutOfRangeStopTheLoadNamingThePlayer) {
  auto& t = engine().templates;
  // 0 and 40 lie on either side of the allowed 1 to 8, so both limits are tested.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"maxHp": 0})", "maxHp must be 1 to 8"},
      {R"({"maxHp": 40})", "maxHp must be 1 to 8"},
      {R"({"protectionTime": -1})", "protectionTime"},
      {R"({"points": -5})", "points and scrap"},
  };
  for (const auto& [overrides, message] : cases) {
    auto def = nlohmann::json::parse(R"({"template": "Player"})");
    def["overrides"] = nlohmann::json::parse(overrides);
    // The override text is part of the name because a name can be added only once; without it the
    // second case would fail as a duplicate.
    t.add(std::string("BadPlayer") + overrides, def, "badplayer.json");
    // A copy: clang 14 cannot capture a structured binding.
    const std::string name = std::string("BadPlayer") + overrides;
    // The text expected in place of a file name is the entity and its component, since this error
    // names the player rather than badplayer.json.
    expectError([&] { engine().spawn(name, {0, 0}); }, "Player: PlayerScript", message);
  }
}

TEST_F(ContentLoadingTest, TemplateSpawnsWithLinksAndMapWallsBlockThePlayer) {
  eng::Entity* p = engine().spawn("Player", {1, 2});
  auto* script = p->getByClass("PlayerScript");
  ASSERT_NE(script, nullptr);
  // The child must stand exactly where the player was spawned, so its position follows its
  // parent's.
  EXPECT_EQ(p->findChild("Body")->position(), (eng::Vec2{1, 2}));
  EXPECT_EQ(p->templateName(), "Player");
  // Removes this player before the map is loaded, so that the lookup by name below finds the map's
  // own.
  engine().world.destroy(p);

  // Walk into the living room's top wall: the player stops at it.
  run("map House Normal; frames 2; key w down; wait 3");
  // Up is positive here. The limit is two tiles of 0.32 below zero plus 0.01 of slack, or -0.63,
  // and three seconds of walking up must not carry the player past it.
  EXPECT_LT(position("Player").y, -0.32f * 2 + 0.01f) << "the wall tile row stops the player";
}

}  // namespace
}  // namespace game::testing
