// The names content refers to, checked at start: each misspelling is found
// and named with its file and the name, and sound content passes.
#include "engine/app/content_names.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/app/application.h"
#include "engine/content/template_library.h"
#include "engine/core/log.h"
#include "engine/scene/component_class.h"
#include "support/test_settings.h"

namespace {

using nlohmann::json;

// A lamp a button switches on.
class NamesLamp : public eng::Component {
  // The tests' content calls on this component: template JSON sets its field, and button,
  // animation and dialogue entries name its operations. Its class name also stands before the dot
  // in qualified names such as "NamesLamp.switchOn".
  GRUBBLES_COMPONENT_BODY(NamesLamp)
  bool on = false;
  void switchOn() { on = true; }
  // Takes an int so that content has an operation to pass a value to: the animation test gives "2"
  // as a separate argument, the map test writes it in brackets as setLevel(3).
  void setLevel(int) {}
};
// Content can refer only to what is declared here, under these exact strings. A field or operation
// renamed here must be renamed in the JSON of the tests below too, or the sound content stops
// being sound.
void NamesLamp::describe(eng::ClassBuilder& c) {
  c.field("on", &NamesLamp::on)
      .saved({"on"})
      .operation("switchOn", &NamesLamp::switchOn)
      .operation("setLevel", &NamesLamp::setLevel);
}
GRUBBLES_COMPONENT(NamesLamp)

class ContentNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time in separate processes
    // out of each other's folders.
    dir_ = std::filesystem::temp_directory_path() / ("grubbles_names_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a folder left by a run that died before TearDown could
    // otherwise add its files to this one.
    std::filesystem::remove_all(dir_);
    // An ofstream creates no folders, so write() would silently produce nothing if these were not
    // made first.
    for (const char* sub : {"animations", "dialogue", "maps"}) std::filesystem::create_directories(dir_ / sub);
    // The child named Switch gives maps and overrides a path to reach, as in
    // "Switch/UIButton.onClick". Every name in this template is sound, so it adds no problem of
    // its own to the counts the tests make.
    templates_.add("Lamp", json::parse(R"({"components": [{"type": "NamesLamp", "on": true}],
        "children": [{"name": "Switch", "components": [{"type": "UIButton", "onClick": "NamesLamp.switchOn"}]}]})"),
                   "Lamp.json");
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before problems() reads the folder. Writing the same name again replaces the file.
  void write(const std::string& relative, const std::string& text) { std::ofstream(dir_ / relative) << text; }
  // Checks the library and the folder as they stand at the call, so a test may change either and
  // ask again.
  std::vector<std::string> problems() { return eng::contentNameProblems(templates_, dir_); }

  std::filesystem::path dir_;
  eng::TemplateLibrary templates_;
};

TEST_F(ContentNamesTest, SoundContentPasses) {
  // Covers both ways to name an operation: with its class, "NamesLamp.setLevel", and alone,
  // "switchOn".
  write("animations/lamp.anim.json", R"({"defaultState": "On", "states": [{"name": "On", "length": 1,
      "events": [{"time": 0.5, "operation": "NamesLamp.setLevel", "argument": "2"}, {"time": 0.9, "operation": "switchOn"}]}]})");
  write("dialogue/lamp.dialogue.json", R"([{"id": "a", "text": "Hi", "events": [{"operation": "switchOn"}]}])");
  // The raw string needs its own delimiter, map, because the value setLevel(3) is followed by a
  // quote: that pair would end a plain raw string in the middle of the JSON.
  write("maps/Room.tmj", R"map({"orientation":"orthogonal","width":1,"height":1,"tilewidth":32,"tileheight":32,
      "tilesets":[],"layers":[{"type":"objectgroup","name":"o","objects":[{"id":1,"type":"Lamp","x":0,"y":0,
      "properties":[{"name":"Switch/UIButton.onClick","type":"string","value":"NamesLamp.setLevel(3)"}]}]}]})map");
  // Compared with an empty list rather than tested with empty(), so that a failure prints the
  // problems found.
  EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(ContentNamesTest, EachMisspeltNameIsFoundWithItsFileAndName) {
  // For a file of "templates" the text is added to the library as template Bad; any other value is
  // a path below the test's folder to write the text to.
  struct Case {
    const char* file;
    const char* text;
    std::vector<std::string> named;  // what the one problem must say
  } cases[] = {
      {"templates", R"({"components": [{"type": "NamesLamps"}]})", {"Bad.json", "unknown component \"NamesLamps\""}},
      {"templates", R"({"components": [{"type": "NamesLamp", "onn": true}]})", {"Bad.json", "NamesLamp", "\"onn\""}},
      {"templates",
       R"({"components": [{"type": "UIButton", "onClick": "NamesLamp.switchOff"}]})",
       {"Bad.json", "NamesLamp has no operation \"switchOff\""}},
      {"templates",
       R"({"components": [{"type": "UIToggle", "onValueChanged": "Lamp.switchOn"}]})",
       {"Bad.json", "no component class \"Lamp\""}},
      {"templates",
       R"({"template": "Lamp", "overrides": {"Switch/UIButton.onClick": "swtichOn"}})",
       {"Bad.json", "no component has an operation \"swtichOn\""}},
      {"templates",
       R"({"template": "Lamp", "overrides": {"NamesLamp.colour": 1}})",
       {"Bad.json", "NamesLamp has no field \"colour\""}},
      {"animations/bad.anim.json",
       R"({"defaultState": "Blink", "states": [{"name": "Blink", "events": [{"time": 0, "operation": "NamesLamp.blink"}]}]})",
       {"bad.anim.json", "Blink", "NamesLamp has no operation \"blink\""}},
      {"maps/Bad.tmj",
       R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":32,"tileheight":32,
          "tilesets":[],"layers":[{"type":"objectgroup","name":"o","objects":[{"id":7,"type":"Lamp","x":0,"y":0,
          "properties":[{"name":"Switch/onClick","type":"string","value":"NamesLamp.switchon"}]}]}]})",
       {"Bad.tmj", "object 7", "NamesLamp has no operation \"switchon\""}},
      {"maps/Bad.tmj",
       R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":32,"tileheight":32,
          "tilesets":[],"layers":[{"type":"objectgroup","name":"o","objects":[{"id":8,"type":"Lamps","x":0,"y":0}]}]})",
       {"Bad.tmj", "object 8", "unknown template \"Lamps\""}},
      {"maps/Bad.tmj",
       R"({"orientation":"orthogonal","width":1,"height":1,"tilewidth":32,"tileheight":32,
          "tilesets":[],"layers":[{"type":"objectgroup","name":"o","objects":[{"id":9,"type":"Lamp","x":0,"y":0,
          "properties":[{"name":"tag","type":"string","value":"Lamp"},{"name":"NamesLamp.of","type":"bool","value":true}]}]}]})",
       {"Bad.tmj", "object 9", "NamesLamp has no field \"of\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // A copy taken before the case adds anything. Every template case uses the name Bad, so each
    // must start from a library that holds Lamp alone.
    eng::TemplateLibrary saved = templates_;
    if (std::string(c.file) == "templates") templates_.add("Bad", json::parse(c.text), "Bad.json");
    else write(c.file, c.text);
    const auto found = problems();
    // Exactly one: a single misspelling must not set off further complaints. It is an ASSERT
    // because the next line reads found[0].
    ASSERT_EQ(found.size(), 1u) << ::testing::PrintToString(found);
    for (const std::string& part : c.named) EXPECT_NE(found[0].find(part), std::string::npos) << found[0];
    templates_ = saved;
    // Without this, bad.anim.json would still lie in the folder during the map cases, and each of
    // them would find two problems instead of one.
    if (std::string(c.file) != "templates") std::filesystem::remove(dir_ / c.file);
  }
}

// A conversation that nothing attaches is only read; once a template attaches
// it, its events are checked too.
TEST_F(ContentNamesTest, AConversationsEventsAreCheckedOnceContentAttachesIt) {
  write("dialogue/shop.dialogue.json", R"([{"id": "a", "text": "Hi", "events": [{"operation": "Shop.sell"}]}])");
  // The unknown Shop.sell is already on disk here, so this fixes the starting point: the file
  // alone raises nothing, and the problem found below comes from attaching it.
  EXPECT_EQ(problems(), std::vector<std::string>{});
  // The conversation is named by "shop", the file's name without .dialogue.json.
  templates_.add("Shopkeeper", json::parse(R"({"components": [{"type": "DialogueTrigger", "conversation": "shop"}]})"));
  const auto found = problems();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(found[0].find("shop.dialogue.json"), std::string::npos) << found[0];
  EXPECT_NE(found[0].find("no component class \"Shop\""), std::string::npos) << found[0];
}

TEST(ComponentRegistryTest, SavedFieldsMustBeDeclaredOnceAndBasesKnown) {
  eng::ComponentRegistry registry;
  // A class with no base that saves nothing is valid, so Tidy must not appear in the expected
  // list.
  eng::ClassBuilder(registry.add("Tidy")).saved({});
  eng::ComponentClass& typo = registry.add("Typo");
  // Declares hp by hand, with no C++ member behind it, since this test is about names alone.
  typo.fields.push_back({"hp", eng::FieldType::Int, nullptr, nullptr});
  // Holds two mistakes at once: hpp was never declared, and the second hp repeats the first.
  eng::ClassBuilder(typo).saved({"hp", "hpp", "hp"});
  eng::ClassBuilder(registry.add("Orphan")).inherits("Parent");
  // The order counts in this comparison: Orphan is expected before Typo although it was added
  // after it.
  EXPECT_EQ(registry.validate(),
            (std::vector<std::string>{"Orphan inherits unknown class Parent", "Typo saves undeclared field \"hpp\"",
                                      "Typo saves field \"hp\" twice"}));
}

// The check runs at the start itself: the engine's classes alone do not
// answer the game's content, so a start that checks names stops, naming them.
TEST(ContentNamesAtStart, AStartThatChecksNamesStopsOnContentItCannotAnswer) {
  const auto data = std::filesystem::temp_directory_path() / ("grubbles_names_start_" + std::to_string(::getpid()));
  eng::AppConfig config;
  config.game = eng::testing::testGameSettings();
  config.game.checkContentNames = true;
  config.engine.headless = true;
  config.engine.dataDir = data.string();
  config.engine.assetsDir = GRUBBLES_ASSETS;
  std::string logged;
  // The sink writes to the local string by reference, so the previous sink must be back before
  // this function ends.
  auto previous = eng::setLogSink([&](eng::LogLevel, std::string_view m) { logged += std::string(m) + "\n"; });
  {
    // The inner block destroys the application while the sink is still in place and before its
    // data folder is removed.
    eng::Application app(config);
    EXPECT_FALSE(app.init());
  }
  eng::setLogSink(previous);
  std::filesystem::remove_all(data);
  EXPECT_NE(logged.find("match nothing the game declares"), std::string::npos) << logged;
  EXPECT_NE(logged.find("unknown component \"PlayerScript\""), std::string::npos) << logged;
}

}  // namespace
