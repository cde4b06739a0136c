#pragma once
// The minigame host: one entity over the game (switched off while no minigame
// is open) whose children are the minigame panels, each named after its
// minigame. PlayerScript.startMinigame(name) switches the host on and asks it
// to open that panel; the game stands still while it is open, so the host and
// the panels time themselves on the real-time clock. A solved panel calls
// completedMinigame(), the back button backButton(); either fires the host's
// "Close" animation, and once it reaches the state "Closed" endMinigame()
// shuts the panel and the host and lets the game run again. A name with no
// panel undoes the opening at once, so the game never stays frozen. The host
// is an overlay: open while its entity is on, it stops the game and asks the
// time-scale arbiter for 0 through the overlay stack.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/frontend/overlays/overlay.h"

namespace eng {
class SpriteAnimator;
}

namespace game {

class PlayerScript;

class MinigameManager : public Overlay {
  GRUBBLES_COMPONENT_BODY(MinigameManager)
  /// The panels, each a child named as its minigame ("Codelock", "Drawer", ...).
  std::vector<eng::EntityRef> minigameList;
  /// The open minigame was solved and the host is closing.
  bool completed = false;
  /// Real-time clock value (seconds) when `completed` was set.
  float completedTimer = 0;
  /// Sounds played when the host opens and closes (clip names).
  std::string sndOpenMenu = "sndOpenMenu";
  std::string sndCloseMenu = "sndCloseMenu";

  /// Opens the first panel named `minigameName`; with none, closes the host again.
  void startMinigame(const std::string& minigameName);
  /// A panel was solved: closes after its animation (the back button no longer works).
  void completedMinigame();
  /// The panels' back button: closes unless the minigame was solved.
  void backButton();
  /// Shuts the open panel and the host; the game runs again.
  void endMinigame();
  /// The open panel's name, empty when none is open.
  std::string openMinigame() const;

  void onCreate() override;
  void onActivate() override;
  void onFrame() override;

 private:
  PlayerScript* player();
  eng::SpriteAnimator* animator() const;
  void fireClose();
  void setPlayerInMinigame(bool on);

  eng::EntityRef player_;
};

}  // namespace game
