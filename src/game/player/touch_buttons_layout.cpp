#include "game/player/touch_buttons_layout.h"

#include <algorithm>
#include <array>

#include "engine/core/content_error.h"
#include "engine/input/input_service.h"
#include "engine/input/virtual_joystick.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_layout.h"

namespace game {

namespace {

// The knob is drawn 0.9 stick radii across and travels one radius from the centre.
constexpr float kKnobReach = 1.45f;
// Each failed round shrinks the buttons by this much, at most this many times.
constexpr float kShrinkStep = 0.9f;
constexpr int kShrinkRounds = 8;

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool inside(const eng::Rect& r, eng::Vec2 screen, float margin) {
  return r.x >= margin && r.y >= margin && r.x + r.w <= screen.x - margin && r.y + r.h <= screen.y - margin;
}

float clampInto(float v, float size, float extent, float margin) {
  return std::clamp(v, margin, std::max(margin, extent - margin - size));
}

// The two buttons inside a group placed at `at`: stacked (Use below Craft,
// centred on each other) or side by side (Use towards the screen's edge).
TouchButtonRects split(eng::Vec2 at, bool stacked, bool useOnLeft, eng::Vec2 use, eng::Vec2 craft, float gap) {
  if (stacked) {
    const float w = std::max(use.x, craft.x);
    return {{at.x + (w - use.x) / 2, at.y + craft.y + gap, use.x, use.y},
            {at.x + (w - craft.x) / 2, at.y, craft.x, craft.y}};
  }
  const float h = std::max(use.y, craft.y);
  if (useOnLeft)
    return {{at.x, at.y + (h - use.y) / 2, use.x, use.y},
            {at.x + use.x + gap, at.y + (h - craft.y) / 2, craft.x, craft.y}};
  return {{at.x + craft.x + gap, at.y + (h - use.y) / 2, use.x, use.y},
          {at.x, at.y + (h - craft.y) / 2, craft.x, craft.y}};
}

}  // namespace

eng::Rect stickFootprint(const eng::VirtualJoystick& stick) {
  const float reach = stick.radius() * kKnobReach;
  return {stick.centre().x - reach, stick.centre().y - reach, 2 * reach, 2 * reach};
}

TouchButtonRects placeTouchButtons(eng::Vec2 screen, eng::Rect aim, eng::Rect other, eng::Vec2 useSize,
                                   eng::Vec2 craftSize, float gap) {
  const float aimX = aim.x + aim.w / 2, aimY = aim.y + aim.h / 2;
  const bool onRight = aimX > screen.x / 2;
  auto attempt = [&](float shrink, bool avoidOther, TouchButtonRects& out) {
    const eng::Vec2 use = useSize * shrink, craft = craftSize * shrink;
    for (bool stacked : {true, false}) {
      const eng::Vec2 group = stacked ? eng::Vec2{std::max(use.x, craft.x), use.y + gap + craft.y}
                                      : eng::Vec2{use.x + gap + craft.x, std::max(use.y, craft.y)};
      const float besideY = clampInto(aimY - group.y / 2, group.y, screen.y, gap);
      const float outerX = onRight ? aim.x + aim.w + gap : aim.x - gap - group.x;
      const float innerX = onRight ? aim.x - gap - group.x : aim.x + aim.w + gap;
      const std::array<eng::Vec2, 3> places = {
          eng::Vec2{clampInto(aimX - group.x / 2, group.x, screen.x, gap), aim.y - gap - group.y},  // over it
          eng::Vec2{outerX, besideY},
          eng::Vec2{innerX, besideY},
      };
      for (eng::Vec2 at : places) {
        const eng::Rect box{at.x, at.y, group.x, group.y};
        if (!inside(box, screen, gap) || overlaps(box, aim) || (avoidOther && overlaps(box, other))) continue;
        out = split(at, stacked, onRight, use, craft, gap);
        return true;
      }
    }
    return false;
  };
  TouchButtonRects out;
  for (bool avoidOther : {true, false}) {
    float shrink = 1;
    for (int round = 0; round <= kShrinkRounds; ++round, shrink *= kShrinkStep)
      if (attempt(shrink, avoidOther, out)) return out;
  }
  // Nowhere free even at the smallest: over the stick, as far up as the screen allows.
  attempt(0, false, out);
  return out;
}

void TouchButtonsLayout::describe(eng::ClassBuilder& c) {
  c.field("use", &TouchButtonsLayout::use)
      .field("craft", &TouchButtonsLayout::craft)
      .field("gap", &TouchButtonsLayout::gap);
}
GRUBBLES_COMPONENT(TouchButtonsLayout)

void TouchButtonsLayout::onStart() {
  for (const eng::EntityRef* button : {&use, &craft})
    if (!button->get() || !button->get()->get<eng::UIRect>())
      throw eng::ContentError(entity().name(), "TouchButtonsLayout needs a use and a craft button with a UIRect");
  useSize_ = use.get()->get<eng::UIRect>()->size;
  craftSize_ = craft.get()->get<eng::UIRect>()->size;
}

void TouchButtonsLayout::onFrame() {
  auto* useRect = use.get() ? use.get()->get<eng::UIRect>() : nullptr;
  auto* craftRect = craft.get() ? craft.get()->get<eng::UIRect>() : nullptr;
  eng::Canvas* canvas = useRect ? useRect->canvas() : nullptr;
  if (!craftRect || !canvas) return;
  const float scale = canvas->scale();
  const eng::Rect window = canvas->screenRect();
  if (scale <= 0 || window.w <= 0 || window.h <= 0) return;
  const auto& input = eng::input();
  // The aiming stick stays on the side of the player's aiming hand, left-handed or not.
  const TouchButtonRects at =
      placeTouchButtons({window.w, window.h}, stickFootprint(input.shootJoystick()),
                        stickFootprint(input.moveJoystick()), useSize_ * scale, craftSize_ * scale, gap * scale);
  // Hung from the canvas's bottom-left corner, in reference pixels, y up.
  for (auto [rect, px] : {std::pair{useRect, at.use}, std::pair{craftRect, at.craft}}) {
    rect->anchor = {0, 0};
    rect->pivot = {0, 0};
    rect->size = {px.w / scale, px.h / scale};
    rect->position = {px.x / scale, (window.h - px.y - px.h) / scale};
  }
}

}  // namespace game
