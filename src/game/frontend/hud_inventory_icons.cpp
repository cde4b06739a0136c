/*
 * Keeps a row of item icons centred while icons are added and removed. Icons are spawned from a
 * template as children of the row, and the order of iconList is their order from left to right.
 * Adding shifts the icons from where they stand, while removing works each position out afresh
 * from its index. The two agree as long as the template puts a lone icon at x 0.
 */
#include "game/frontend/hud_inventory_icons.h"

#include <utility>

#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"

namespace game {

void InventoryIcon::describe(eng::ClassBuilder& c) { c.operation("setImage", &InventoryIcon::setImage); }
GRUBBLES_COMPONENT(InventoryIcon)

void InventoryIcon::setImage(const std::string& sprite) {
  if (auto* image = entity().get<eng::UIImage>()) image->setSprite(sprite);
}

void InventoryIcons::describe(eng::ClassBuilder& c) {
  c.field("iconList", &InventoryIcons::iconList)
      .field("inventoryIcon", &InventoryIcons::inventoryIcon)
      .field("GasCan", &InventoryIcons::GasCan)
      .field("Flashlight", &InventoryIcons::Flashlight)
      .field("Screwdriver", &InventoryIcons::Screwdriver)
      .field("Fuse", &InventoryIcons::Fuse)
      .field("halfsize", &InventoryIcons::halfsize)
      .field("gap", &InventoryIcons::gap)
      .operation("addIcon", &InventoryIcons::addIcon)
      .operation("removeIcon", &InventoryIcons::removeIcon)
      .operation("iconCount", &InventoryIcons::iconCount)
      .operation("iconX", &InventoryIcons::iconX);
}
GRUBBLES_COMPONENT(InventoryIcons)

void InventoryIcons::onCreate() {
  // Fails at creation with the entity's name, rather than when the first item is picked up.
  if (!eng::engine().templates.contains(inventoryIcon))
    throw eng::ContentError(entity().name() + ": InventoryIcons", "no icon template named \"" + inventoryIcon + "\"");
}

std::string InventoryIcons::spriteFor(const std::string& itemName) const {
  // The map items that have an icon, and the field holding each one's sprite.
  static constexpr std::pair<const char*, std::string InventoryIcons::*> kIcons[] = {
      {"Gas Can", &InventoryIcons::GasCan},
      {"Flashlight", &InventoryIcons::Flashlight},
      {"Screwdriver", &InventoryIcons::Screwdriver},
      {"Fuse 1", &InventoryIcons::Fuse},
      {"Fuse 2", &InventoryIcons::Fuse},
      {"Fuse 3", &InventoryIcons::Fuse},
  };
  // The whole name must match, including case and spaces: "Fuse 2" finds the fuse sprite, plain
  // "Fuse" finds none.
  for (const auto& [name, sprite] : kIcons)
    if (itemName == name) return this->*sprite;
  return "";
}

float InventoryIcons::iconX(int index) const {
  // A bad index, a vanished icon and one without a UIRect all give 0, which is also a valid
  // position, so the result alone does not tell them apart.
  if (index < 0 || index >= iconCount()) return 0;
  eng::Entity* e = iconList[static_cast<std::size_t>(index)].get();
  auto* rect = e ? e->get<eng::UIRect>() : nullptr;
  return rect ? rect->position.x : 0;
}

void InventoryIcons::addIcon(const std::string& itemName) {
  eng::SpawnOptions o;
  o.parent = &entity();
  eng::Entity* e = eng::engine().templates.spawn(world(), inventoryIcon, o);
  // An empty sprite name is never passed on, which is how an unknown item keeps the template's
  // picture.
  if (std::string sprite = spriteFor(itemName); !sprite.empty())
    if (auto* icon = e->get<InventoryIcon>()) icon->setImage(sprite);
  iconList.emplace_back(e);
  const int n = iconCount();
  // A lone icon stays where the template put it.
  if (n < 2) return;
  // The new icon goes one slot right of the last, then the row shifts half a slot left.
  auto* rect = e->get<eng::UIRect>();
  // The new icon is already in the list, so n - 2 is its left neighbour. With the default sizes a
  // slot is 95: a second icon goes to 95 beside one at 0, and the shift below brings them to -47.5
  // and 47.5. Placing must come before the shift, which moves the new icon as well.
  if (rect) rect->position.x = iconX(n - 2) + slot();
  for (const eng::EntityRef& ref : iconList)
    if (eng::Entity* icon = ref.get())
      if (auto* r = icon->get<eng::UIRect>()) r->position.x -= slot() / 2;
}

void InventoryIcons::removeIcon(int index) {
  if (index < 0 || index >= iconCount()) return;
  // The entity may be gone already; its entry is erased either way, so the row closes up.
  if (eng::Entity* e = iconList[static_cast<std::size_t>(index)].get()) world().destroy(e);
  iconList.erase(iconList.begin() + index);
  const int n = iconCount();
  // Indices are those after the erase. Three icons left with the default sizes stand at -95, 0 and
  // 95, and a single one at 0. An entry whose entity is gone still takes up its slot.
  for (int j = 0; j < n; ++j)
    if (eng::Entity* e = iconList[static_cast<std::size_t>(j)].get())
      if (auto* r = e->get<eng::UIRect>())
        r->position.x = slot() * static_cast<float>(j) - slot() / 2 * static_cast<float>(n - 1);
}

}  // namespace game
