#pragma once
// The scene graph and the lifecycle driver: creates and destroys entities,
// runs the component hooks in a fixed order, finds things by name, tag or
// class, and swaps scenes at the end of a frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/scheduler.h"
#include "engine/scene/entity.h"

namespace eng {

class World {
 public:
  using SceneBuilder = std::function<void(World&, const std::string& sceneName)>;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world entity references resolve against (the last one made).
  static World* current();

  Entity* create(const std::string& name, Entity* parent = nullptr);
  /// Marks an entity (and its children) for destruction at the end of the frame.
  void destroy(Entity* entity);
  /// Destroys after `seconds` of game clock.
  void destroy(Entity* entity, float seconds);
  Entity* resolve(EntityId id) const;

  /// While a batch is open, onCreate/onActivate wait until it closes, so a map
  /// or template is fully built and linked before any component sees it.
  void beginBatch();
  void endBatch();

  // Look-ups. Like the game expects, they see active entities only.
  Entity* find(const std::string& name) const;
  Entity* findWithTag(const std::string& tag) const;
  std::vector<Entity*> findAllWithTag(const std::string& tag) const;
  /// First active entity carrying a component of the named class.
  Entity* findWithComponent(const std::string& className) const;
  template <class T> T* findComponent() const;
  template <class T> std::vector<T*> findComponents() const;
  /// Every entity, active or not, in creation order.
  std::vector<Entity*> allEntities() const;
  std::size_t countWithTag(const std::string& tag) const;

  // Scenes.
  void setSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
  /// Loads a scene by name at the end of the current frame.
  void loadScene(const std::string& name);
  /// Performs a requested scene load now (between frames).
  void flushSceneLoad();
  const std::string& sceneName() const { return sceneName_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }
  /// Keeps an entity (a root) alive across scene loads.
  void keepAcrossLoads(Entity* entity);
  /// The world area the loaded scene covers (a map's full extent, world units;
  /// x, y = bottom-left corner), or none for a scene built by hand. Cameras
  /// never show past it. A scene load clears it before the builder runs.
  const std::optional<Rect>& sceneBounds() const { return sceneBounds_; }
  void setSceneBounds(std::optional<Rect> bounds) { sceneBounds_ = bounds; }

  // Frame phases, driven by the application loop in this order.
  void runStarts();
  void runFixedStep();
  void runFrame();
  void runLateFrame();
  /// Frees what was destroyed this frame, then performs a pending scene load.
  void endFrame();

  /// Tells every live component that the app paused, resumed or is quitting.
  void broadcastAppPause(bool paused);
  void broadcastAppQuit();

  /// Called by the engine when the owning application shuts down.
  void clear();

  /// Delayed destruction and owned sequences run on this scheduler.
  void setScheduler(Scheduler* scheduler) { scheduler_ = scheduler; }
  Scheduler* scheduler() const { return scheduler_; }

 private:
  friend class Entity;
  friend class Component;
  void registerComponent(Component* c);
  void refreshComponent(Component* c);
  void createIfDue(Component* c);
  void destroyNow(Entity* entity);
  void collectSubtree(Entity* e, std::vector<Entity*>& out);
  /// Calls fn on each live component (and only started ones unless told otherwise).
  template <class F> void forLive(F&& fn, bool startedOnly = true);

  std::vector<std::unique_ptr<Entity>> entities_;
  std::unordered_map<std::uint64_t, Entity*> byId_;
  std::vector<Component*> components_;
  std::vector<Component*> batchPending_;
  std::vector<Entity*> toDestroy_;
  int batchDepth_ = 0;
  std::uint64_t nextId_ = 1;
  Scheduler* scheduler_ = nullptr;
  SceneBuilder sceneBuilder_;
  std::string pendingScene_;
  std::string sceneName_;
  std::optional<Rect> sceneBounds_;
};

template <class T>
T* World::findComponent() const {
  for (Component* c : components_)
    if (c->live_ && !c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> World::findComponents() const {
  std::vector<T*> out;
  for (Component* c : components_)
    if (c->live_ && !c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

}  // namespace eng
