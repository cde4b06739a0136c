#pragma once
// The House map with the player's weapons at hand, and helpers that hold the
// trigger frame by frame and note on the play timer when rounds leave.
#include <string>
#include <vector>

#include "game/player/player_script.h"
#include "game/weapons/weapon_controller.h"
#include "game_fixture.h"

namespace game::testing {

class WeaponTest : public GameFixture {
 protected:
  void SetUp() override;
  /// Puts `name` into the hands as buying it would and waits out its draw.
  void ready(const std::string& name);
  /// Holds the trigger for `seconds` of play (then lets go for a frame) and
  /// returns the play-timer values of the frames in which rounds were used,
  /// once per round.
  std::vector<float> holdTrigger(float seconds);
  /// One frame with the trigger down, then one with it up.
  void tap();
  /// Rounds in the magazine and the reserve together.
  int rounds() const { return weapons->active.magazine + weapons->active.reserve; }
  void frames(int n);

  WeaponController* weapons = nullptr;
  PlayerScript* player = nullptr;
};

/// Gaps between successive values.
std::vector<float> gaps(const std::vector<float>& times);

}  // namespace game::testing
