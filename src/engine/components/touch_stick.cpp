/*
 * Draws the on-screen sticks. Once per call, drawTouchSticks looks up two sprites and walks the
 * world's TouchStick components; each active one picks its VirtualJoystick from the input service,
 * which holds the position and deflection, so the component itself stores just a name.
 */
#include "engine/components/touch_stick.h"

#include "engine/core/content_error.h"
#include "engine/input/input_service.h"
#include "engine/render/atlas_service.h"
#include "engine/render/renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

void TouchStick::describe(ClassBuilder& c) { c.field("stick", &TouchStick::stick); }
GRUBBLES_COMPONENT(TouchStick)

void TouchStick::onCreate() {
  // Refusing other names here is what lets joystick() treat everything except "shoot" as the move
  // stick.
  if (stick != "move" && stick != "shoot")
    throw ContentError(entity().name(), "TouchStick.stick is \"move\" or \"shoot\", not \"" + stick + "\"");
}

const VirtualJoystick& TouchStick::joystick() const {
  return stick == "shoot" ? eng::input().shootJoystick() : eng::input().moveJoystick();
}

void drawTouchSticks(World& world, Renderer& renderer) {
  if (!eng::input().touchControlsWanted()) return;
  const SpriteInfo* base = atlas().find("joystick_base");
  const SpriteInfo* knob = atlas().find("joystick_knob");
  for (const TouchStick* shown : world.each<TouchStick>()) {
    if (!shown->isActiveAndEnabled()) continue;
    const VirtualJoystick& stick = shown->joystick();
    float r = stick.radius();
    Vec2 c = stick.centre();
    Rect baseRect{c.x - r, c.y - r, 2 * r, 2 * r};
    Vec2 k = stick.knobPosition();
    // The knob is 0.9 r wide, centred on knobPosition: r = 100 gives a 90 pixel square.
    Rect knobRect{k.x - r * 0.45f, k.y - r * 0.45f, r * 0.9f, r * 0.9f};
    if (base) renderer.drawScreenSprite(base, baseRect, {1, 1, 1, 0.55f}, 0);
    else renderer.drawScreenRect(baseRect, {1, 1, 1, 0.15f});
    if (knob) renderer.drawScreenSprite(knob, knobRect, {1, 1, 1, 0.8f}, 0);
    else renderer.drawScreenRect(knobRect, {1, 1, 1, 0.4f});
  }
}

}  // namespace eng
