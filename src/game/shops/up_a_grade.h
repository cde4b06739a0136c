#pragma once
// The Up-A-Grade machine, a usable map object: while it is on, "Use" at it (or
// the on-screen interact button) opens the upgrade menu over the game
// (PlayerScript.openUpAGradeMenu), where the weapons in hand are upgraded for
// points. A machine that is off does nothing and does not ask to be the
// player's target; map events switch it on for good (turnOn: the big boss's
// death on the House, the Lab's fuse box), and the run save remembers it
// ("UpAGradeOn"), so a continued run finds it on.
//
// From the Interactable base it takes the trigger area, the pointer and the
// press; its label says whether it has power.
#include <string>

#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/map/interact/interactable.h"

namespace game {

namespace keys {
/// The machine has been switched on in this run (the run save).
inline constexpr const char* kUpAGradeOn = "UpAGradeOn";
}  // namespace keys

class UpAGrade : public Interactable {
  GRUBBLES_COMPONENT_BODY(UpAGrade)
  /// Powered: usable, its lights and screen shown. Map data gives the start.
  bool on = true;
  /// Shown exactly while the machine is on (its lit face, lights, glow).
  eng::EntityRef onObjects;
  /// Texts of the label (the base's `doorText`) on and off.
  std::string onText = "Up-A-Grade\nUpgrade your weapon";
  std::string offText = "Up-A-Grade\nNo power";
  /// Clip played where the machine stands when a map event switches it on.
  std::string sndPowerOn = "sndPowerOn";

  /// Switches the machine on (never back off) and keeps that in the run save.
  void turnOn();
  /// Opens the upgrade menu while on; nothing while off.
  void interact() override;
  bool isOn() const { return on; }

  void onCreate() override;
  void onStart() override;

 private:
  /// On or off shown: lit objects, target asking, label text.
  void showPower();
  /// turnOn has run since the machine started (the start's own turnOn plays no sound).
  bool started_ = false;
};

}  // namespace game
