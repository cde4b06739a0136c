#pragma once
// The menu's character screen: the skill points the levels earned are spent
// here on four skills (damage, point gain, speed, luck). Each time it is
// shown it reads the allocation from the player file, edits a working copy,
// and writes it back when it is hidden; a map reads it when the player is
// made, so a change applies from the next map start. A skill can go back
// down only to what it held when the screen opened: points confirmed in an
// earlier visit stay spent.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class CharacterScreen : public eng::Component {
  GRUBBLES_COMPONENT_BODY(CharacterScreen)
  /// UIText labels: "Available skillpoints: N", "Damage: N", "Point Gain: N", "Speed: N", "Luck: N".
  eng::EntityRef skillPointsText, txtDamagePoints, txtPointGain, txtSpeedPoint, txtLuck;
  /// The working allocation: unspent points, then the points on each skill.
  int skillPoints = 0;
  int damagePoints = 0;
  int pointGainPoints = 0;
  int speedPoints = 0;
  int luckPoints = 0;
  /// The allocation when the screen opened: the lowest each skill may go back to.
  int oldDamagePoints = 0;
  int oldPointGainPoint = 0;
  int oldSpeedPoints = 0;
  int oldLuckPoints = 0;
  /// The "+" and "-" buttons of each skill; shown only while they can act.
  eng::EntityRef btnIncreaseDamage, btnDecreaseDamage;
  eng::EntityRef btnIncreasePointGain, btnDecreasePointGain;
  eng::EntityRef btnIncreaseSpeed, btnDecreaseSpeed;
  eng::EntityRef btnIncreaseLuck, btnDecreaseLuck;

  /// One point from the unspent ones onto the skill; nothing with none left.
  void IncreaseDamagePoints();
  void IncreasePointGainPoints();
  void IncreaseSpeedPoints();
  void IncreaseLuckPoints();
  /// One point of the skill back to the unspent ones; nothing once the skill
  /// is back where it was when the screen opened.
  void DecreaseDamagePoints();
  void DecreasePointGainPoints();
  void DecreaseSpeedPoints();
  void DecreaseLuckPoints();
  /// Shows the "+" buttons while points are left and each "-" while its skill
  /// is above its opening value, and writes the labels.
  void AdjustButtons();
  /// Writes the unspent points and the allocation to the player file (and to
  /// the player of a map in play, whose own save would otherwise undo it).
  void SaveInfo();

  void onActivate() override;
  void onDeactivate() override;

 private:
  struct Skill;
  static const Skill kSkills[4];
  void increase(const Skill& skill);
  void decrease(const Skill& skill);
  /// The allocation from the player file, remembered as the opening values.
  void readInfo();
};

}  // namespace game
