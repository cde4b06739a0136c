#pragma once
// The player's timed power-up effects: double points, the speed boost, the
// invisibility potion, the hourglass and double damage. Each runs for a
// duration of play time from the moment it was picked up; picking one up
// again restarts it. Plain state with the timing rules; PlayerScript
// (player_power_ups.cpp) applies what each effect changes and shows its icon.
#include <array>

namespace game {

/// One timed effect. Times are seconds on the play timer.
struct TimedPowerUp {
  /// The effect runs.
  bool active = false;
  /// Play-timer value at which it was last picked up.
  float timer = 0;
  /// Seconds of play it lasts.
  float time = 0;

  void start(float now) {
    active = true;
    timer = now;
  }
  bool expired(float now) const { return now - timer >= time; }
  /// Seconds of play left at `now` (0 or less once expired).
  float remaining(float now) const { return time - (now - timer); }
};

/// Which timed effect; the order is the order of the tick.
enum class PowerUpEffect { DoublePoints, SpeedBoost, InviPotion, Hourglass, DoubleDamage };
inline constexpr std::array<PowerUpEffect, 5> kPowerUpEffects = {PowerUpEffect::DoublePoints, PowerUpEffect::SpeedBoost,
                                                                 PowerUpEffect::InviPotion, PowerUpEffect::Hourglass,
                                                                 PowerUpEffect::DoubleDamage};

struct PlayerPowerUps {
  /// Hits and kills pay twice.
  TimedPowerUp doublePoints{false, 0, 30};
  /// Walking, reloads, melee swings and charging go faster.
  TimedPowerUp speedBoost{false, 0, 25};
  /// No hit lands; the body shows its invisible look.
  TimedPowerUp inviPotion{false, 0, 15};
  /// Time runs at the player's pace.
  TimedPowerUp hourglass{false, 0, 12};
  /// Weapons deal twice their damage.
  TimedPowerUp doubleDamage{false, 0, 18};
  /// Factor each speed boost multiplies the walking speeds by (two in a row stack).
  float speedBoostMultiplier = 1.5f;
  /// Time scale the hourglass last chose, 0.25..1 (0 before it first ran).
  float hourglassSpeed = 0;

  /// The slowest the hourglass lets time run, as a time scale.
  static constexpr float kSlowestHourglass = 0.25f;

  TimedPowerUp& effect(PowerUpEffect e);
  const TimedPowerUp& effect(PowerUpEffect e) const;
  /// The hourglass's time scale for a player walking at `speed` of `maxSpeed`
  /// (units per second): the share of full speed, never below a quarter nor above 1.
  static float hourglassPace(float speed, float maxSpeed);
  /// Brings durations and start times read from a save into range: a time
  /// that is not finite or negative takes its default, a start time that is
  /// not finite or lies ahead of `now` becomes `now`, a multiplier that is not
  /// a finite number above 0 becomes 1.5.
  void clampRestored(float now);
};

}  // namespace game
