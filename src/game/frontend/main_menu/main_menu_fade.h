#pragma once
// The menu's fade-in: when the menu starts, its animator's "Boot_Fade"
// trigger fades a black cover out on real time.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class MainMenuFAde : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenuFAde)
  void onStart() override;
};

}  // namespace game
