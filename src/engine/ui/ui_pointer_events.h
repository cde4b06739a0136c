#pragma once
// Pointer events wired up in data: each event calls "Component.operation" (or
// "Component.operation(argument)") on the target, e.g. an on-screen button
// that holds a named input button from its press to its release.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "engine/ui/ui_pointer.h"

namespace eng {

class UIPointerEvents : public Component, public UIPointerHandler {
  GRUBBLES_COMPONENT_BODY(UIPointerEvents)
  /// The entity whose operations the events call (none = this entity).
  EntityRef target;
  std::string onEnter;
  std::string onExit;
  std::string onDown;
  std::string onUp;
  std::string onClick;

  /// Some pointer went down on it and has not come up yet.
  bool held() const { return held_ > 0; }

  void onPointerEnter(const PointerEvent&) override;
  void onPointerExit(const PointerEvent&) override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void onPointerClick(const PointerEvent&) override;

 private:
  int held_ = 0;
};

}  // namespace eng
