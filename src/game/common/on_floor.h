#pragma once
// Things that stand on one floor of a map (0 ground, 1..4 upstairs, -1 below
// ground) and tell it to whoever follows them: lure mines to the enemies
// drawn to them.
namespace game {

class OnFloor {
 public:
  virtual ~OnFloor() = default;
  virtual int floorNumber() const = 0;
};

}  // namespace game
