/*
 * Keeps the layers' names and, for each layer, a 32-bit mask of the layers it collides with. Names
 * turn into indices by a linear search, and lists of names into masks through that search.
 * Out-of-range layers are refused with a warning when set and collide with nothing when asked
 * about.
 */
#include "engine/physics/physics_layers.h"

#include "engine/core/log.h"

namespace eng {

namespace {
const std::string kNoName;
}

LayerTable::LayerTable() { collides_.fill(0xFFFFFFFFu); }

void LayerTable::setName(int layer, std::string name) {
  if (!isLayer(layer)) {
    logWarning("physics: no layer " + std::to_string(layer) + " to name \"" + name + "\"");
    return;
  }
  names_[layer] = std::move(name);
}

const std::string& LayerTable::name(int layer) const { return isLayer(layer) ? names_[layer] : kNoName; }

int LayerTable::index(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

std::uint32_t LayerTable::mask(const std::vector<std::string>& names) const {
  std::uint32_t bits = 0;
  for (const std::string& n : names) {
    int i = index(n);
    if (i < 0) logWarning("physics: unknown layer \"" + n + "\" in a layer mask");
    else bits |= 1u << i;
  }
  return bits;
}

// Writes both directions to keep the table symmetric: setCollide(2, 5, false) clears bit 5 of
// layer 2 and bit 2 of layer 5.
void LayerTable::setCollide(int a, int b, bool collide) {
  if (!isLayer(a) || !isLayer(b)) {
    logWarning("physics: layer pair " + std::to_string(a) + "/" + std::to_string(b) + " out of range");
    return;
  }
  if (collide) {
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  } else {
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  }
}

bool LayerTable::collide(int a, int b) const { return isLayer(a) && isLayer(b) && ((collides_[a] >> b) & 1u) != 0; }

std::uint32_t LayerTable::collisionMask(int layer) const { return isLayer(layer) ? collides_[layer] : 0; }

}  // namespace eng
