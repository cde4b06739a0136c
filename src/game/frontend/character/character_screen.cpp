#include "game/frontend/character/character_screen.h"

#include <string>

#include "engine/scene/entity.h"
#include "engine/storage/saves_service.h"
#include "engine/ui/ui_widgets.h"
#include "game/flow/save_keys.h"
#include "game/player/player_script.h"

namespace game {

/// One skill's row: its working value, opening value, label, buttons and key.
struct CharacterScreen::Skill {
  int CharacterScreen::*points;
  int CharacterScreen::*old;
  eng::EntityRef CharacterScreen::*label;
  eng::EntityRef CharacterScreen::*increaseButton;
  eng::EntityRef CharacterScreen::*decreaseButton;
  /// The label's text before the number.
  const char* caption;
  saveKeys::Key<int> key;
  /// The same skill on the player.
  int PlayerScript::*playerPoints;
};

namespace {
using C = CharacterScreen;
/// The label of the unspent points, before the number.
constexpr const char* kSkillPointsCaption = "Available skillpoints: ";
}  // namespace

const CharacterScreen::Skill CharacterScreen::kSkills[4] = {
    {&C::damagePoints, &C::oldDamagePoints, &C::txtDamagePoints, &C::btnIncreaseDamage, &C::btnDecreaseDamage,
     "Damage: ", saveKeys::kPlayerDamagePoints, &PlayerScript::damagePoints},
    {&C::pointGainPoints, &C::oldPointGainPoint, &C::txtPointGain, &C::btnIncreasePointGain, &C::btnDecreasePointGain,
     "Point Gain: ", saveKeys::kPlayerPointGainPoints, &PlayerScript::pointGainPoints},
    {&C::speedPoints, &C::oldSpeedPoints, &C::txtSpeedPoint, &C::btnIncreaseSpeed, &C::btnDecreaseSpeed,
     "Speed: ", saveKeys::kPlayerSpeedPoints, &PlayerScript::speedPoints},
    {&C::luckPoints, &C::oldLuckPoints, &C::txtLuck, &C::btnIncreaseLuck, &C::btnDecreaseLuck,
     "Luck: ", saveKeys::kPlayerLuckPoints, &PlayerScript::luckPoints},
};

void CharacterScreen::describe(eng::ClassBuilder& c) {
  c.field("skillPointsText", &C::skillPointsText)
      .field("txtDamagePoints", &C::txtDamagePoints)
      .field("txtPointGain", &C::txtPointGain)
      .field("txtSpeedPoint", &C::txtSpeedPoint)
      .field("txtLuck", &C::txtLuck)
      .field("skillPoints", &C::skillPoints)
      .field("damagePoints", &C::damagePoints)
      .field("pointGainPoints", &C::pointGainPoints)
      .field("speedPoints", &C::speedPoints)
      .field("luckPoints", &C::luckPoints)
      .field("oldDamagePoints", &C::oldDamagePoints)
      .field("oldPointGainPoint", &C::oldPointGainPoint)
      .field("oldSpeedPoints", &C::oldSpeedPoints)
      .field("oldLuckPoints", &C::oldLuckPoints)
      .field("btnIncreaseDamage", &C::btnIncreaseDamage)
      .field("btnDecreaseDamage", &C::btnDecreaseDamage)
      .field("btnIncreasePointGain", &C::btnIncreasePointGain)
      .field("btnDecreasePointGain", &C::btnDecreasePointGain)
      .field("btnIncreaseSpeed", &C::btnIncreaseSpeed)
      .field("btnDecreaseSpeed", &C::btnDecreaseSpeed)
      .field("btnIncreaseLuck", &C::btnIncreaseLuck)
      .field("btnDecreaseLuck", &C::btnDecreaseLuck)
      .operation("IncreaseDamagePoints", &C::IncreaseDamagePoints)
      .operation("DecreaseDamagePoints", &C::DecreaseDamagePoints)
      .operation("IncreasePointGainPoints", &C::IncreasePointGainPoints)
      .operation("DecreasePointGainPoints", &C::DecreasePointGainPoints)
      .operation("IncreaseSpeedPoints", &C::IncreaseSpeedPoints)
      .operation("DecreaseSpeedPoints", &C::DecreaseSpeedPoints)
      .operation("IncreaseLuckPoints", &C::IncreaseLuckPoints)
      .operation("DecreaseLuckPoints", &C::DecreaseLuckPoints)
      .operation("AdjustButtons", &C::AdjustButtons)
      .operation("SaveInfo", &C::SaveInfo);
}
GRUBBLES_COMPONENT(CharacterScreen)

void CharacterScreen::onActivate() {
  readInfo();
  AdjustButtons();
}

void CharacterScreen::onDeactivate() { SaveInfo(); }

void CharacterScreen::readInfo() {
  // Each read is brought into its range (0 to 49): a file cannot hand out more.
  skillPoints = saveKeys::read(saveKeys::kPlayerSkillPoints);
  for (const Skill& s : kSkills) this->*s.points = this->*s.old = saveKeys::read(s.key);
}

void CharacterScreen::IncreaseDamagePoints() { increase(kSkills[0]); }
void CharacterScreen::IncreasePointGainPoints() { increase(kSkills[1]); }
void CharacterScreen::IncreaseSpeedPoints() { increase(kSkills[2]); }
void CharacterScreen::IncreaseLuckPoints() { increase(kSkills[3]); }
void CharacterScreen::DecreaseDamagePoints() { decrease(kSkills[0]); }
void CharacterScreen::DecreasePointGainPoints() { decrease(kSkills[1]); }
void CharacterScreen::DecreaseSpeedPoints() { decrease(kSkills[2]); }
void CharacterScreen::DecreaseLuckPoints() { decrease(kSkills[3]); }

void CharacterScreen::increase(const Skill& skill) {
  // The hidden button is not the only guard: a click in the frame it hides,
  // or the console, must not spend a point that is not there.
  if (skillPoints <= 0) return;
  this->*skill.points += 1;
  skillPoints -= 1;
  AdjustButtons();
}

void CharacterScreen::decrease(const Skill& skill) {
  if (this->*skill.points <= this->*skill.old) return;
  this->*skill.points -= 1;
  skillPoints += 1;
  AdjustButtons();
}

namespace {
void setText(const eng::EntityRef& ref, const std::string& text) {
  if (eng::Entity* e = ref.get())
    if (auto* label = e->get<eng::UIText>()) label->setText(text);
}

eng::UIButton* buttonOf(const eng::EntityRef& ref) {
  eng::Entity* e = ref.get();
  return e ? e->get<eng::UIButton>() : nullptr;
}

// A focused button that hides hands the keyboard and gamepad focus to the
// other button of its row, so the next press does not land on another skill.
void showButton(const eng::EntityRef& button, bool on, const eng::EntityRef& partner, bool partnerOn) {
  eng::Entity* e = button.get();
  if (!e) return;
  e->setActive(on);
  eng::UIButton* b = buttonOf(button);
  eng::UIButton* other = buttonOf(partner);
  if (!on && partnerOn && b && other && b->focused()) other->select();
}
}  // namespace

void CharacterScreen::AdjustButtons() {
  const bool canIncrease = skillPoints > 0;
  for (const Skill& s : kSkills) {
    const bool canDecrease = this->*s.points != this->*s.old;
    const eng::EntityRef& up = this->*s.increaseButton;
    const eng::EntityRef& down = this->*s.decreaseButton;
    // Shown first, so that a focus handed over lands on a shown button.
    if (canIncrease) showButton(up, true, down, canDecrease);
    if (canDecrease) showButton(down, true, up, canIncrease);
    if (!canIncrease) showButton(up, false, down, canDecrease);
    if (!canDecrease) showButton(down, false, up, canIncrease);
    setText(this->*s.label, s.caption + std::to_string(this->*s.points));
  }
  setText(skillPointsText, kSkillPointsCaption + std::to_string(skillPoints));
}

void CharacterScreen::SaveInfo() {
  {
    auto batch = eng::saves().batch();
    saveKeys::write(saveKeys::kPlayerSkillPoints, skillPoints);
    for (const Skill& s : kSkills) saveKeys::write(s.key, this->*s.points);
  }
  // A map's player writes its own unspent points at its next save.
  if (PlayerScript* player = PlayerScript::current()) {
    player->skillPoints = skillPoints;
    for (const Skill& s : kSkills) player->*s.playerPoints = this->*s.points;
  }
}

}  // namespace game
