/*
 * Switches the two arrows on or off in an order that lets focus pass from a hiding arrow to one
 * already visible. An unset arrow is skipped.
 */
#include "game/frontend/main_menu/selector_arrows.h"

#include "engine/scene/entity.h"
#include "engine/ui/ui_selectable.h"

namespace game {

namespace {
eng::UISelectable* control(const eng::EntityRef& ref) {
  eng::Entity* e = ref.get();
  return e ? e->get<eng::UISelectable>() : nullptr;
}

void showArrow(const eng::EntityRef& arrow, bool shown, const eng::EntityRef& other) {
  eng::Entity* e = arrow.get();
  if (!e) return;
  eng::UISelectable* own = control(arrow);
  // This runs before the arrow is switched off, while it still holds the focus. If the other arrow
  // is inactive, the focus is not moved.
  if (!shown && own && own->focused())
    if (eng::UISelectable* next = control(other); next && next->entity().activeSelf()) next->select();
  e->setActive(shown);
}
}  // namespace

void showSelectorArrows(const eng::EntityRef& left, bool leftShown, const eng::EntityRef& right, bool rightShown) {
  // The one shown goes first, so the focus can move onto it.
  if (leftShown) {
    showArrow(left, true, right);
    showArrow(right, rightShown, left);
  } else {
    showArrow(right, rightShown, left);
    showArrow(left, false, right);
  }
}

}  // namespace game
