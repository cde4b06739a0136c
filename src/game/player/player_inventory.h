#pragma once
// Keys and map items the player carries. Keys are added and removed by keys
// and key doors directly; items go through PlayerScript.addItem/removeItem so
// their icons follow.
#include <string>
#include <vector>

namespace game {

struct PlayerInventory {
  /// Key names held, in pick-up order.
  std::vector<std::string> keyList;
  /// Item names held ("Gas Can", "Fuse 1", ...), in pick-up order.
  std::vector<std::string> itemList;

  bool hasKey(const std::string& name) const;
  /// Index of the first item of that name, or -1.
  int itemIndex(const std::string& name) const;
};

}  // namespace game
