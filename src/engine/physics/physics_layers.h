#pragma once
// The 32 named collision layers and which pairs of them collide.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class LayerTable {
 public:
  static constexpr int kCount = 32;

  LayerTable();  // Unnamed layers, every pair colliding.

  static constexpr bool isLayer(int layer) { return layer >= 0 && layer < kCount; }

  void setName(int layer, std::string name);
  const std::string& name(int layer) const;
  /// -1 for a name no layer has.
  int index(std::string_view name) const;
  /// Mask of the named layers; unknown names are warned about and left out.
  std::uint32_t mask(const std::vector<std::string>& names) const;

  void setCollide(int a, int b, bool collide);
  bool collide(int a, int b) const;
  /// Layers that `layer` collides with, as a mask.
  std::uint32_t collisionMask(int layer) const;

 private:
  std::array<std::string, kCount> names_;
  std::array<std::uint32_t, kCount> collides_;
};

}  // namespace eng
