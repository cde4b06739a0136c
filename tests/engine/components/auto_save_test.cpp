// The auto-save: saved fields in their order, run-time entities made again
// from their templates, scene entities matched by map id, and links kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/components/auto_save_manager.h"
#include "engine/core/log.h"
#include "support/headless_app.h"

namespace {

class Crate : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Crate)
  int scrap = 0;
  bool open = false;
  float notSaved = 0;
  eng::EntityRef partner;
};
void Crate::describe(eng::ClassBuilder& c) {
  c.field("scrap", &Crate::scrap)
      .field("open", &Crate::open)
      .field("notSaved", &Crate::notSaved)
      .field("partner", &Crate::partner)
      .saved({"open", "scrap", "partner"});
}
GRUBBLES_COMPONENT(Crate)

// Restores the save as soon as it is made, as the game's loader does.
class Restorer : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Restorer)
  static inline int made = 0;
  void onCreate() override {
    ++made;
    if (eng::Entity* e = world().find("AutoSaveManager")) e->get<eng::AutoSaveManager>()->loadAll();
  }
};
void Restorer::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(Restorer)

class AutoSaveTest : public eng::testing::HeadlessAppTest {
 protected:
  void SetUp() override {
    HeadlessAppTest::SetUp();
    engine().templates.add("TestCrate",
                           nlohmann::json::parse(R"({"autoSave": true, "components": [{"type": "Crate"}]})"));
  }
  // A "scene": the manager, one marked scene crate (map id 7) and one unmarked.
  eng::AutoSaveManager* buildScene() {
    eng::World& w = app->engine().world;
    eng::Entity* m = w.create("AutoSaveManager");
    auto* manager = m->add<eng::AutoSaveManager>();
    eng::Entity* placed = w.create("placed");
    placed->setSceneId(7);
    placed->setAutoSave(true);
    placed->add<Crate>();
    eng::Entity* plain = w.create("plain");
    plain->setSceneId(8);
    plain->add<Crate>()->scrap = 99;
    return manager;
  }
  void resetWorld() { app->engine().world.clear(); }
};

TEST_F(AutoSaveTest, RunTimeEntitiesComeBackWithTheirFieldsAndLinks) {
  eng::World& w = app->engine().world;
  auto* manager = buildScene();
  eng::Entity* spawned = app->engine().spawn("TestCrate", {1.5f, -2});
  auto* crate = spawned->get<Crate>();
  crate->scrap = 25;
  crate->open = true;
  crate->notSaved = 4;
  crate->partner = eng::EntityRef(w.find("placed"));
  w.find("placed")->get<Crate>()->partner = eng::EntityRef(spawned);
  w.find("plain")->get<Crate>()->scrap = 1;
  manager->saveAll();

  resetWorld();
  manager = buildScene();
  ASSERT_TRUE(manager->loadAll());
  app->frame(1.0f / 60);
  std::vector<Crate*> crates = w.each<Crate>().toVector();
  Crate* back = nullptr;
  for (Crate* c : crates)
    if (c->entity().templateName() == "TestCrate") back = c;
  ASSERT_NE(back, nullptr) << "the spawned crate is made again from its template";
  EXPECT_EQ(back->scrap, 25);
  EXPECT_TRUE(back->open);
  EXPECT_EQ(back->notSaved, 0) << "only the listed fields are saved";
  EXPECT_EQ(back->entity().position(), (eng::Vec2{1.5f, -2}));
  EXPECT_EQ(back->partner.get(), w.find("placed")) << "a link to a scene entity";
  EXPECT_EQ(w.find("placed")->get<Crate>()->partner.get(), &back->entity()) << "a link to a run-time entity";
  EXPECT_EQ(w.find("plain")->get<Crate>()->scrap, 99) << "an unmarked entity keeps its scene values";
}

// A link to a part of a saved entity (a child its template made, with no map
// id of its own) is saved below that entity and found again there, for a
// scene entity and a run-time one alike, instead of coming back as none.
TEST_F(AutoSaveTest, LinksToPartsOfSavedEntitiesComeBack) {
  eng::World& w = app->engine().world;
  auto* manager = buildScene();
  eng::Entity* glow = w.create("Glow", w.create("Body", w.find("placed")));
  eng::Entity* spawned = app->engine().spawn("TestCrate", {1, 1});
  eng::Entity* lid = w.create("Lid", spawned);
  w.find("placed")->get<Crate>()->partner = eng::EntityRef(lid);
  spawned->get<Crate>()->partner = eng::EntityRef(glow);
  manager->saveAll();

  resetWorld();
  manager = buildScene();
  glow = w.create("Glow", w.create("Body", w.find("placed")));
  ASSERT_TRUE(manager->loadAll());
  Crate* back = nullptr;
  for (Crate* c : w.each<Crate>())
    if (c->entity().templateName() == "TestCrate") back = c;
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->partner.get(), glow) << "a part of a scene entity";
  // The template makes no lid, so that link has nothing to find and is none.
  EXPECT_EQ(w.find("placed")->get<Crate>()->partner.get(), nullptr);
}

TEST_F(AutoSaveTest, AMarkedSceneEntityGoneAtSaveTimeIsRemovedOnLoad) {
  eng::World& w = app->engine().world;
  auto* manager = buildScene();
  w.destroy(w.find("placed"));
  w.endFrame();
  manager->saveAll();
  resetWorld();
  manager = buildScene();
  manager->loadAll();
  w.endFrame();
  EXPECT_EQ(w.find("placed"), nullptr) << "picked up before the save, so gone after the load";
  EXPECT_NE(w.find("plain"), nullptr);
}

// A hand-edited, older or other map's save must never crash the load or touch
// the wrong entities: whole-save faults restore nothing, a bad entry or field
// is skipped and the rest comes back.
TEST_F(AutoSaveTest, ABadSaveIsIgnoredOrSkippedPieceByPiece) {
  eng::World& w = app->engine().world;
  auto put = [&](const char* text) {
    app->engine().saves->putJson("AutoSave", nlohmann::json::parse(text), app->engine().saves->defaultFile());
  };
  const char* ignoredWhole[] = {
      R"({"version": 1, "scene": "Lab", "entities": []})",
      R"({"version": "1", "scene": "", "entities": []})",
      R"({"version": 2, "scene": "", "entities": []})",
      R"({"version": 1, "scene": "", "entities": {"scene": 7}})",
  };
  for (const char* text : ignoredWhole) {
    resetWorld();
    put(text);
    EXPECT_FALSE(buildScene()->loadAll()) << text;
    w.endFrame();
    EXPECT_NE(w.find("placed"), nullptr) << "a marked entity stays when the save is not ours: " << text;
  }
  resetWorld();
  put(R"({"version": 1, "scene": "", "entities": [
      "junk",
      {"scene": "seven"},
      {"template": "TestCrate", "position": "here"},
      {"template": "TestCrate", "position": [3, 4], "components": [
          {"type": "Crate", "fields": [["scrap", "lots"], ["open", true], [5, 6], ["partner", {"scene": "x"}]]},
          {"type": 12}, "junk"]},
      {"scene": 7, "components": [{"type": "Crate", "fields": [["partner", {"spawned": 1}]]}]}
  ]})");
  auto* manager = buildScene();
  ASSERT_TRUE(manager->loadAll());
  w.endFrame();
  std::vector<Crate*> spawned;
  for (Crate* c : w.each<Crate>())
    if (c->entity().templateName() == "TestCrate") spawned.push_back(c);
  ASSERT_EQ(spawned.size(), 1u) << "the entry with a bad position is skipped, the good one made";
  EXPECT_EQ(spawned[0]->entity().position(), (eng::Vec2{3, 4}));
  EXPECT_TRUE(spawned[0]->open) << "the good field of a component with bad ones";
  EXPECT_EQ(spawned[0]->scrap, 0);
  EXPECT_EQ(w.find("placed")->get<Crate>()->partner.get(), &spawned[0]->entity())
      << "a skipped spawned entry keeps the later indices right";
}

// A save naming the loader's own template used to recurse until the stack ran out.
TEST_F(AutoSaveTest, ARestoreSpawnsOnlyAutoSavedTemplatesAndNeverStartsAnother) {
  eng::World& w = app->engine().world;
  app->engine().templates.add("Loader", nlohmann::json::parse(R"({"components": [{"type": "Restorer"}]})"));
  app->engine().templates.add("MarkedLoader",
                              nlohmann::json::parse(R"({"autoSave": true, "components": [{"type": "Restorer"}]})"));
  std::vector<std::string> warnings;
  auto previous = eng::setLogSink([&](eng::LogLevel level, std::string_view m) {
    if (level == eng::LogLevel::Warning) warnings.emplace_back(m);
  });
  app->engine().saves->putJson("AutoSave", nlohmann::json::parse(R"({"version": 1, "scene": "", "entities": [
      {"template": "Loader"}, {"template": "MarkedLoader"}, {"template": "MarkedLoader"},
      {"template": "TestCrate", "position": [1e30, 0]}, {"template": "TestCrate", "position": [0, 0], "rotation": 1e30},
      {"template": "TestCrate", "position": [2, 0]}]})"),
                               app->engine().saves->defaultFile());
  Restorer::made = 0;
  ASSERT_TRUE(buildScene()->loadAll());
  eng::setLogSink(previous);
  w.endFrame();
  EXPECT_EQ(Restorer::made, 2) << "the unmarked loader is skipped; each marked one is made once";
  EXPECT_EQ(w.each<Crate>().toVector().size(), 2u) << "the unmarked scene crate and the one at a sane place";
  auto said = [&](const std::string& text) {
    return std::count_if(warnings.begin(), warnings.end(),
                         [&](const std::string& m) { return m.find(text) != std::string::npos; });
  };
  EXPECT_EQ(said("\"Loader\", which is not one the auto-save keeps"), 1);
  EXPECT_EQ(said("while one is under way"), 2);
  EXPECT_EQ(said("a position must be a finite number"), 1);
  EXPECT_EQ(said("a rotation must be a finite number"), 1);
}

TEST_F(AutoSaveTest, NothingSavedLoadsNothing) { EXPECT_FALSE(buildScene()->loadAll()); }

}  // namespace

namespace {

// The player's weapons sit on a marked child of the player's map object: it
// has no map id of its own, so its fields travel under the parent's entry.
TEST_F(AutoSaveTest, AMarkedChildOfASceneEntityIsSavedUnderItsParent) {
  eng::World& w = app->engine().world;
  auto build = [&] {
    auto* manager = buildScene();
    eng::Entity* hands = w.create("Hands");
    hands->setParent(w.find("placed"));
    eng::Entity* grip = w.create("Grip");
    grip->setParent(hands);
    grip->setAutoSave(true);
    grip->add<Crate>();
    eng::Entity* unmarked = w.create("Unmarked");
    unmarked->setParent(w.find("placed"));
    unmarked->add<Crate>();
    return manager;
  };
  auto* manager = build();
  w.find("placed")->findByPath("Hands/Grip")->get<Crate>()->scrap = 12;
  w.find("placed")->findChild("Unmarked")->get<Crate>()->scrap = 5;
  manager->saveAll();
  resetWorld();
  manager = build();
  ASSERT_TRUE(manager->loadAll());
  EXPECT_EQ(w.find("placed")->findByPath("Hands/Grip")->get<Crate>()->scrap, 12);
  EXPECT_EQ(w.find("placed")->findChild("Unmarked")->get<Crate>()->scrap, 0) << "only marked children are saved";
  EXPECT_EQ(w.find("placed")->get<Crate>()->scrap, 0) << "the parent's own component keeps its own fields";
}

}  // namespace
