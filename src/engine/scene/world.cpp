#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/component_class.h"

namespace eng {

namespace {
World* g_current = nullptr;
}

World::World() { g_current = this; }

World::~World() {
  clear();
  if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

Entity* World::create(const std::string& name, Entity* parent) {
  EntityId id{nextId_++};
  entities_.push_back(std::make_unique<Entity>(*this, id, name));
  Entity* e = entities_.back().get();
  byId_[id.value] = e;
  if (parent) {
    e->parent_ = parent;
    parent->children_.push_back(e);
  }
  e->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  return e;
}

Entity* World::resolve(EntityId id) const {
  auto it = byId_.find(id.value);
  return it == byId_.end() ? nullptr : it->second;
}

void World::registerComponent(Component* c) {
  components_.push_back(c);
  unsigned hooks = c->componentClass().hooks;
  if (hooks & ComponentClass::kFixedStep) fixedSteppers_.push_back(c);
  if (hooks & ComponentClass::kFrame) framers_.push_back(c);
  if (hooks & ComponentClass::kLateFrame) lateFramers_.push_back(c);
  for (auto& [type, b] : buckets_)
    if (void* as = b->cast(c)) b->members.emplace_back(c, as);
  if (batchDepth_ > 0) batchPending_.push_back(c);
  else refreshComponent(c);
}

// Brings a component's live state in line with its enabled flag and its
// entity's activity: the first time it goes live it is created, then activated.
void World::refreshComponent(Component* c) {
  if (c->destroyed_) return;
  if (batchDepth_ > 0) {
    if (std::find(batchPending_.begin(), batchPending_.end(), c) == batchPending_.end()) batchPending_.push_back(c);
    return;
  }
  createIfDue(c);
  // onCreate may have switched things off or destroyed them.
  const bool shouldLive = c->enabled_ && c->entity_->activeInHierarchy_ && !c->entity_->destroyed_ && !c->destroyed_;
  if (shouldLive && !c->live_) {
    c->live_ = true;
    if (!c->started_) toStart_.push_back(c);
    c->onActivate();
  } else if (!shouldLive && c->live_) {
    c->live_ = false;
    c->onDeactivate();
  }
}

// Created once, the first time its entity is active (enabled or not).
void World::createIfDue(Component* c) {
  if (c->destroyed_ || c->created_ || !c->entity_->activeInHierarchy_ || c->entity_->destroyed_) return;
  c->created_ = true;
  c->onCreate();
}

void World::beginBatch() {
  // Each outermost batch keeps its own list of work waiting for its creation,
  // also one opened by an onCreate while an outer batch closes.
  if (batchDepth_++ == 0) whenCreated_.emplace_back();
}

void World::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  auto pending = std::move(batchPending_);
  batchPending_.clear();
  // Every onCreate first, then what waits for the whole batch, then
  // activation, so links made at creation hold.
  for (Component* c : pending) createIfDue(c);
  auto created = std::move(whenCreated_.back());
  whenCreated_.pop_back();
  for (auto& fn : created) fn();
  for (Component* c : pending) refreshComponent(c);
}

void World::whenCreated(std::function<void()> fn) {
  if (whenCreated_.empty()) fn();
  else whenCreated_.back().push_back(std::move(fn));
}

void World::destroy(Entity* entity) {
  if (!entity || entity->destroyed_) return;
  std::vector<Entity*> subtree;
  collectSubtree(entity, subtree);
  for (Entity* e : subtree) {
    e->destroyed_ = true;
    for (auto& c : e->components_) {
      if (c->live_) {
        c->live_ = false;
        c->onDeactivate();
      }
    }
    e->activeInHierarchy_ = false;
    toDestroy_.push_back(e);
  }
}

void World::destroy(Entity* entity, float seconds) {
  if (!entity) return;
  if (seconds <= 0 || !scheduler_) {
    destroy(entity);
    return;
  }
  EntityId id = entity->id();
  scheduler_->after(
      seconds, Clock::Game, [this, id] { destroy(resolve(id)); }, id.value);
}

void World::collectSubtree(Entity* e, std::vector<Entity*>& out) {
  out.push_back(e);
  for (Entity* c : e->children_) collectSubtree(c, out);
}

Entity* World::find(const std::string& name) const {
  for (auto& e : entities_)
    if (e->activeInHierarchy_ && e->name_ == name) return e.get();
  return nullptr;
}

Entity* World::findWithTag(const std::string& tag) const {
  for (auto& e : entities_)
    if (e->activeInHierarchy_ && e->tag_ == tag) return e.get();
  return nullptr;
}

std::vector<Entity*> World::findAllWithTag(const std::string& tag) const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (e->activeInHierarchy_ && e->tag_ == tag) out.push_back(e.get());
  return out;
}

std::size_t World::countWithTag(const std::string& tag) const { return findAllWithTag(tag).size(); }

World::ClassBucket& World::bucket(std::type_index type, void* (*cast)(Component*)) const {
  auto& slot = buckets_[type];
  if (!slot) {
    slot = std::make_unique<ClassBucket>();
    slot->cast = cast;
    for (Component* c : components_)
      if (!c->destroyed_)
        if (void* as = cast(c)) slot->members.emplace_back(c, as);
  }
  return *slot;
}

void World::dropDestroyedFromBuckets() {
  for (auto& [type, b] : buckets_)
    std::erase_if(b->members, [](const std::pair<Component*, void*>& m) { return m.first->destroyed_; });
}

Entity* World::findWithComponent(const std::string& className) const {
  for (auto& e : entities_)
    if (e->activeInHierarchy_ && e->getByClass(className)) return e.get();
  return nullptr;
}

std::vector<Entity*> World::allEntities() const {
  std::vector<Entity*> out;
  for (auto& e : entities_)
    if (!e->destroyed_) out.push_back(e.get());
  return out;
}

void World::loadScene(const std::string& name) { pendingScene_ = name; }

void World::keepAcrossLoads(Entity* entity) {
  if (entity) entity->root()->persistent_ = true;
}

void World::flushSceneLoad() {
  if (pendingScene_.empty()) return;
  std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  // By index: deactivation hooks run inside destroy() and may spawn entities.
  for (std::size_t i = 0; i < entities_.size(); ++i)
    if (Entity* e = entities_[i].get(); !e->parent_ && !e->persistent_) destroy(e);
  endFrame();
  sceneName_ = name;
  sceneBounds_.reset();
  if (sceneBuilder_) sceneBuilder_(*this, name);
}

template <class F>
void World::forLive(const std::vector<Component*>& list, F&& fn, bool startedOnly) {
  // New components join the next pass; the index loop tolerates growth.
  std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->live_ && !c->destroyed_ && (c->started_ || !startedOnly)) fn(c);
  }
}

void World::runStarts() {
  if (toStart_.empty()) return;
  // In the order they went live. A start may create components that also
  // start before their first tick; one switched off again waits until it is back.
  for (std::size_t i = 0; i < toStart_.size(); ++i) {
    Component* c = toStart_[i];
    if (c->live_ && !c->destroyed_ && !c->started_) {
      c->started_ = true;
      c->onStart();
    }
  }
  toStart_.clear();
}

void World::runFixedStep() {
  runStarts();
  forLive(fixedSteppers_, [](Component* c) { c->onFixedStep(); });
}

void World::runFrame() {
  runStarts();
  forLive(framers_, [](Component* c) { c->onFrame(); });
}

void World::runLateFrame() {
  forLive(lateFramers_, [](Component* c) { c->onLateFrame(); });
}

// App notifications reach every live component, started or not yet.
void World::broadcastAppPause(bool paused) {
  forLive(
      components_, [paused](Component* c) { c->onAppPause(paused); }, false);
}

void World::broadcastAppQuit() {
  forLive(
      components_, [](Component* c) { c->onAppQuit(); }, false);
}

void World::destroyNow(Entity* e) {
  for (auto& c : e->components_) {
    if (!c->destroyed_) {
      c->destroyed_ = true;
      if (c->created_) c->onDestroy();
    }
  }
}

void World::endFrame() {
  while (!toDestroy_.empty()) {
    auto batch = std::move(toDestroy_);
    toDestroy_.clear();
    for (Entity* e : batch) destroyNow(e);
    for (Entity* e : batch)
      if (e->parent_ && !e->parent_->destroyed_) std::erase(e->parent_->children_, e);
    auto gone = [](Component* c) { return c->destroyed_; };
    for (auto* list : {&components_, &fixedSteppers_, &framers_, &lateFramers_, &toStart_}) std::erase_if(*list, gone);
    dropDestroyedFromBuckets();
    for (Entity* e : batch) {
      if (scheduler_) scheduler_->cancelOwner(e->id_.value);
      byId_.erase(e->id_.value);
      e->freed_ = true;
    }
    // Only this batch is freed: entities destroyed by its onDestroy calls get
    // their own onDestroy in the next pass first.
    std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return e->freed_; });
  }
  if (!pendingScene_.empty() && batchDepth_ == 0) flushSceneLoad();
}

void World::clear() {
  for (std::size_t i = 0; i < entities_.size(); ++i)
    if (Entity* e = entities_[i].get(); !e->parent_) {
      e->persistent_ = false;
      destroy(e);
    }
  pendingScene_.clear();
  sceneBounds_.reset();
  endFrame();
}

}  // namespace eng
