/*
 * Small per-entity behaviours around the player: showing the touch controls, passing a tap on the
 * use button to PlayerScript, playing footsteps, and keeping eyes, body and idle sprite in step
 * with the player's state. They look the player up by tag or through a field, read PlayerScript's
 * public state and write the result to animators, renderers or audio. Footsteps depend only on how
 * far their own entity moved. Frame, fixed-step and late-frame hooks poll that state, so a change
 * shows at the next hook rather than at once.
 */
#include "game/player/player_parts.h"

#include "engine/app/engine.h"
#include "engine/components/sprite_animator.h"
#include "engine/components/sprite_renderer.h"
#include "game/flow/game_manager.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using eng::engine;

namespace {
/// Units walked between footsteps.
constexpr float kStepLength = 0.65f;
/// Each footstep's volume is the set volume times 1 ± this.
constexpr float kStepVolumeVariation = 0.15f;
/// Each footstep plays at a pitch of 1 ± this.
constexpr float kStepPitchVariation = 0.08f;

// Empty when the animator is absent or switched off; onLateFrame treats that the same as the idle
// pose.
std::string animatorState(eng::Entity& e) {
  auto* anim = e.get<eng::SpriteAnimator>();
  return anim && anim->isActiveAndEnabled() ? anim->currentStateName() : "";
}
}  // namespace

// --- JoystickHandler ---------------------------------------------------------

void JoystickHandler::describe(eng::ClassBuilder& c) {
  c.field("useAndroidControls", &JoystickHandler::useAndroidControls)
      .field("moveJoystick", &JoystickHandler::moveJoystick)
      .field("shootJoystick", &JoystickHandler::shootJoystick)
      .field("touchButtons", &JoystickHandler::touchButtons);
}
GRUBBLES_COMPONENT(JoystickHandler)

void JoystickHandler::apply(bool on) {
  for (eng::EntityRef* r : {&moveJoystick, &shootJoystick, &touchButtons})
    if (eng::Entity* e = r->get()) e->setActive(on);
  // Remembers what was last applied, so onFrame touches the entities only when the wanted state
  // flips.
  applied_ = true;
  on_ = on;
}

bool JoystickHandler::wanted() const {
  // Under a screen that stops play (pause, game over) the sticks do not show over it.
  return (useAndroidControls || engine().touchControlsWanted()) && !overlays().gameStopped();
}

void JoystickHandler::onStart() { apply(wanted()); }

void JoystickHandler::onFrame() {
  // The console can switch the touch controls on during play.
  bool want = wanted();
  // applied_ covers a first frame that comes before any apply(), when on_ does not yet describe
  // the entities.
  if (!applied_ || want != on_) apply(want);
}

// --- InteractTouchButton -----------------------------------------------------

void InteractTouchButton::describe(eng::ClassBuilder& c) { c.operation("pressed", &InteractTouchButton::pressed); }
GRUBBLES_COMPONENT(InteractTouchButton)

void InteractTouchButton::onStart() { player_ = eng::EntityRef(world().findWithTag("Player")); }

void InteractTouchButton::pressed() {
  // A tap in the frame the touch controls came on arrives before the start.
  if (!player_.get()) player_ = eng::EntityRef(world().findWithTag("Player"));
  // With no player in the world the tap is dropped.
  if (eng::Entity* p = player_.get())
    if (auto* script = p->get<PlayerScript>()) script->interactTouchButton();
}

// --- PlayerFootsteps ---------------------------------------------------------

void PlayerFootsteps::describe(eng::ClassBuilder& c) {
  c.field("distanceMoved", &PlayerFootsteps::distanceMoved)
      .field("pos", &PlayerFootsteps::pos)
      .field("footstepSounds", &PlayerFootsteps::footstepSounds)
      .field("volume", &PlayerFootsteps::volume)
      .operation("lastFootstep", &PlayerFootsteps::lastFootstep);
}
GRUBBLES_COMPONENT(PlayerFootsteps)

void PlayerFootsteps::onCreate() {
  for (const std::string& clip : footstepSounds) SoundManager::checkClip(clip, entity().name() + ": PlayerFootsteps");
}

void PlayerFootsteps::onStart() {
  // Start from where the entity stands, otherwise the first fixed step would count the way from
  // the old pos as walked distance.
  pos = entity().position();
  source_ = engine().audio.createSource();
}

// The source made in onStart belongs to this component, so it is given back here.
void PlayerFootsteps::onDestroy() { engine().audio.destroySource(source_); }

void PlayerFootsteps::onFixedStep() {
  eng::Vec2 now = entity().position();
  bool xChanged = now.x != pos.x, yChanged = now.y != pos.y;
  float d = (xChanged ? std::abs(now.x - pos.x) : 0.0f) + (yChanged ? std::abs(now.y - pos.y) : 0.0f);
  // The sum of both axes overstates a diagonal, so the factor brings it near the true length: 0.02
  // on each axis gives 0.04 * 0.7 = 0.028, against a real 0.0283. Diagonal movement without a
  // movement key held keeps the full sum.
  if (xChanged && yChanged && engine().input.movementKeyHeld()) d *= 0.7f;
  distanceMoved += d;
  pos = now;
  if (distanceMoved >= kStepLength) {
    // Reset before the clip check, so an empty clip list stays silent without the distance piling
    // up. Any distance beyond the step length is dropped, not carried over.
    distanceMoved = 0;
    int count = static_cast<int>(footstepSounds.size());
    if (count == 0) return;
    eng::Random& random = engine().presentationRandom;
    // Any clip but the last one: draw among the others and skip over it.
    int pick = count == 1 || last_ < 0 ? random.range(0, count) : random.range(0, count - 1);
    // With 4 clips and last_ 1, the draw gives 0, 1 or 2; 0 stays, 1 and 2 become 2 and 3, so the
    // others are equally likely and 1 cannot repeat.
    if (count > 1 && last_ >= 0 && pick >= last_) ++pick;
    last_ = pick;
    auto& audio = engine().audio;
    audio.setVolume(source_, volume);
    // Multiplies the source volume set above: at the default 0.35 a step lands between about 0.30
    // and 0.40.
    float scale = random.range(1 - kStepVolumeVariation, 1 + kStepVolumeVariation);
    float pitch = random.range(1 - kStepPitchVariation, 1 + kStepPitchVariation);
    audio.playOneShot(source_, audio.findClip(footstepSounds[std::size_t(pick)]), scale, pitch);
  }
}

// --- PlayerEyesScript --------------------------------------------------------

void PlayerEyesScript::describe(eng::ClassBuilder& c) {
  c.field("eyeLeft", &PlayerEyesScript::eyeLeft).field("eyeRight", &PlayerEyesScript::eyeRight);
}
GRUBBLES_COMPONENT(PlayerEyesScript)

void PlayerEyesScript::onStart() {
  if (eng::Entity* p = world().findWithTag("Player")) player_ = p->get<PlayerScript>();
}

// While PlayerScript is stopped it does not update tryingToShoot, so the eyes hold their last
// pose.
void PlayerEyesScript::onFrame() {
  if (!player_) return;
  for (eng::EntityRef* eye : {&eyeLeft, &eyeRight})
    if (eng::Entity* e = eye->get())
      if (auto* anim = e->get<eng::SpriteAnimator>()) anim->setBool("Aiming", player_->tryingToShoot);
}

// --- PlayerBodyScript --------------------------------------------------------

void PlayerBodyScript::describe(eng::ClassBuilder& c) {
  c.field("player", &PlayerBodyScript::player)
      .field("player1", &PlayerBodyScript::player1)
      .field("player2", &PlayerBodyScript::player2)
      .field("player3", &PlayerBodyScript::player3)
      .field("playerDead", &PlayerBodyScript::playerDead)
      .field("playerInvi", &PlayerBodyScript::playerInvi)
      .field("playerBlownUp", &PlayerBodyScript::playerBlownUp)
      .field("blownUp", &PlayerBodyScript::blownUp)
      .operation("setBlownUpSprite", &PlayerBodyScript::setBlownUpSprite)
      .operation("chooseSprite", &PlayerBodyScript::chooseSprite);
}
GRUBBLES_COMPONENT(PlayerBodyScript)

std::string PlayerBodyScript::chooseSprite() const {
  eng::Entity* p = player.get();
  PlayerScript* ps = p ? p->get<PlayerScript>() : nullptr;
  if (!ps) return player1;
  GameManager* gm = GameManager::Instance();
  bool nightmare = gm && gm->difficulty == "Nightmare";
  if (ps->isInviPotionActive()) return playerInvi;
  if (ps->vitals.hp > 2) return player1;
  if (nightmare && ps->vitals.hp == 1) return player1;
  if (ps->vitals.hp == 1) return player3;
  if (ps->vitals.hp == 2) return player2;
  return playerDead;
}

// The animator goes off so that it cannot draw over the new sprite. A switched-off animator also
// reads as idle in onLateFrame, so blownUp is what keeps the health sprite from replacing this
// one.
void PlayerBodyScript::setBlownUpSprite() {
  if (auto* anim = entity().get<eng::SpriteAnimator>()) anim->setEnabled(false);
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) sprite->sprite = playerBlownUp;
  blownUp = true;
}

void PlayerBodyScript::onLateFrame() {
  if (blownUp) return;
  // Only the idle pose shows health; other states draw their own frames.
  std::string state = animatorState(entity());
  // An empty state means no animator is running, so nothing else draws the body and the health
  // sprite applies.
  if (!state.empty() && state != "Idle") return;
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) sprite->sprite = chooseSprite();
}

// --- IdleOrMovingAnimScript ---------------------------------------------------

void IdleOrMovingAnimScript::describe(eng::ClassBuilder& c) {
  c.field("weaponController", &IdleOrMovingAnimScript::weaponController);
}
GRUBBLES_COMPONENT(IdleOrMovingAnimScript)

void IdleOrMovingAnimScript::onStart() {
  if (eng::Entity* p = world().findWithTag("Player")) player_ = p->get<PlayerScript>();
  // A weapon entity already set on the field is kept; the tag lookup is only the fallback.
  if (!weaponController) weaponController = eng::EntityRef(world().findWithTag("WeaponController"));
}

// PlayerScript's movement() computes the speed passed on here. A missing weapon controller counts
// as not reloading, so the sprite then depends on tryingToShoot alone.
void IdleOrMovingAnimScript::onFixedStep() {
  if (!player_) return;
  if (eng::Entity* parent = entity().parent())
    if (auto* anim = parent->get<eng::SpriteAnimator>()) anim->setFloat("Speed", player_->motion.speed);
  eng::Entity* holder = weaponController.get();
  auto* weapons = holder ? holder->get<WeaponController>() : nullptr;
  bool reloading = weapons && weapons->isReloading();
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) sprite->setEnabled(!player_->tryingToShoot && !reloading);
}

}  // namespace game
