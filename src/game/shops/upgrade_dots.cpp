/*
 * Shows an upgrade level as a row of images by swapping their sprites; the sprites themselves are
 * the only record of what is lit. onCreate checks the linked images, setLights writes them through
 * show, and litCount reads them back.
 */
#include "game/shops/upgrade_dots.h"

#include <algorithm>

#include "engine/core/content_error.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/weapons/weapon_slot.h"

namespace game {

void UpgradeDots::describe(eng::ClassBuilder& c) {
  c.field("dotList", &UpgradeDots::dotList)
      .field("on", &UpgradeDots::on)
      .field("off", &UpgradeDots::off)
      .operation("setLights", &UpgradeDots::setLights)
      .operation("litCount", &UpgradeDots::litCount);
}
GRUBBLES_COMPONENT(UpgradeDots)

// A row that could not show five levels stops the load, naming itself.
void UpgradeDots::onCreate() {
  const std::string where = entity().name() + ": UpgradeDots";
  if (dotList.size() < static_cast<std::size_t>(kMaxUpgradeLevel))
    throw eng::ContentError(where, "dotList needs at least " + std::to_string(kMaxUpgradeLevel) + " dots, has " +
                                       std::to_string(dotList.size()));
  // Dots past the fifth are checked too, although setLights leaves them alone.
  for (std::size_t i = 0; i < dotList.size(); ++i) {
    eng::Entity* dot = dotList[i].get();
    if (!dot || !dot->get<eng::UIImage>())
      throw eng::ContentError(where, "dotList[" + std::to_string(i) + "] links no entity with a UIImage");
  }
}

void UpgradeDots::show(std::size_t dot, const std::string& sprite) {
  // dotList is a public field and can change after onCreate's check, so index and link are tested
  // again here.
  if (dot >= dotList.size()) return;
  if (eng::Entity* e = dotList[dot].get())
    if (auto* image = e->get<eng::UIImage>()) image->setSprite(sprite);
}

void UpgradeDots::setLights(int lightsNumber) {
  const int lit = std::clamp(lightsNumber, 0, kMaxUpgradeLevel);
  // All five are written each time, so going from 4 to 2 darkens dots 2 and 3.
  for (int i = 0; i < kMaxUpgradeLevel; ++i) show(static_cast<std::size_t>(i), i < lit ? on : off);
}

int UpgradeDots::litCount() const {
  int lit = 0;
  // Compares sprite names over the whole list, so a sixth dot showing `on` counts as well.
  for (const eng::EntityRef& r : dotList)
    if (eng::Entity* e = r.get())
      if (auto* image = e->get<eng::UIImage>(); image && image->sprite == on) ++lit;
  return lit;
}

}  // namespace game
