#pragma once
// The HUD's row of item icons (gas can, flashlight, screwdriver, fuses),
// kept centred on the row's own position as items come and go.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

/// One icon of the row (on an entity with a UIImage).
class InventoryIcon : public eng::Component {
  GRUBBLES_COMPONENT_BODY(InventoryIcon)
  void setImage(const std::string& sprite);
};

class InventoryIcons : public eng::Component {
  GRUBBLES_COMPONENT_BODY(InventoryIcons)
  /// The icons, left to right.
  std::vector<eng::EntityRef> iconList;
  /// Template of one icon.
  std::string inventoryIcon = "HUDInventoryIcon";
  /// Sprites by item.
  std::string GasCan = "GasCan";
  std::string Flashlight = "Flashlight";
  std::string Screwdriver = "Screwdriver";
  std::string Fuse = "Fuse";
  /// Half an icon's width and the gap between icons, reference pixels.
  float halfsize = 40;
  float gap = 15;

  /// Adds the icon of an item at the right end (an unknown item keeps the template's picture).
  void addIcon(const std::string& itemName);
  /// Removes icon `index` and centres the rest.
  void removeIcon(int index);
  int iconCount() const { return static_cast<int>(iconList.size()); }
  /// Where icon `index` stands now (x), reference pixels.
  float iconX(int index) const;

  void onCreate() override;

 private:
  /// Width of one icon's slot, reference pixels.
  float slot() const { return 2 * halfsize + gap; }
  /// The sprite for an item, or "" for the template's own.
  std::string spriteFor(const std::string& itemName) const;
};

}  // namespace game
