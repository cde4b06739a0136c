/*
 * Loads the House at Normal difficulty before each test and drives it through console commands and
 * direct calls on the live player. The two screen lookups start from the current player's
 * references and give null when the player, the screen's entity or its component is absent, so a
 * test can assert on them.
 */
#include "frontend_fixture.h"

#include "engine/app/engine.h"
#include "game/flow/game_manager.h"
#include "game/frontend/game_over_screen.h"
#include "game/frontend/pause_screen.h"
#include "game/player/player_script.h"

namespace game::testing {

void FrontendTest::SetUp() {
  GameFixture::SetUp();
  run("map House Normal; frames 2");
}

void FrontendTest::press(const std::string& what) { run(what + " down; frames 1; " + what + " up; frames 1"); }

void FrontendTest::die() {
  PlayerScript* p = player();
  ASSERT_NE(p, nullptr);
  // With one heart left, a single hit is enough to bring the health to 0.
  p->vitals.hp = 1;
  // Out of the protection after a hit and the grace after a floor move.
  p->vitals.hitTimer = -10;
  p->motion.stairsTimer = -10;
  p->takeDamage();
  ASSERT_EQ(p->getHp(), 0);
  run("frames 1");
}

float FrontendTest::playTimer() { return GameManager::Instance()->gameTimer; }
float FrontendTest::timeScale() { return engine().time.timeScale(); }

PauseScreen* FrontendTest::pause() {
  eng::Entity* e = player() ? player()->pauseScreen.get() : nullptr;
  return e ? e->get<PauseScreen>() : nullptr;
}

GameOverScreen* FrontendTest::gameOver() {
  eng::Entity* e = player() ? player()->gameOverScreen.get() : nullptr;
  return e ? e->get<GameOverScreen>() : nullptr;
}

PlayerScript* FrontendTest::player() { return PlayerScript::current(); }

}  // namespace game::testing
