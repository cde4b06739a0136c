/*
 * Keeps the list of open overlays in step with their activation. push and close only switch
 * entities; the activation callbacks then lead to entered and left, which edit the list, stamp the
 * frame, renew the time-scale request and call the overlay's hook last. Presses are checked
 * against that stamp and against the presses already taken in the frame.
 */
#include "game/frontend/overlays/overlay_stack.h"

#include <algorithm>

#include "engine/core/time_service.h"
#include "engine/input/input_service.h"
#include "engine/scene/entity.h"
#include "game/frontend/overlays/overlay.h"
#include "game/frontend/overlays/time_scale_arbiter.h"

namespace game {

void Overlay::onActivate() { overlays().entered(*this); }
void Overlay::onDeactivate() { overlays().left(*this); }

void OverlayStack::push(Overlay& overlay) {
  overlay.setEnabled(true);
  overlay.entity().setActive(true);
}

void OverlayStack::pop() {
  if (Overlay* o = top()) close(*o);
}

void OverlayStack::close(Overlay& overlay) { overlay.entity().setActive(false); }

bool OverlayStack::gameStopped() const {
  return std::any_of(open_.begin(), open_.end(), [](const Overlay* o) { return o->stopsGame(); });
}

void OverlayStack::entered(Overlay& overlay) {
  // The open_ flag keeps an overlay from being listed twice, and left from running for one that is
  // not listed.
  if (overlay.open_) return;
  overlay.open_ = true;
  open_.push_back(&overlay);
  changed();
  overlay.overlayEntered();
}

void OverlayStack::left(Overlay& overlay) {
  if (!overlay.open_) return;
  overlay.open_ = false;
  std::erase(open_, &overlay);
  changed();
  overlay.overlayExited();
}

void OverlayStack::changed() {
  changedFrame_ = frame();
  refreshTimeScale();
}

void OverlayStack::refreshTimeScale() {
  bool any = false;
  float scale = 1;
  for (const Overlay* o : open_)
    if (auto wanted = o->wantedTimeScale()) {
      // The first wish replaces the default 1 instead of being compared with it, so a lone 2 stays
      // 2, while 0.5 and 0 give 0.
      scale = any ? std::min(scale, *wanted) : *wanted;
      any = true;
    }
  if (any) timeScales().request(kTimeScaleKey, scale);
  else timeScales().release(kTimeScaleKey);
}

void OverlayStack::forgetFrames() {
  changedFrame_ = -1;
  takenFrame_ = -1;
  taken_.clear();
}

long OverlayStack::frame() const { return eng::Service<eng::Time>::exists() ? eng::time().frameCount() : -1; }

// The button is tested first, so asking about one that is not down takes nothing.
bool OverlayStack::takePress(std::string_view button) { return eng::input().buttonDown(button) && take(button); }

bool OverlayStack::take(std::string_view button) {
  const long now = frame();
  // Without a clock both values are -1, so no press is given.
  if (changedFrame_ == now) return false;
  if (takenFrame_ != now) {
    taken_.clear();
    takenFrame_ = now;
  }
  if (std::find(taken_.begin(), taken_.end(), button) != taken_.end()) return false;
  taken_.emplace_back(button);
  return true;
}

bool OverlayStack::takePress(std::string_view button, const Overlay& asker) {
  // The top check comes first, so a lower overlay cannot use up the press.
  return top() == &asker && takePress(button);
}

bool OverlayStack::takeBack(const Overlay& asker) {
  // Not a bound action: B always backs out, whatever the player rebinds.
  return top() == &asker && eng::input().gamepadButtonDown("b") && take(kBackPress);
}

OverlayStack& overlays() {
  static OverlayStack stack;
  return stack;
}

}  // namespace game
