#pragma once
// The lure mine: laid on the player's floor, it draws every enemy to it (the
// registry's active mine), ticks as it blinks, blinks faster at three
// quarters of its fuse and explodes at explodeTime seconds of play. Its blast
// can hurt the player. However the mine goes (its blast, flattened by the big
// boss, the map unloading) it stops luring: an active mine that is destroyed
// clears the registry's active mine.
#include <string>

#include "game/common/on_floor.h"
#include "game/traps/trap.h"

namespace game {

class MineTrap : public Trap, public OnFloor {
  GRUBBLES_COMPONENT_BODY(MineTrap)
  /// Template of the blast.
  std::string explosionPrefab = "Explosion";
  /// Request for a tick sound, set by the mine's animation at each blink.
  bool playMineSound = false;
  /// Play-timer value when the mine was laid (0: not laid yet).
  float timer = 0;
  /// Seconds of play until the blast.
  float explodeTime = 15;
  /// Floor of the mine (the player's floor when laid).
  int floor = 0;
  /// The lure was announced; the fast-blink and done animation steps fired.
  bool setMine = false;
  bool fast = false;
  bool done = false;
  /// Play-timer value of the last tick.
  float soundTimer = 0;
  /// The tick's clip, played on the mine's own audio source.
  std::string sndTick = "mineTick";

  /// Sets off the blast, stops the lure and removes the mine; once.
  void explode();
  /// Plays the tick unless one played within 0.5 s of play.
  void playSound();
  /// The animation's request for a tick.
  void requestTick() { playMineSound = true; }
  int floorNumber() const override { return floor; }

  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;
  void onDestroy() override;
};

}  // namespace game
