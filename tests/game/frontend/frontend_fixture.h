#pragma once
// The House with its pause and game-over screens, and what their tests share.
#include <string>

#include "game_fixture.h"

namespace eng {
class Entity;
}

namespace game {
class PauseScreen;
class GameOverScreen;
class PlayerScript;
}  // namespace game

namespace game::testing {

class FrontendTest : public GameFixture {
 protected:
  void SetUp() override;
  /// One frame with `press` (a console input command's "down" half, e.g.
  /// "key Escape"), then one with it let go.
  void press(const std::string& press);
  /// The player's last heart goes.
  void die();
  float playTimer();
  float timeScale();
  PauseScreen* pause();
  GameOverScreen* gameOver();
  PlayerScript* player();
};

}  // namespace game::testing
