/*
 * Plays a shared AnimatorController through an Animator of its own and passes the results to the
 * entity's components. updateAll picks the clock for each active component and calls advance,
 * which steps the Animator, writes the frame name into the SpriteRenderer and then runs the events
 * that came up. The Animator exists from onCreate on; before that, setSpeed only stores its value,
 * the other setters do nothing, and the getters return false, zero or an empty string.
 */
#include "engine/components/sprite_animator.h"

#include <map>

#include "engine/components/sprite_renderer.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/run_mode.h"
#include "engine/scene/entity.h"
#include "engine/scene/operation_call.h"
#include "engine/scene/world.h"

namespace eng {

void SpriteAnimator::describe(ClassBuilder& c) {
  c.field("controller", &SpriteAnimator::controller)
      .field("speed", &SpriteAnimator::speed)
      .field("useUnscaledTime", &SpriteAnimator::useUnscaledTime)
      .operation("setTrigger", &SpriteAnimator::setTrigger)
      .operation("resetTrigger", &SpriteAnimator::resetTrigger)
      .operation("setBool", &SpriteAnimator::setBool)
      .operation("setInt", &SpriteAnimator::setInt)
      .operation("setFloat", &SpriteAnimator::setFloat)
      .operation("getBool", &SpriteAnimator::getBool)
      .operation("getFloat", &SpriteAnimator::getFloat)
      .operation("play", &SpriteAnimator::play)
      .operation("setSpeed", &SpriteAnimator::setSpeed)
      .operation("currentStateName", &SpriteAnimator::currentStateName)
      .operation("currentStateLength", &SpriteAnimator::currentStateLength);
}
GRUBBLES_COMPONENT(SpriteAnimator)

namespace {
// Controllers are shared: every Grubble of a kind plays the same one.
std::shared_ptr<const AnimatorController> loadController(const std::string& name) {
  // The static map holds each controller for the rest of the run, so a name's file is loaded once.
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  auto& slot = cache[name];
  if (!slot) {
    if (name.find("..") != std::string::npos)
      throw ContentError(name, "an animation controller name stays inside assets/animations");
    // If load throws, the slot stays null and the next request for the name tries again.
    slot = AnimatorController::load(assetPath("animations/" + name + ".anim.json"));
  }
  return slot;
}
}  // namespace

void SpriteAnimator::onCreate() {
  if (controller.empty()) throw ContentError(entity().name(), "SpriteAnimator needs a controller");
  animator_ = std::make_unique<Animator>(loadController(controller));
  // The Animator starts from the field; setSpeed later updates both together.
  animator_->setSpeed(speed);
}

void SpriteAnimator::setTrigger(const std::string& name) {
  if (animator_) animator_->setTrigger(name);
}
void SpriteAnimator::resetTrigger(const std::string& name) {
  if (animator_) animator_->resetTrigger(name);
}
void SpriteAnimator::setBool(const std::string& name, bool value) {
  if (animator_) animator_->setBool(name, value);
}
void SpriteAnimator::setInt(const std::string& name, int value) {
  if (animator_) animator_->setInt(name, value);
}
void SpriteAnimator::setFloat(const std::string& name, float value) {
  if (animator_) animator_->setFloat(name, value);
}
bool SpriteAnimator::getBool(const std::string& name) { return animator_ && animator_->getBool(name); }
float SpriteAnimator::getFloat(const std::string& name) { return animator_ ? animator_->getFloat(name) : 0.0f; }
void SpriteAnimator::play(const std::string& state) {
  if (animator_) animator_->play(state);
}
void SpriteAnimator::setSpeed(float s) {
  speed = s;
  if (animator_) animator_->setSpeed(s);
}
std::string SpriteAnimator::currentStateName() { return animator_ ? animator_->currentStateName() : ""; }
float SpriteAnimator::currentStateLength() { return animator_ ? animator_->currentStateLength() : 0.0f; }

void SpriteAnimator::runEvent(const AnimationEventRef& event) {
  const std::string& op = event.operation();
  // runOperation returns false when no component took the call; that is logged and playback goes
  // on.
  if (!runOperation(entity(), op, event.argument(), entity().name() + ": animation event " + op))
    logWarning(entity().name() + ": no component answers the animation event \"" + op + "\"");
}

void SpriteAnimator::advance(float dt) {
  if (!animator_) return;
  auto events = animator_->update(dt);
  // An empty frame name leaves the sprite as it was. The frame is written before the events run,
  // so an event that calls setSprite has the last word.
  if (const std::string& frame = animator_->currentSprite(); !frame.empty())
    if (auto* sprite = entity().get<SpriteRenderer>()) sprite->sprite = frame;
  for (const auto& e : events) {
    runEvent(e);
    // An event may switch this component or its entity off; the remaining events of this update
    // are then dropped.
    if (!isActiveAndEnabled()) break;
  }
}

void SpriteAnimator::updateAll(World& world, float scaledDt, float unscaledDt) {
  // Activity is checked as each animator's turn comes, so one switched off by an earlier
  // animator's event is skipped.
  for (SpriteAnimator* a : world.each<SpriteAnimator>())
    if (a->isActiveAndEnabled()) a->advance(a->useUnscaledTime ? unscaledDt : scaledDt);
}

}  // namespace eng
