// What a careless or hostile hand can feed the game from the command line and
// the console: each gets a clear error, or the sound behaviour, never a hang,
// a silent success or a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/command_line.h"
#include "engine/components/auto_save_manager.h"
#include "support/headless_app.h"
#include "support/test_settings.h"

namespace {

using eng::CommandResult;

// Runs the real parser on a plain list of arguments. A refusal gives an empty optional and leaves
// the reason in error.
std::optional<eng::AppConfig> parse(std::vector<std::string> args, std::string& error) {
  // The parser expects the program's name in argv[0], so the options under test must start at
  // index 1.
  args.insert(args.begin(), "grubbles");
  std::vector<char*> argv;
  // These pointers lead into the strings of args, so args must not grow or change from here until
  // the parser returns.
  for (std::string& a : args) argv.push_back(a.data());
  return eng::parseCommandLine(static_cast<int>(argv.size()), argv.data(), eng::testing::testGameSettings(), error);
}

TEST(CommandLineTest, OptionsThatWouldMisleadAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},  // one past 64 bits
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--seed", "+5"}, "--seed needs a whole number"},
      {{"--data-dir", ""}, "--data-dir needs a folder name"},  // would mean the player's real saves
      {{"--script", ""}, "--script needs a file name"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The failure message prints two arguments, so each case needs an option and a value.
    EXPECT_FALSE(parse(c.args, error)) << c.args[0] << " " << c.args[1];
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  // The largest 64-bit number, one below the first refused case: together they pin the limit from
  // both sides.
  auto config = parse({"--seed", "18446744073709551615"}, error);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->engine.seed, 18446744073709551615ull);
}

class HostileInputTest : public eng::testing::HeadlessAppTest {
 protected:
  CommandResult run(const std::string& line) { return app->console().run(line); }
};

TEST_F(HostileInputTest, AScriptMustBeAReadableFileOfSaneSize) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  for (const std::string& script :
       {folder.string(), std::string("/dev/zero"), (folder / "no_such_script.txt").string()}) {
    // The fixture's application goes before another is built on the same data folder. From the
    // second round on the pointer is already empty and this does nothing.
    app.reset();
    eng::AppConfig config;
    config.engine.headless = true;
    config.engine.dataDir = data.string();
    config.startScene = "";
    config.scriptFile = script;
    eng::Application refused(config);
    EXPECT_FALSE(refused.init()) << script << " runs nothing and must not succeed";
  }
}

TEST_F(HostileInputTest, TimeCommandsRefuseNumbersTheyCannotHonour) {
  struct Case {
    const char* line;
    const char* error;
  };
  // The numbers fail in different ways: 1e9 is finite but beyond the limit of a day, 1e400 is too
  // large for a double and so counts as not finite, and 99999999999 does not fit in 32 bits.
  const Case cases[] = {
      {"wait 1e9", "wait: S must be from 0 to 86400 seconds"},
      {"wait inf", "not a finite number"},
      {"wait nan", "not a finite number"},
      {"wait 1e400", "not a finite number"},
      {"wait -1", "wait: S must be from 0"},
      {"frames 99999999999", "too large"},
      {"frames -3", "must not be negative"},
      {"axis Horizontal nan", "not a finite number"},
      {"mouse inf 0", "not a finite number"},
      {"key NoSuchKey down", "no key named \"NoSuchKey\""},
  };
  for (const Case& c : cases) {
    const CommandResult r = run(c.line);
    EXPECT_FALSE(r.ok) << c.line;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.line << ": " << r.error;
    // A refused command must ask for no frames, or its caller would move the game on after an
    // error.
    EXPECT_EQ(r.framesToAdvance, 0) << c.line;
  }
  // Half a second at 60 frames a second is 30 frames.
  EXPECT_EQ(run("wait 0.5").framesToAdvance, 30);
  EXPECT_EQ(run("frames 7").framesToAdvance, 7);
}

TEST_F(HostileInputTest, SetRefusesTransformsOutsideTheWorld) {
  eng::Entity* crate = world().create("Crate");
  crate->setPosition({1, 2});
  // The values 1e30 and 1e20 are finite, so a test for inf and nan alone would let them through; a
  // limit on size is needed as well.
  for (const char* line : {"set Crate.position (inf, 0)", "set Crate.position (0, nan)", "set Crate.position (1e30, 0)",
                           "set Crate.rotation nan", "set Crate.rotation inf", "set Crate.rotation 1e20"}) {
    const CommandResult r = run(line);
    EXPECT_FALSE(r.ok) << line;
  }
  // The line with (0, nan) has a sound x, so an unchanged position also shows that no half of a
  // refused value was stored.
  EXPECT_EQ(crate->position(), (eng::Vec2{1, 2}));
  EXPECT_EQ(crate->rotation(), 0);
  // Far out but allowed, which shows that the limit does not shut out large worlds.
  EXPECT_TRUE(run("set Crate.position (9000, -9000)").ok);
}

TEST_F(HostileInputTest, AnEntitySetInactiveCanStillBeFoundAndShownAgain) {
  eng::Entity* player = world().create("Player");
  player->setTag("Player");
  ASSERT_TRUE(run("set Player.active false").ok);
  // Looked up by name and then by tag: both must reach an inactive entity, or the command that
  // sets it active again would find nothing.
  EXPECT_EQ(run("get Player.active").output, "false");
  EXPECT_EQ(run("get tag:Player.active").output, "false");
  ASSERT_TRUE(run("set Player.active true").ok);
  EXPECT_TRUE(player->activeInHierarchy());
}

TEST_F(HostileInputTest, CentringAnAxisHandsItBackToTheKeys) {
  eng::Input& input = engine().input;
  ASSERT_TRUE(run("axis Horizontal -1").ok);
  EXPECT_EQ(input.axis("Horizontal"), -1);
  // Zero ends the forced value instead of holding the axis at 0. If it held, the d key pressed
  // next would leave the axis at 0 rather than 1.
  ASSERT_TRUE(run("axis Horizontal 0").ok);
  ASSERT_TRUE(run("key d down").ok);
  EXPECT_EQ(input.axis("Horizontal"), 1) << "the movement keys move again";
}

TEST_F(HostileInputTest, AFailedSaveWriteFailsTheHeadlessRun) {
  // Saves kept beneath a plain file can never be written, as on a full or
  // read-only disk (permissions would not stop a test run as root).
  start([this](eng::AppConfig& c) {
    // The folder has to exist before blocker can be written in it. As blocker is then a plain
    // file, no folder called saves can be made below it.
    std::filesystem::create_directories(data);
    std::ofstream(data / "blocker") << "x";
    c.engine.dataDir = (data / "blocker" / "saves").string();
    // Entity, component class and operation, in that order, parted by dots.
    c.exec = "call AutoSaveManager.AutoSaveManager.saveAll";
  });
  // Added between start and run, so that the command above has an entity of that name to call.
  world().create("AutoSaveManager")->add<eng::AutoSaveManager>();
  // The exit code carries the failure, so a script that starts the game can notice a lost save.
  EXPECT_EQ(app->run(), 1);
  EXPECT_EQ(engine().saves->failedWrites(), 1);
}

}  // namespace
