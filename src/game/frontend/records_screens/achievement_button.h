#pragma once
// One achievement on the achievements screen: its picture, faded while the
// achievement is locked and marked with a padlock (so the fade is never the
// only cue). Selected (by the keyboard or gamepad focus, the mouse moved over
// it, a tap), it fills the screen's detail panel with its picture, title,
// description and whether it is unlocked.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "engine/ui/ui_pointer.h"

namespace game {

class AchievementButton : public eng::Component, public eng::UIPointerHandler {
  GRUBBLES_COMPONENT_BODY(AchievementButton)
  /// The achievement's number, 1 to 30.
  int id = 0;
  /// The detail panel: its UIImage and its UIText labels (title, description,
  /// and the words "Unlocked" or "Locked").
  eng::EntityRef displayIcon, txtAchievementName, txtDesc, txtStatus;
  /// The title and description shown; from the achievement table by `id`.
  std::string achievementName, descriptionName;
  /// The achievement is earned (its key is in "PlayerData.es3").
  bool unlocked = false;
  /// The button's picture (a UIImage), tinted while locked.
  eng::EntityRef icon;
  /// Shown while locked (the padlock).
  eng::EntityRef lockMark;

  /// Texts from the table and the unlocked state from the player file; an id
  /// outside the table keeps its texts and stays locked.
  void setInfo();
  /// Shows this achievement in the detail panel.
  void setDisplay();

  /// Takes the keyboard and gamepad focus and fills the panel: the focus
  /// follows the pointer, so keys and pointer never show two achievements.
  void takeFocus();

  void onStart() override { setInfo(); }
  void onPointerDown(const eng::PointerEvent&) override { takeFocus(); }
};

}  // namespace game
