#pragma once
// How a trap looks as it wears: five looks from new to broken, chosen by the
// durability left. Plain rules, no entity.
namespace game {

/// A new trap's durability.
inline constexpr int kTrapDurability = 100;

/// The look (1 new .. 5 broken) for `durability` left: 75 or more shows the
/// first, 50..74 the second, 25..49 the third, 1..24 the fourth, 0 or less the
/// fifth. Looks 1 to 4 also run the trap's wear effect of the same number.
constexpr int trapLook(int durability) {
  if (durability >= 75) return 1;
  if (durability >= 50) return 2;
  if (durability >= 25) return 3;
  if (durability >= 1) return 4;
  return 5;
}

}  // namespace game
