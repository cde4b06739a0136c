#pragma once
// The left and right arrows of a menu selector, shown or hidden at the ends of
// its list. An arrow that hides while it holds the keyboard or gamepad focus
// hands the focus to the other one, so a player pressing Enter at the last
// map or difficulty never loses their place (nor presses some other button).
#include "engine/scene/entity_ref.h"

namespace game {

void showSelectorArrows(const eng::EntityRef& left, bool leftShown, const eng::EntityRef& right, bool rightShown);

}  // namespace game
