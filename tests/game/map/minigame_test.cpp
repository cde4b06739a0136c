// The minigame host: opening a panel by name stops the game, closing it (the
// back button, or a solved panel by itself) lets it run again; a name with no
// panel never leaves the game frozen. Minigame objects open theirs while
// "Use" is held.
#include "game/map/interact/minigame_manager.h"

#include "engine/storage/saves_service.h"
#include "game/map/interact/minigame_object.h"
#include "map_fixture.h"

namespace game::testing {
namespace {

// Drives a minigame host through the player and checks three things together: whether the host is
// active, the time scale, and the player's inMinigame flag. Opening goes through the player's
// startMinigame, closing through the host's backButton or completedMinigame, and both closings
// take effect only after some further frames. The later tests cover the objects that open a panel,
// a door within reach of an open panel, and the saved flag that removes certain objects.
class MinigameTest : public MapTest {
 protected:
  /// The host from its template with one panel, "Codelock", and the player linked to it.
  MinigameManager* host() {
    eng::Entity* e = spawn("MinigameHost", {0, 0});
    eng::Entity* panel = world().create("Codelock");
    panel->setParent(e, false);
    panel->setActive(false);
    auto* m = e->get<MinigameManager>();
    m->minigameList.push_back(eng::EntityRef(panel));
    // Needs the player to exist already, so addPlayer has to be called before host().
    player->minigameManager = eng::EntityRef(e);
    return m;
  }
  float timeScale() { return engine().time.timeScale(); }
  // Open means that the host entity is switched on; the panel's own state is not looked at here.
  bool open(MinigameManager* m) { return m->entity().activeSelf(); }
};

TEST_F(MinigameTest, OpeningStopsTheGameAndTheBackButtonResumesItAfterTheCloseAnimation) {
  addPlayer({0, 0});
  MinigameManager* m = host();
  wait(1.5f);
  player->startMinigame("Codelock");
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(open(m));
  EXPECT_TRUE(player->inMinigame);
  EXPECT_EQ(m->openMinigame(), "Codelock");
  // Read after the opening, so the second of frames that follows must leave it exactly unchanged.
  const float playTime = playTimer();
  wait(1);
  EXPECT_FLOAT_EQ(playTimer(), playTime) << "the game stands still while the panel is open";

  m->backButton();
  EXPECT_TRUE(open(m)) << "the close animation runs first";
  wait(0.5f);  // real time: the close takes a quarter of a second
  EXPECT_FALSE(open(m));
  EXPECT_EQ(m->openMinigame(), "");
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(player->inMinigame);

  // A second opening starts afresh from the opening state.
  player->startMinigame("Codelock");
  // Twice as long as the quarter-second close, so a closing state left over from the first round
  // would have shut the panel by now.
  wait(0.5f);
  EXPECT_TRUE(open(m));
  EXPECT_EQ(m->openMinigame(), "Codelock");
  EXPECT_EQ(timeScale(), 0);
}

TEST_F(MinigameTest, ASolvedMinigameCannotBeBackedOutOfAndClosesByItself) {
  addPlayer({0, 0});
  MinigameManager* m = host();
  player->startMinigame("Codelock");
  m->completedMinigame();
  EXPECT_TRUE(m->completed);
  // Neither a back press nor a second completion may shut the panel at once or upset the close
  // already under way.
  m->backButton();
  m->completedMinigame();
  frames(1);
  EXPECT_TRUE(open(m));
  wait(0.5f);
  EXPECT_FALSE(open(m));
  EXPECT_FALSE(m->completed) << "cleared for the next minigame";
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(player->inMinigame);
}

TEST_F(MinigameTest, AMinigameWithNoPanelUndoesItsOpening) {
  addPlayer({0, 0});
  MinigameManager* m = host();
  // The host's list holds only "Codelock", so this name finds no panel, and the host, time scale
  // and flag must all be back to normal without a frame being run.
  player->startMinigame("Blackboard");
  EXPECT_FALSE(open(m));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(player->inMinigame);
  wait(0.5f);
  // Half a second of frames should add about 0.5 to the timer; with the time scale stuck at 0 it
  // would add nothing.
  EXPECT_GT(playTimer(), 0.4f) << "the game runs on";
}

TEST_F(MinigameTest, HoldingUseNextToAMinigameObjectOpensItAtOnce) {
  addPlayer({-2, 0});
  MinigameManager* m = host();
  eng::Entity* e = spawn("MinigameObject", {0, 0}, {{"minigameName", "Codelock"}});
  auto* object = e->get<MinigameObject>();
  wait(1);
  run("button Use down");
  frames(2);
  EXPECT_FALSE(open(m)) << "out of range";
  // Use went down before the player came into range, so it is the held state that opens the panel
  // here, not a fresh press.
  moveTo({0, 0});
  EXPECT_TRUE(object->inRange);
  EXPECT_TRUE(open(m)) << "walking up with Use held opens it";
  EXPECT_EQ(m->openMinigame(), "Codelock");
  run("button Use up");
}

TEST_F(MinigameTest, WhileAMinigameIsOpenTheDoorBehindItHearsNoUse) {
  addPlayer({0, 0});
  MinigameManager* m = host();
  // The door is free and the wallet full, so price cannot be what keeps it shut. It is held as an
  // EntityRef because the purchase removes it, and shown() must then read a cleared reference.
  eng::EntityRef door = spawn("Door", {0.2f, 0}, {{"doorCost", 0}, {"spawnPointID", 1}});
  player->wallet.points = 5000;
  wait(1.5f);
  player->startMinigame("Codelock");
  pressUse();
  player->interactTouchButton();
  frames(1);
  EXPECT_TRUE(shown(door)) << "the press belongs to the minigame";
  EXPECT_TRUE(open(m));
  m->backButton();
  wait(0.5f);
  pressUse();
  EXPECT_FALSE(shown(door)) << "back in play, Use buys the door";
}

// The flag named after the bookshelf also removes the "Flappy" object, while "Blackboard" stays
// even when it is set.
TEST_F(MinigameTest, TheBookshelfAndArcadeShareOneCompletionFlag) {
  struct Case {
    const char* minigame;
    bool flagSet;
    bool stays;
  } cases[] = {
      {"Bookshelf", false, true}, {"Flappy", false, true},    {"Bookshelf", true, false},
      {"Flappy", true, false},    {"Blackboard", true, true},
  };
  addPlayer({-2, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minigame + std::string(c.flagSet ? " after the flag" : " before the flag"));
    // Written before the spawn, so the new object finds the case's value when it first runs.
    eng::saves().put("CompletedBookshelfMinigame", c.flagSet);
    eng::EntityRef e = spawn("MinigameObject", {0, 0}, {{"minigameName", c.minigame}});
    frames(1);
    EXPECT_EQ(shown(e), c.stays);
    // Objects that stayed must go before the next case spawns another at the same place; those
    // that removed themselves have left the reference empty.
    if (e) world().destroy(e.get());
    frames(1);
  }
}

}  // namespace
}  // namespace game::testing
