#pragma once
// Pointer hooks for UI components. A component on a UI entity that also
// derives from UIPointerHandler hears the mouse and every touch that reach its
// entity: the topmost element under the pointer, or that element's nearest
// parent with a handler. Every enter is followed by one exit and every down by
// one up while the entity exists; a click is an up over the entity that took the down.
#include <cstdint>
#include <limits>

#include "engine/core/math.h"

namespace eng {

/// The pointer id of the mouse; touches use their own ids.
inline constexpr std::int64_t kMousePointer = std::numeric_limits<std::int64_t>::min();

struct PointerEvent {
  std::int64_t pointer = kMousePointer;  ///< kMousePointer or the touch id.
  Vec2 position;                         ///< Window pixels, y down.
  Vec2 pressPosition;                    ///< Where the pointer went down, window pixels.
};

class UIPointerHandler {
 public:
  virtual ~UIPointerHandler() = default;
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  virtual void onPointerClick(const PointerEvent&) {}
  /// The pointer moved while held after going down on this entity.
  virtual void onPointerDrag(const PointerEvent&) {}
};

}  // namespace eng
