// What a saved run promises: every class saves the fields the game's save
// table lists, in order; a run saved, continued and saved again is the same
// file; the restore wins over every creation routine whatever the order of
// the map's objects; saved values are brought into range; an unreadable file
// reads as defaults, is kept aside and the game goes on.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/engine.h"
#include "engine/app/scene_builder.h"
#include "engine/content/tiled_map.h"
#include "engine/core/log.h"
#include "engine/scene/component_class.h"
#include "engine/storage/preferences.h"
#include "game/flow/save_keys.h"
#include "game/game_fixture.h"
#include "game/player/player_script.h"
#include "game/traps/trap.h"
#include "game/weapons/weapon_controller.h"

namespace game::testing {
namespace {

using nlohmann::json;

// The auto-saved fields of each component class, in the order the save
// writes them (for the classes the game has; more join as they are built).
const std::map<std::string, std::vector<std::string>> kSavedFieldsByClass = {
    {"AmmoBox", {"aliveTimer"}},
    {"BulletproofVest", {"aliveTimer"}},
    {"DoubleDamage", {"aliveTimer"}},
    {"DoublePoints", {"aliveTimer"}},
    {"HealthKit", {"aliveTimer"}},
    {"Hourglass", {"aliveTimer"}},
    {"InviPotion", {"aliveTimer"}},
    {"SpeedBoost", {"aliveTimer"}},
    {"CodelockDoor", {}},
    {"Door", {"doorCost", "spawnPointID", "triggerBox", "pointer", "removeDoorEffect", "doorOpenSound"}},
    {"DoorManager", {"removedDoorsList"}},
    {"ExplodableWallManager", {"removedDoorsList"}},
    {"DroppedWeapon",
     {"weaponName", "dropped", "currentBulletsInMagazine", "totalBullets", "laserSights", "extendedMag", "grip",
      "shotgunChoke", "damageBoost", "reloadSpeedUpgrade", "damageBoostLvl", "extendedMagLvl", "reloadSpeedLvl"}},
    {"ExplosiveBarrelScript", {}},
    {"GameManager", {}},
    {"Grenade", {"explodeTimer"}},
    {"PlayerScript",
     {"points",
      "scrap",
      "maxHp",
      "hp",
      "armoredHealth",
      "hitTimer",
      "floor",
      "keyList",
      "itemList",
      "doublePointsActive",
      "doublePointsTimer",
      "doublePointsTime",
      "speedBoostParticles",
      "speedBoostActive",
      "speedBoostTimer",
      "speedBoostTime",
      "speedBoostMultiplier",
      "inviPotionActive",
      "inviPotionTimer",
      "inviPotionTime",
      "hourglassActive",
      "hourglassTimer",
      "hourglassTime",
      "doubleDamageActive",
      "doubleDamageTimer",
      "doubleDamageTime",
      "level",
      "xp",
      "protectionTime"}},
    {"RoundManager",
     {"difficulty", "loadingSave", "round", "grubToSpawn", "grubIncrease", "grubLeftToSpawn", "bossMode",
      "spawnMultiplier", "zombieNumber", "midRoundTimer"}},
    {"SpawnerScript", {"spawnOnlySpecial", "timer", "spawnTime", "maxSpawnTime", "addHp", "loadingSave"}},
    {"WeaponController",
     {"activeWeapon",
      "secondWeapon",
      "currentBulletsInMagazine",
      "magazineSize",
      "totalBullets",
      "maxTotalBullets",
      "secondWeaponCurrentBulletsInMagazine",
      "secondWeaponMaxTotalBullets",
      "secondWeaponMaxBullets",
      "laserSights",
      "extendedMag",
      "grip",
      "shotgunChoke",
      "damageBoost",
      "reloadSpeedUpgrade",
      "damageBoostLvl",
      "extendedMagLvl",
      "reloadSpeedLvl",
      "secondWeaponLaserSights",
      "secondWeaponExtendedMag",
      "secondWeaponGrip",
      "secondWeaponChoke",
      "secondWeaponDamageBoost",
      "secondWeaponReloadSpeedUpgrade",
      "secondWeaponDamageBoostLvl",
      "secondWeaponExtendedMagLvl",
      "secondWeaponReloadSpeedLvl"}},
    {"Grubble", {"maxHp", "maxSpeed", "floor", "hp", "speed", "onFire", "iced", "iceTimer", "removable"}},
};

class SaveContractTest : public GameFixture {
 protected:
  std::string fileBytes(const std::string& name) {
    std::ifstream in(dataDir_ / name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(dataDir_ / name, std::ios::binary) << bytes;
  }
  /// What the menu's continue does, up to the moment the map exists and
  /// nothing in it has started.
  void continueRun() {
    run("menu; frames 2");
    engine().saves->put("loadSave", true);
    run("map House Normal");
  }
  /// Saves now, as an app pause does, and gives the run save's bytes.
  std::string saveNow() {
    engine().notifyAppPause(true);
    return fileBytes("SaveData.es3");
  }
  /// Each saved field as "entry/Class.field" -> value, so two saves can be
  /// compared field by field.
  static std::map<std::string, json> savedFields(const std::string& runSave) {
    std::map<std::string, json> out;
    const json doc = json::parse(runSave);
    const json& entities = doc["values"]["AutoSave"]["json"]["entities"];
    for (std::size_t i = 0; i < entities.size(); ++i) {
      const json& e = entities[i];
      const std::string entry = e.contains("scene") ? "scene " + e["scene"].dump() : "spawned " + std::to_string(i);
      for (const json& c : e["components"])
        for (const json& f : c["fields"])
          out[entry + "/" + c.value("child", "") + c["type"].get<std::string>() + "." + f[0].get<std::string>()] = f[1];
    }
    return out;
  }
  /// A run with what the game has: points, scrap, hearts and armour, two
  /// weapons with attachments and levels, a round with its Grubbles, a
  /// weapon lying on the floor, two power-ups running and one to pick up, a
  /// door bought, a trap of every kind, the machine on and the boss awake.
  void playARichRun() {
    run("map House Normal; wait 1");
    run("set Player.PlayerScript.points 1234; set Player.PlayerScript.scrap 56; set Player.PlayerScript.level 7;"
        "set Player.PlayerScript.xp 345; set Player.PlayerScript.armoredHealth 2;"
        "set Player.PlayerScript.keyList \"[Blue Key]\"; set Player.PlayerScript.itemList \"[Fuse]\"");
    auto* weapons = engine().world.first<WeaponController>();
    ASSERT_NE(weapons, nullptr);
    run("give Shotgun; wait 1");
    weapons->setShotgunChoke(true);
    weapons->setLaserSights(true);
    weapons->setExtendedMag(true, 2);
    weapons->setReloadSpeedUpgrade(true, 1);
    weapons->setBullets(3, 17);
    weapons->switchWeapon();
    run("wait 1");
    weapons->setGrip(true);
    weapons->setDamageBoost(true, 4);
    eng::SpawnOptions at;
    at.position = engine().world.find("Player")->position() + eng::Vec2{1.5f, 0};
    at.overrides = {{"weaponName", "Uzi"},
                    {"dropped", false},
                    {"currentBulletsInMagazine", 9},
                    {"grip", true},
                    {"extendedMagLvl", 3}};
    engine().templates.spawn(engine().world, "DroppedWeapon", at);
    at.position = at.position + eng::Vec2{0, 1.5f};
    at.overrides = nlohmann::json::object();
    engine().templates.spawn(engine().world, "HealthKit", at);
    run("call \"Door Living Kitchen\".Door.removeDoor; wait 12; call Player.PlayerScript.activateDoublePoints; call "
        "Player.PlayerScript.activateSpeedBoost; wait 4");
    ASSERT_GT(engine().world.countWithTag("Enemy"), 0u) << "the round's first Grubbles are out";
    // A trap of every kind built in the living room, the machine powered and
    // the boss woken.
    const eng::Vec2 room = engine().world.find("Player")->position();
    const std::pair<const char*, eng::Vec2> traps[] = {{"Nailtrap", {-1.0f, 0.6f}},
                                                       {"IceTrap", {-0.5f, 0.6f}},
                                                       {"FireTrap", {0.0f, 0.6f}},
                                                       {"MineTrap", {0.5f, 0.6f}},
                                                       {"Turret", {1.0f, 0.6f}}};
    for (const auto& [name, offset] : traps) {
      eng::SpawnOptions o;
      o.position = room + offset;
      engine().templates.spawn(engine().world, name, o);
    }
    run("call \"Up-A-Grade.UpAGrade.turnOn\"; call \"Sleeping Big Grubble.BossCutsceneObjectScript.wakeUp\"; wait 1");
  }
};

TEST_F(SaveContractTest, EveryClassSavesTheFieldsOfTheSaveTableInItsOrder) {
  const auto& registry = eng::ComponentRegistry::instance();
  for (const auto& [name, fields] : kSavedFieldsByClass) {
    const eng::ComponentClass* cls = registry.find(name);
    if (!cls) continue;  // not built yet
    // The fields the class has today must all be saved, in the table's order.
    std::vector<std::string> expected;
    for (const std::string& f : fields)
      if (cls->findField(f)) expected.push_back(f);
    EXPECT_TRUE(cls->autoSaved) << name;
    EXPECT_EQ(cls->savedFields, expected) << name;
  }
}

TEST_F(SaveContractTest, SavingAContinuedRunAgainGivesTheSameBytesAndEveryFieldCameBack) {
  playARichRun();
  const std::string first = saveNow();
  const auto before = savedFields(first);
  // Every class of the table that the run holds was saved (a class without
  // fields as present). The woken boss cleared the round's Grubbles; it saves
  // a Grubble's fields as their kind.
  for (const char* cls :
       {"PlayerScript", "WeaponController", "RoundManager", "SpawnerScript", "DroppedWeapon", "ExplosiveBarrelScript",
        "HealthKit", "Nailtrap", "IceTrap", "FireTrap", "MineTrap", "Turret", "BigGrubble_Boss"})
    EXPECT_NE(first.find(std::string("\"type\":\"") + cls + "\""), std::string::npos) << cls;

  continueRun();
  // Nothing moves while the starts run and the second save is written.
  engine().time.setTimeScale(0);
  run("frames 1");
  const std::string second = saveNow();
  const auto after = savedFields(second);
  for (const auto& [field, value] : before) {
    auto it = after.find(field);
    ASSERT_NE(it, after.end()) << field << " is missing from the second save";
    EXPECT_EQ(it->second, value) << field;
  }
  EXPECT_EQ(after.size(), before.size());
  EXPECT_EQ(second, first);
  // The values came back from the save, not from a fresh start.
  EXPECT_EQ(get("Player.PlayerScript.points"), "1234");
  EXPECT_EQ(get("Player.PlayerScript.level"), "7");
  EXPECT_EQ(get("tag:WeaponController.WeaponController.secondWeapon"), "Shotgun");
  EXPECT_EQ(get("tag:WeaponController.WeaponController.secondWeaponExtendedMagLvl"), "2");
  EXPECT_EQ(get("tag:WeaponController.WeaponController.damageBoostLvl"), "4");
  EXPECT_EQ(get("with:DroppedWeapon.DroppedWeapon.extendedMagLvl"), "3");
  EXPECT_EQ(get("Player.PlayerScript.doublePointsActive"), "true");
  EXPECT_EQ(get("Player.PlayerScript.speedBoostActive"), "true");
  EXPECT_NE(get("DoorManager.DoorManager.removedDoorsList").find("Door Living Kitchen"), std::string::npos);
  EXPECT_EQ(engine().world.find("Door Living Kitchen"), nullptr) << "the bought door stays open";
  EXPECT_EQ(get("Up-A-Grade.UpAGrade.on"), "true");
  EXPECT_EQ(get("\"Big Grubble.active\""), "true") << "the woken boss is back";
  EXPECT_EQ(engine().world.find("Sleeping Big Grubble"), nullptr);
  std::size_t traps = 0;
  for ([[maybe_unused]] Trap* t : engine().world.each<Trap>()) ++traps;
  EXPECT_EQ(traps, 5u) << "every built trap is back";
}

// The House with its objects in the opposite order: the load script now comes
// after the player, the round manager and the spawner instead of before.
class ReversedHouseTest : public SaveContractTest {
 protected:
  void useReversedHouse() {
    json map = json::parse(std::ifstream(engine().scenePath("House")));
    const std::filesystem::path maps = engine().scenePath("House").parent_path();
    for (json& tileset : map["tilesets"])
      if (tileset.contains("source"))
        tileset["source"] = (maps / tileset["source"].get<std::string>()).lexically_normal().string();
    for (json& layer : map["layers"])
      if (layer.contains("objects")) std::reverse(layer["objects"].begin(), layer["objects"].end());
    reversed_ = dataDir_ / "House.tmj";
    std::ofstream(reversed_) << map.dump();
    eng::Engine& e = engine();
    e.world.setSceneBuilder([&e, path = reversed_](eng::World& world, const std::string& name) {
      auto data = std::make_shared<const eng::MapData>(eng::loadTiledMap(name == "House" ? path : e.scenePath(name)));
      eng::buildMapScene(world, e.templates, data, "Furniture");
    });
  }
  std::filesystem::path reversed_;
};

TEST_F(ReversedHouseTest, TheRestoreWinsOverCreationWhateverTheOrderOfTheMapsObjects) {
  run("map House Normal; wait 1; set Player.PlayerScript.xp 300; set Player.PlayerScript.level 4");
  const auto saved = savedFields(saveNow());
  run("menu; frames 2");
  for (bool reversedOrder : {false, true}) {
    SCOPED_TRACE(reversedOrder ? "reversed House" : "House");
    if (reversedOrder) useReversedHouse();
    // The lasting file moves on (an achievement, another game): the player's
    // creation reads it, and the run's own values must still win.
    engine().saves->put("playerXp", 10, "PlayerData.es3");
    engine().saves->put("playerLvl", 2, "PlayerData.es3");
    engine().saves->put("loadSave", true);
    run("map House Normal");
    EXPECT_EQ(get("Player.PlayerScript.xp"), "300");
    EXPECT_EQ(get("Player.PlayerScript.level"), "4");
    engine().time.setTimeScale(0);
    run("frames 1");
    auto again = savedFields(saveNow());
    for (const auto& [field, value] : saved)
      if (field.find("scene ") == 0) {
        EXPECT_EQ(again[field], value) << field;
      }
    run("menu; frames 2");
  }
}

struct KeyCase {
  const char* key;
  const char* file;
  json stored;  // {"int": 0} and so on, as the store writes it
  std::string readsAs;
};

TEST_F(SaveContractTest, SavedKeysReadInsideTheirRanges) {
  const KeyCase cases[] = {
      {"gameTimer", "SaveData.es3", {{"float", -5.0}}, "0"},
      {"gameTimer", "SaveData.es3", {{"float", 1e30}}, "0"},
      {"gameTimer", "SaveData.es3", {{"float", 90000.0}}, "0"},
      {"gameTimer", "SaveData.es3", {{"float", 12.5}}, "12.5"},
      {"gameTimer", "SaveData.es3", {{"string", "soon"}}, "0"},
      {"round", "SaveData.es3", {{"int", 0}}, "1"},
      {"round", "SaveData.es3", {{"int", 12}}, "12"},
      {"playerLvl", "PlayerData.es3", {{"int", 0}}, "1"},
      {"playerLvl", "PlayerData.es3", {{"int", 99}}, "50"},
      {"playerSkillPoints", "PlayerData.es3", {{"int", -3}}, "0"},
      {"playerDamagePoints", "PlayerData.es3", {{"int", 60}}, "49"},
      {"playerLuckPoints", "PlayerData.es3", {{"int", 7}}, "7"},
      {"mapName", "SaveData.es3", {{"string", "MainMenu"}}, "House"},
      {"mapName", "SaveData.es3", {{"string", "Lab"}}, "Lab"},
      {"difficulty", "SaveData.es3", {{"string", "Impossible"}}, "Normal"},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + c.stored.dump());
    json doc{{"version", 1}, {"values", {{c.key, c.stored}}}};
    // A fresh store reads the files as they now are.
    writeFile(c.file, doc.dump());
    auto store = std::make_unique<eng::SaveStore>(dataDir_, "SaveData.es3");
    std::swap(engine().saves, store);
    std::string read;
    for (std::size_t i = 0; i < std::size(saveKeys::kRows); ++i) {
      const SaveKeyRow& row = saveKeys::kRows[i];
      if (std::string(row.key) != c.key) continue;
      switch (row.type) {
        case SaveType::Int: read = std::to_string(saveKeys::read(saveKeys::Key<int>{i})); break;
        case SaveType::Float: read = eng::fieldjson::formatValue(saveKeys::read(saveKeys::Key<float>{i})); break;
        case SaveType::String: read = saveKeys::read(saveKeys::Key<std::string>{i}); break;
        default: break;
      }
    }
    EXPECT_EQ(read, c.readsAs);
    std::swap(engine().saves, store);
  }
}

// Each reader keeps its own default; a value outside the range or the list
// reads as the nearest end or that default.
TEST_F(SaveContractTest, PreferencesReadWithTheirReadersDefaultsAndInsideTheirValues) {
  auto& prefs = *engine().preferences;
  EXPECT_FLOAT_EQ(saveKeys::read(saveKeys::kMenuMusicVolume), 1.0f);
  EXPECT_FLOAT_EQ(saveKeys::read(saveKeys::kMapMusicVolume), 0.8f);
  EXPECT_FLOAT_EQ(saveKeys::read(saveKeys::kSliderBrightness), 0.5f);
  EXPECT_FLOAT_EQ(saveKeys::read(saveKeys::kGradingBrightness), 0.0f);
  EXPECT_FALSE(saveKeys::enabled(saveKeys::kMapHighQuality));
  EXPECT_TRUE(saveKeys::enabled(saveKeys::kPauseBloom));
  EXPECT_TRUE(saveKeys::enabled(saveKeys::kUseAutoAim));
  prefs.setFloat("musicVolume", 7);
  prefs.setString("HighQuality", "Maybe");
  prefs.setString("Bloom", "Disabled");
  EXPECT_FLOAT_EQ(saveKeys::read(saveKeys::kMapMusicVolume), 0.8f) << "out of range reads as the reader's default";
  EXPECT_FLOAT_EQ(saveKeys::read(saveKeys::kMenuMusicVolume), 1.0f) << "each reader has its own default";
  EXPECT_EQ(saveKeys::read(saveKeys::kMapHighQuality), "Disabled");
  EXPECT_TRUE(saveKeys::enabled(saveKeys::kMenuHighQuality));
  EXPECT_FALSE(saveKeys::enabled(saveKeys::kPauseBloom));
  saveKeys::write(saveKeys::kUseAutoAim, "Disabled");
  EXPECT_EQ(eng::Preferences(dataDir_ / "Preferences.json").getString("UseAutoAim", ""), "Disabled")
      << "written with an immediate flush";
}

TEST_F(SaveContractTest, ARestoredRunHasItsLevelsCountsAndPlayTimerInRange) {
  run("map House Normal; give Shotgun; wait 1");
  saveNow();
  // Edit the saved run as a hand or a broken disk might.
  json doc = json::parse(fileBytes("SaveData.es3"));
  for (json& e : doc["values"]["AutoSave"]["json"]["entities"])
    for (json& c : e["components"])
      for (json& f : c["fields"]) {
        const std::string name = f[0];
        if (name == "damageBoostLvl" || name == "secondWeaponReloadSpeedLvl") f[1] = 9;
        if (name == "level" && c["type"] == "PlayerScript") f[1] = 0;
        if (name == "points" || name == "totalBullets") f[1] = -40;
        if (name == "round") f[1] = -2;
        if (name == "grubLeftToSpawn") f[1] = -7;
        if (name == "floor") f[1] = 12;
      }
  doc["values"]["gameTimer"] = {{"float", -3.0}};
  run("menu; frames 2");
  writeFile("SaveData.es3", doc.dump());
  auto store = std::make_unique<eng::SaveStore>(dataDir_, "SaveData.es3");
  std::swap(engine().saves, store);
  engine().saves->put("loadSave", true);
  run("map House Normal");
  const std::pair<const char*, const char*> expected[] = {
      {"tag:WeaponController.WeaponController.damageBoostLvl", "5"},
      {"tag:WeaponController.WeaponController.secondWeaponReloadSpeedLvl", "5"},
      {"tag:WeaponController.WeaponController.totalBullets", "0"},
      {"Player.PlayerScript.level", "1"},
      {"Player.PlayerScript.points", "0"},
      {"Player.PlayerScript.floor", "4"},
      {"RoundManager.RoundManager.round", "1"},
      {"RoundManager.RoundManager.grubLeftToSpawn", "0"},
      {"GameManager.GameManager.gameTimer", "0"},
  };
  for (auto [path, value] : expected) EXPECT_EQ(get(path), value) << path;
  run("frames 2");
  EXPECT_EQ(get("GameManager.GameManager.gameTimer"), eng::fieldjson::formatValue(2 * engine().options().frameTime))
      << "the play timer runs on from 0";
}

TEST_F(SaveContractTest, OnlyARunNamingAMapAndADifficultyOfTheGameIsOffered) {
  auto& store = *engine().saves;
  EXPECT_FALSE(continuableRun()) << "no run save";
  store.put("mapName", std::string("House"));
  store.put("difficulty", std::string("Hard"));
  store.put("round", 4);
  EXPECT_FALSE(continuableRun()) << "never saved: no \"activeSave\"";
  store.put("activeSave", true);
  auto offered = continuableRun();
  ASSERT_TRUE(offered);
  EXPECT_EQ(offered->mapName, "House");
  EXPECT_EQ(offered->difficulty, "Hard");
  EXPECT_EQ(offered->round, 4);
  for (const char* scene : {"MainMenu", "../House", ""}) {
    store.put("mapName", std::string(scene));
    EXPECT_FALSE(continuableRun()) << scene;
  }
  store.put("mapName", std::string("Casino"));
  store.put("difficulty", 3);
  EXPECT_FALSE(continuableRun()) << "a difficulty that is not text";
}

// Flags held until a save (a key picked up) are written only when the table
// holds them, as one of its flags or one of a family.
TEST_F(SaveContractTest, AHeldFlagIsWrittenOnlyWhenTheKeyTableHoldsIt) {
  std::vector<std::string> errors;
  auto previous = eng::setLogSink([&](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Error) errors.emplace_back(m);
  });
  saveKeys::writeFlag(saveKeys::keyOf(saveKeys::kPickedUp, "Blue Key"));
  saveKeys::writeFlag("codelockDoorRemoved");
  saveKeys::writeFlag("Blue Key picked up");
  saveKeys::writeFlag("pickedUp");
  eng::setLogSink(previous);
  EXPECT_TRUE(saveKeys::read(saveKeys::kPickedUp, "Blue Key"));
  EXPECT_FALSE(saveKeys::read(saveKeys::kPickedUp, "Red Key"));
  EXPECT_TRUE(saveKeys::read(saveKeys::kCodelockDoorRemoved));
  EXPECT_FALSE(engine().saves->keyExists("Blue Key picked up"));
  EXPECT_FALSE(engine().saves->keyExists("pickedUp")) << "a family key needs a name before it";
  EXPECT_EQ(errors.size(), 2u);
}

// Truncated, not JSON, or JSON of another shape: read as nothing, one warning
// naming the file, kept aside byte for byte, and the game plays on.
TEST_F(SaveContractTest, AnUnreadableSaveFileReadsAsDefaultsIsKeptAsideAndTheGameGoesOn) {
  run("map House Normal; wait 1; set Player.PlayerScript.xp 250");
  saveNow();
  const std::string goodRun = fileBytes("SaveData.es3");
  const std::string goodPlayer = fileBytes("PlayerData.es3");
  const std::pair<const char*, std::string> damage[] = {
      {"truncated", goodRun.substr(0, goodRun.size() / 2)},
      {"not JSON", "\x01\x02 ES3 binary \xff"},
      {"another format", R"({"format": "es3", "entries": [1, 2, 3]})"},
  };
  for (const char* file : {"SaveData.es3", "PlayerData.es3"})
    for (const auto& [what, bytes] : damage) {
      SCOPED_TRACE(std::string(file) + ", " + what);
      run("menu; frames 2");
      std::filesystem::remove(dataDir_ / (std::string(file) + ".corrupt"));
      writeFile("SaveData.es3", goodRun);
      writeFile("PlayerData.es3", goodPlayer);
      writeFile(file, bytes);
      std::vector<std::string> warnings;
      auto previous = eng::setLogSink([&](eng::LogLevel level, std::string_view m) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(m);
      });
      auto store = std::make_unique<eng::SaveStore>(dataDir_, "SaveData.es3");
      std::swap(engine().saves, store);
      store.reset();
      const bool offered = continuableRun().has_value();
      engine().saves->put("loadSave", offered);
      run("map House Normal; wait 1");
      eng::setLogSink(previous);
      const auto aboutFile = std::count_if(warnings.begin(), warnings.end(),
                                           [&](const std::string& m) { return m.find(file) != std::string::npos; });
      EXPECT_EQ(aboutFile, 1) << "one warning naming the file";
      EXPECT_EQ(engine().world.sceneName(), "House");
      if (std::string(file) == "SaveData.es3") {
        EXPECT_FALSE(offered) << "nothing to continue";
        EXPECT_EQ(get("Player.PlayerScript.xp"), "250") << "the lasting file is untouched";
      } else {
        EXPECT_TRUE(offered) << "the run save is fine";
        EXPECT_EQ(get("Player.PlayerScript.level"), "1");
      }
      engine().notifyAppPause(true);
      EXPECT_TRUE(engine().saves->getBool("activeSave", false)) << "the game saves again";
      EXPECT_EQ(fileBytes(std::string(file) + ".corrupt"), bytes) << "kept aside as it was";
    }
}

}  // namespace
}  // namespace game::testing
