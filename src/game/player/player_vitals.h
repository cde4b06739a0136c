#pragma once
// The player's hearts: normal hearts, armoured hearts from the vest, and the
// protection window after a hit. Plain state with the hit and heal rules;
// PlayerScript shows what they change (sound, shake, heart row, death).
namespace game {

struct PlayerVitals {
  /// Normal hearts now; the player is alive while this is above 0.
  int hp = 3;
  /// Normal hearts at most.
  int maxHp = 3;
  /// Extra armoured hearts (drawn right of the normal ones), lost first.
  int armoredHealth = 0;
  /// Play-timer value of the last hit that counted (-2: long past).
  float hitTimer = -2;
  /// Seconds after a hit during which further hits are refused.
  float protectionTime = 1.5f;
  /// The next hit is an explosion's (set just before it, cleared by it).
  bool explosiveDamaged = false;

  /// What one hit did.
  enum class Hit { Refused, Armour, Heart };

  bool alive() const { return hp > 0; }
  /// One hit at play-timer `now`: refused while dead, inside the protection
  /// window, invisible, or within `stairsGraceUntil`; otherwise costs one
  /// armoured heart if any, else one heart, and opens a new window.
  Hit takeHit(float now, float stairsGraceUntil, bool invisible);
  /// Brings counts read from a save into range: maxHp 1..mostHearts, hp
  /// 0..maxHp, armour 0..mostHearts, a protection time that is finite and not
  /// negative (1.5 s otherwise).
  void clampRestored(int mostHearts);
  /// Heals up to maxHp; returns the hearts actually filled.
  int heal(int gain);
};

}  // namespace game
