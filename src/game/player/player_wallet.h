#pragma once
// What the player pays with: points (doors, weapons, upgrades) and scrap
// (traps). Plain state with the pricing rules; PlayerScript shows the
// changes (floating numbers, sounds, the counters' refusal shake).
namespace game {

struct PlayerWallet {
  /// Points to spend.
  int points = 500;
  /// Scrap metal for traps.
  int scrap = 1000;
  /// Play-timer value of the last points check (a purchase attempt).
  float checkPointsTimer = 0;

  /// The points a hit or kill worth `base` credits: doubled under double
  /// points, then times (pointGainPoints / 10 + 1), whole tens of skill only.
  static int pointsWorth(int base, bool doublePoints, int pointGainPoints);
  /// Whether a purchase attempt at play-timer `now` counts: attempts less than
  /// a second apart are ignored, except while time stands still (menus).
  /// A counted attempt starts a new second.
  bool attemptAllowed(float now, float timeScale);
  bool canPay(int cost) const { return points - cost >= 0; }
  bool canPayScrap(int cost) const { return scrap - cost >= 0; }
};

}  // namespace game
