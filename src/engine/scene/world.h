#pragma once
// The scene graph and the lifecycle driver: creates and destroys entities,
// runs the component hooks in a fixed order, finds things by name, tag or
// class, and swaps scenes at the end of a frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/scheduler.h"
#include "engine/scene/entity.h"

namespace eng {

class World {
  struct ClassBucket;

 public:
  /// The live components of one class (or of any subclass), in the order they
  /// were attached. Components attached while it runs join the next pass;
  /// ones destroyed or switched off are skipped from then on.
  template <class T>
  class ClassRange;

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
  /// Runs `fn` once every component of the batch being built has been created
  /// and before any of them is activated or started; outside a batch, at once.
  /// A map's restore waits for this, so no creation routine can overwrite a
  /// restored value, whatever the order of the map's objects.
  void whenCreated(std::function<void()> fn);

  // Look-ups. Like the game expects, they see active entities only.
  Entity* find(const std::string& name) const;
  Entity* findWithTag(const std::string& tag) const;
  std::vector<Entity*> findAllWithTag(const std::string& tag) const;
  /// First active entity carrying a component of the named class.
  Entity* findWithComponent(const std::string& className) const;
  /// Every live component of class T (or deriving from it), from the class
  /// index: no scan of the world. T may be any base, a mixin interface too.
  template <class T>
  ClassRange<T> each() const;
  /// The first live component of class T, or null.
  template <class T>
  T* first() const;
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
  /// Calls fn on each live component of the list (and only started ones unless told otherwise).
  template <class F>
  void forLive(const std::vector<Component*>& list, F&& fn, bool startedOnly = true);
  static bool isLive(const Component* c) { return c->live_ && !c->destroyed_; }
  template <class T>
  static void* castTo(Component* c) {
    return dynamic_cast<T*>(c);
  }
  /// The index of one class, made on first use from the components attached so far.
  ClassBucket& bucket(std::type_index type, void* (*cast)(Component*)) const;
  void dropDestroyedFromBuckets();

  // Every attached, not yet freed component of a class, with its pointer as
  // that class (a mixin's pointer differs from the component's).
  struct ClassBucket {
    void* (*cast)(Component*) = nullptr;
    std::vector<std::pair<Component*, void*>> members;
  };

  std::vector<std::unique_ptr<Entity>> entities_;
  std::unordered_map<std::uint64_t, Entity*> byId_;
  std::vector<Component*> components_;
  // The components whose class overrides each tick, in attach order.
  std::vector<Component*> fixedSteppers_;
  std::vector<Component*> framers_;
  std::vector<Component*> lateFramers_;
  /// Gone live but not started yet.
  std::vector<Component*> toStart_;
  std::vector<Component*> batchPending_;
  /// Per batch being built or closed, innermost last: work for once its components are created.
  std::vector<std::vector<std::function<void()>>> whenCreated_;
  std::vector<Entity*> toDestroy_;
  mutable std::unordered_map<std::type_index, std::unique_ptr<ClassBucket>> buckets_;
  int batchDepth_ = 0;
  std::uint64_t nextId_ = 1;
  Scheduler* scheduler_ = nullptr;
  SceneBuilder sceneBuilder_;
  std::string pendingScene_;
  std::string sceneName_;
  std::optional<Rect> sceneBounds_;
};

template <class T>
class World::ClassRange {
 public:
  class iterator {
   public:
    T* operator*() const { return static_cast<T*>(bucket_->members[i_].second); }
    iterator& operator++() {
      ++i_;
      skip();
      return *this;
    }
    bool operator!=(const iterator& o) const { return i_ != o.i_; }

   private:
    friend class ClassRange;
    iterator(const ClassBucket* b, std::size_t i, std::size_t end) : bucket_(b), i_(i), end_(end) { skip(); }
    void skip() {
      while (i_ < end_ && !World::isLive(bucket_->members[i_].first)) ++i_;
    }
    const ClassBucket* bucket_;
    std::size_t i_, end_;
  };

  explicit ClassRange(const ClassBucket& b) : bucket_(&b), end_(b.members.size()) {}
  iterator begin() const { return iterator(bucket_, 0, end_); }
  iterator end() const { return iterator(bucket_, end_, end_); }
  bool empty() const { return !(begin() != end()); }
  std::vector<T*> toVector() const {
    std::vector<T*> out;
    for (T* t : *this) out.push_back(t);
    return out;
  }

 private:
  const ClassBucket* bucket_;
  std::size_t end_;  ///< Members attached later wait for the next pass.
};

template <class T>
World::ClassRange<T> World::each() const {
  return ClassRange<T>(bucket(std::type_index(typeid(T)), &World::castTo<T>));
}

template <class T>
T* World::first() const {
  for (T* t : each<T>()) return t;
  return nullptr;
}

}  // namespace eng
