// The player's hearts: hits, armour, the protection window and death.
#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "game/player/player_parts.h"
#include "game/player/player_script.h"

namespace game {

namespace {
/// Seconds after a stairs move during which hits are refused.
constexpr float kStairsGrace = 1.0f;
/// Seconds of the hurt blink animation at normal speed.
constexpr float kBlinkLength = 0.75f;

PlayerScript* currentPlayer = nullptr;
}  // namespace

PlayerScript* PlayerScript::current() { return currentPlayer; }

void PlayerScript::registerAsCurrent() { currentPlayer = this; }

void PlayerScript::onDestroy() {
  if (currentPlayer == this) currentPlayer = nullptr;
}

void PlayerScript::setExplosiveDamaged(bool) { explosiveDamaged = true; }

void PlayerScript::takeDamage() {
  // A dead player takes no more hits (there is no heart left to lose).
  if (hp <= 0) return;
  const float now = playTimer();
  if (now <= hitTimer + protectionTime || now <= stairsTimer + kStairsGrace) return;
  if (armoredHealth > 0) {
    armoredHealth -= 1;
    if (armoredHealth == 0)
      if (eng::Entity* v = vest.get()) v->setActive(false);
  } else {
    hp -= 1;
  }
  if (eng::Entity* b = body.get())
    if (auto* anim = b->get<eng::SpriteAnimator>()) {
      anim->setTrigger("Hit");
      anim->setInt("HP", hp);
      anim->setFloat("ProtectionTime", protectionTime > 0 ? kBlinkLength / protectionTime : 0);
    }
  hitTimer = now;
  if (hp <= 0) die();
  explosiveDamaged = false;
}

void PlayerScript::die() {
  if (explosiveDamaged)
    if (eng::Entity* b = body.get())
      if (auto* look = b->get<PlayerBodyScript>()) look->setBlownUpSprite();
  if (rb_) rb_->setVelocity({0, 0});
  if (auto* circle = entity().get<eng::CircleCollider2D>()) circle->setEnabled(false);
}

}  // namespace game
