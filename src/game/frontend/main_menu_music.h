#pragma once
// The main menu's music: an AudioSource on the same entity plays the menu
// track, looping (its intro once); when the menu starts, its volume is the
// preference "musicVolume" (default 1, the menu's own default).
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class MainMenu_Music : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenu_Music)
  void onStart() override;
};

}  // namespace game
