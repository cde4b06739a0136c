/*
 * Keeps a label showing the player's points or scrap by setting its text each frame, and shows a
 * refused purchase as a red, swinging label. The shared base remembers the label's colour and
 * position at the start and draws each frame from them, so the swing never adds up and the label
 * ends where it began. The two counters differ only in the text they build.
 */
#include "game/frontend/hud_counters.h"

#include <cmath>

#include "engine/app/engine.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "game/player/player_script.h"

namespace game {

namespace {
/// The refusal's colour, its sideways swing (reference pixels) and wobbles per second.
const eng::Color kRefusalColor{0.95f, 0.2f, 0.15f, 1};
constexpr float kShakeWidth = 10;
// Multiplies seconds inside a sine, so 28 gives about 4.5 full swings a second.
constexpr float kShakeRate = 28;
}  // namespace

// The player is looked up once, here. Without one the label keeps its text, but a refusal still
// shows.
void HudCounter::onStart() {
  eng::Entity* e = world().findWithTag("Player");
  player_ = e ? e->get<PlayerScript>() : nullptr;
  if (auto* label = entity().get<eng::UIText>()) color_ = label->color;
  if (auto* rect = entity().get<eng::UIRect>()) home_ = rect->position;
}

// A refusal during another restarts the time instead of adding to it.
void HudCounter::PointsCheckFailed() { refusalLeft_ = refusalLength; }

void HudCounter::onFrame() {
  auto* label = entity().get<eng::UIText>();
  if (player_ && label) label->setText(textFor(*player_));
  // Menus stand time still, and a refusal there must still show: real time.
  if (refusalLeft_ > 0) refusalLeft_ -= eng::engine().time.unscaledDeltaTime();
  // Tested after the countdown, so the frame that uses up the time already restores colour and
  // position.
  const bool on = refusalLeft_ > 0;
  if (label) label->setColor(on ? kRefusalColor : color_);
  if (auto* rect = entity().get<eng::UIRect>()) {
    const float swing = on ? kShakeWidth * std::sin(refusalLeft_ * kShakeRate) : 0;
    rect->setPosition({home_.x + swing, home_.y});
  }
}

void PointsTextScript::describe(eng::ClassBuilder& c) { describeCounter<PointsTextScript>(c); }
GRUBBLES_COMPONENT(PointsTextScript)

std::string PointsTextScript::textFor(const PlayerScript& player) const { return std::to_string(player.wallet.points); }

void ScrapMetalCounter::describe(eng::ClassBuilder& c) { describeCounter<ScrapMetalCounter>(c); }
GRUBBLES_COMPONENT(ScrapMetalCounter)

std::string ScrapMetalCounter::textFor(const PlayerScript& player) const {
  return "x" + std::to_string(player.wallet.scrap);
}

}  // namespace game
