#pragma once
// Handles to the bodies and colliders of a PhysicsWorld. They are plain values;
// once the thing is destroyed the handle goes stale (PhysicsWorld::isValid) and
// a reused slot never answers to an old handle.
#include <cstdint>
#include <functional>

namespace eng {

template <class Tag>
struct PhysicsHandle {
  static constexpr std::uint32_t kNone = UINT32_MAX;

  std::uint32_t index = kNone;   ///< Slot in the world; kNone for the null handle.
  std::uint32_t generation = 0;  ///< Tells the slot's current occupant from earlier ones.

  constexpr bool isNull() const { return index == kNone; }
  constexpr std::uint64_t key() const { return (std::uint64_t{index} << 32) | generation; }
  constexpr bool operator==(const PhysicsHandle&) const = default;
  constexpr auto operator<=>(const PhysicsHandle&) const = default;
};

using BodyId = PhysicsHandle<struct BodyTag>;
using ColliderId = PhysicsHandle<struct ColliderTag>;

}  // namespace eng

template <class Tag>
struct std::hash<eng::PhysicsHandle<Tag>> {
  std::size_t operator()(const eng::PhysicsHandle<Tag>& h) const noexcept {
    return std::hash<std::uint64_t>{}(h.key());
  }
};
