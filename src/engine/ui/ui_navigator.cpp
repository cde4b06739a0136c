#include "engine/ui/ui_navigator.h"

#include <algorithm>

#include "engine/core/events_service.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_widgets.h"

namespace eng {

namespace {

constexpr float kStickThreshold = 0.5f;

struct Candidate {
  UISelectable* control;
  Vec2 centre;  ///< Window pixels.
};

Vec2 centreOf(Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The controls focus can land on, all of the topmost canvas that has any.
std::vector<Candidate> candidates(const std::vector<UIElement>& elements) {
  std::vector<Candidate> out;
  const Canvas* top = nullptr;
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!it->canvas->navigation || !it->interactable || (top && it->canvas != top)) continue;
    auto* c = it->entity->get<UISelectable>();
    if (!c || !c->isActiveAndEnabled() || !c->interactable) continue;
    top = it->canvas;
    out.push_back({c, centreOf(it->rect)});
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// The nearest candidate in a direction (window pixels, y down), favouring
// those straight ahead: the best has the largest along-distance over squared distance.
UISelectable* nearest(const std::vector<Candidate>& all, const Candidate& from, Vec2 dir) {
  UISelectable* best = nullptr;
  float bestScore = 0;
  for (const Candidate& c : all) {
    Vec2 v = c.centre - from.centre;
    float along = dot(v, dir);
    if (c.control == from.control || along <= 0) continue;
    float score = along / v.lengthSquared();
    if (score > bestScore) {
      best = c.control;
      bestScore = score;
    }
  }
  return best;
}

Vec2 stickSteps(const Input& input) {
  Vec2 s = input.gamepadStick(Stick::Left);
  return {s.x > kStickThreshold    ? 1.0f
          : s.x < -kStickThreshold ? -1.0f
                                   : 0.0f,
          s.y > kStickThreshold    ? -1.0f
          : s.y < -kStickThreshold ? 1.0f
                                   : 0.0f};
}

}  // namespace

UISelectable* UINavigator::focus() const {
  Entity* e = focus_.get();
  return e ? e->get<UISelectable>() : nullptr;
}

void UINavigator::setFocus(UISelectable* control) { focus_ = control ? EntityRef(&control->entity()) : EntityRef(); }

void UINavigator::moveFocus(UISelectable* control) {
  Entity* from = focus_.get();
  setFocus(control);
  if (Service<EventBus>::exists()) events().publish(UIFocusMoved{from, &control->entity()});
}

void UINavigator::update(const std::vector<UIElement>& elements, const Input& input) {
  // The stick counts once each time it is pushed past the threshold, like a key.
  Vec2 stick = stickSteps(input);
  Vec2 dir;
  auto pressed = [&](const char* key, const char* pad) { return input.keyDown(key) || input.gamepadButtonDown(pad); };
  if (pressed("Left", "dpleft") || input.keyDown("A") || (stick.x < 0 && stickWas_.x >= 0)) dir = {-1, 0};
  else if (pressed("Right", "dpright") || input.keyDown("D") || (stick.x > 0 && stickWas_.x <= 0)) dir = {1, 0};
  else if (pressed("Up", "dpup") || input.keyDown("W") || (stick.y < 0 && stickWas_.y >= 0)) dir = {0, -1};
  else if (pressed("Down", "dpdown") || input.keyDown("S") || (stick.y > 0 && stickWas_.y <= 0)) dir = {0, 1};
  stickWas_ = stick;
  bool submit = pressed("Return", "a") || input.keyDown("Space");
  if (dir == Vec2{} && !submit) return;

  std::vector<Candidate> all = candidates(elements);
  auto current = std::find_if(all.begin(), all.end(), [&](const Candidate& c) { return c.control == focus(); });
  if (current == all.end()) {
    // Nothing (or something no longer reachable) had the focus: a direction
    // only shows where it is, while Enter, Space or A press the first button,
    // so a menu of one button needs no step to find it.
    focus_.reset();
    if (submit) {
      auto button = std::find_if(all.begin(), all.end(),
                                 [](const Candidate& c) { return dynamic_cast<UIButton*>(c.control) != nullptr; });
      if (button != all.end()) {
        setFocus(button->control);
        button->control->submit();
      }
    } else if (!all.empty()) {
      moveFocus(all.front().control);
    }
    return;
  }
  if (submit) {
    current->control->submit();
    return;
  }
  if (dir.x != 0 && current->control->stepHorizontally(static_cast<int>(dir.x))) return;
  if (UISelectable* next = nearest(all, *current, dir)) moveFocus(next);
}

}  // namespace eng
