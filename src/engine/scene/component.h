#pragma once
// Base of every component. The hooks are the game's lifecycle:
//   onCreate      when the component is created (its entity active) — before any start;
//   onStart       once, before its first frame tick;
//   onFrame       every frame;  onFixedStep every fixed step (0.02 s of scaled time);
//   onLateFrame   every frame after all other frame work;
//   onActivate / onDeactivate when it or its entity turns on or off;
//   onTriggerEnter/Stay/Leave with the other collider; onContactBegin/Stay;
//   onDestroy     when the entity goes at the end of the frame;
//   onAppPause / onAppQuit  the application's background and quit notifications.
#include <string>
#include <vector>

#include "engine/core/contact_points.h"
#include "engine/core/math.h"

namespace eng {

class Entity;
class World;
class Collider;
class ComponentClass;

struct Contact {
  /// The other collider; null when it is a bare one with no component (a tile
  /// layer's wall boxes), which `otherEntity` still names.
  Collider* other = nullptr;
  /// The entity of the other collider.
  Entity* otherEntity = nullptr;
  ContactPoints points;  ///< World points of the contact.
  Vec2 normal;
};

class Component {
 public:
  virtual ~Component() = default;
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Entity& entity() const { return *entity_; }
  World& world() const;
  /// Enabled flag of the component itself (its entity may still be inactive).
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  /// Enabled and on an active entity.
  bool isActiveAndEnabled() const;
  virtual const ComponentClass& componentClass() const = 0;
  const std::string& className() const;

  virtual void onCreate() {}
  virtual void onStart() {}
  virtual void onFrame() {}
  virtual void onFixedStep() {}
  virtual void onLateFrame() {}
  virtual void onActivate() {}
  virtual void onDeactivate() {}
  virtual void onTriggerEnter(Collider& other) {}
  virtual void onTriggerStay(Collider& other) {}
  virtual void onTriggerLeave(Collider& other) {}
  virtual void onContactBegin(const Contact& contact) {}
  virtual void onContactStay(const Contact& contact) {}
  virtual void onDestroy() {}
  /// The app went to the background (true) or came back (false).
  virtual void onAppPause(bool paused) {}
  /// The app is quitting; the last chance to save, so it must finish here.
  virtual void onAppQuit() {}

 private:
  friend class Entity;
  friend class World;
  Entity* entity_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  ///< onActivate has run and onDeactivate not since.
  bool destroyed_ = false;
};

}  // namespace eng
