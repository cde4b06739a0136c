#include "engine/ui/ui_pointer_router.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_widgets.h"

namespace eng {

namespace {

bool takesPointer(const Entity& e) {
  for (auto* h : e.getAll<UIPointerHandler>())
    if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) return true;
  auto* img = e.get<UIImage>();
  return img && img->isActiveAndEnabled() && img->raycastTarget;
}

Entity* topmostAt(const std::vector<UIElement>& elements, Vec2 p) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (it->blocksRaycasts && it->rect.contains(p) && it->entity->activeInHierarchy() && takesPointer(*it->entity))
      return it->entity;
  return nullptr;
}

std::vector<EntityRef> chainFrom(Entity* hit) {
  std::vector<EntityRef> chain;
  for (Entity* e = hit; e; e = e->parent()) {
    chain.emplace_back(e);
    if (e->get<Canvas>()) break;
  }
  return chain;
}

bool contains(const std::vector<EntityRef>& chain, const EntityRef& e) {
  return std::find(chain.begin(), chain.end(), e) != chain.end();
}

// Enter, down, drag and click reach live handlers of an entity no group locks;
// exit and up reach every handler of an entity that still exists, so they always pair up.
template <class F>
void send(const EntityRef& ref, bool pairing, F&& hook) {
  Entity* e = ref.get();
  if (!e) return;
  if (!pairing && (!e->activeInHierarchy() || !groupsAllowInteraction(*e))) return;
  for (UIPointerHandler* h : e->getAll<UIPointerHandler>())
    if (pairing || dynamic_cast<Component*>(h)->isActiveAndEnabled()) hook(*h);
}

Entity* firstHandler(const std::vector<EntityRef>& chain) {
  for (const EntityRef& ref : chain)
    if (Entity* e = ref.get(); e && !e->getAll<UIPointerHandler>().empty()) return e;
  return nullptr;
}

}  // namespace

bool uiControlAt(World& world, Vec2 p) {
  Entity* hit = topmostAt(collectUI(world), p);
  for (Entity* e = hit; e; e = e->parent()) {
    if (!e->getAll<UIPointerHandler>().empty()) return true;
    if (e->get<Canvas>()) break;
  }
  return false;
}

void UIPointerRouter::update(World& world, const std::vector<UIElement>& elements, const Input& input) {
  pressedThisFrame_ = false;
  std::vector<Sample> samples;
  if (!input.isPhone()) samples.push_back({kMousePointer, input.mousePosition(), input.mouseButton(1), false});
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.touch(i);
    bool ended = t.phase == TouchPhase::Ended;
    samples.push_back({t.id, t.position, !ended, ended});
  }
  // Pointers that are gone (a touch lifted last frame) leave without a click.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    bool present = std::any_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.id == it->first; });
    if (present) {
      ++it;
      continue;
    }
    leave(it->second, it->first);
    it = pointers_.erase(it);
  }
  for (const Sample& s : samples) route(elements, s);

  for (UISelectable* c : world.each<UISelectable>()) {
    EntityRef self(&c->entity());
    c->hovered_ = c->pressed_ = false;
    for (auto& [id, p] : pointers_) {
      bool over = contains(p.hovered, self);
      c->hovered_ = c->hovered_ || over;
      c->pressed_ = c->pressed_ || (over && p.pressed == self && c->interactable);
    }
  }
}

void UIPointerRouter::route(const std::vector<UIElement>& elements, const Sample& s) {
  bool fresh = !pointers_.contains(s.id);
  Pointer& p = pointers_[s.id];
  PointerEvent ev{s.id, s.position, p.pressPosition};
  Entity* hit = topmostAt(elements, s.position);
  p.overUI = hit != nullptr;
  std::vector<EntityRef> chain = chainFrom(hit);
  for (const EntityRef& e : p.hovered)
    if (!contains(chain, e)) send(e, true, [&](UIPointerHandler& h) { h.onPointerExit(ev); });
  for (const EntityRef& e : chain)
    if (!contains(p.hovered, e)) send(e, false, [&](UIPointerHandler& h) { h.onPointerEnter(ev); });
  p.hovered = std::move(chain);

  // A touch that began and lifted within one frame still presses before it releases.
  bool goesDown = (s.down || (s.lifted && fresh)) && !p.down;
  if (goesDown) {
    pressedThisFrame_ = true;
    p.pressPosition = ev.pressPosition = s.position;
    p.pressed = EntityRef(firstHandler(p.hovered));
    send(p.pressed, false, [&](UIPointerHandler& h) { h.onPointerDown(ev); });
  } else if (s.down && p.down && s.position != p.position) {
    send(p.pressed, false, [&](UIPointerHandler& h) { h.onPointerDrag(ev); });
  }
  p.position = s.position;
  p.down = s.down;
  if (!s.down && p.pressed) {
    EntityRef pressed = p.pressed;
    p.pressed.reset();
    send(pressed, true, [&](UIPointerHandler& h) { h.onPointerUp(ev); });
    if (contains(p.hovered, pressed)) send(pressed, false, [&](UIPointerHandler& h) { h.onPointerClick(ev); });
  }
  // A lifted finger hovers nothing any more.
  if (s.lifted) {
    leave(p, s.id);
    p.overUI = false;
  }
}

void UIPointerRouter::leave(Pointer& p, std::int64_t id) {
  PointerEvent ev{id, p.position, p.pressPosition};
  if (p.pressed) send(p.pressed, true, [&](UIPointerHandler& h) { h.onPointerUp(ev); });
  p.pressed.reset();
  for (const EntityRef& e : p.hovered) send(e, true, [&](UIPointerHandler& h) { h.onPointerExit(ev); });
  p.hovered.clear();
  p.down = false;
}

bool UIPointerRouter::overUI(std::int64_t pointer) const {
  auto it = pointers_.find(pointer);
  return it != pointers_.end() && it->second.overUI;
}

bool UIPointerRouter::anyOverUI() const {
  return std::any_of(pointers_.begin(), pointers_.end(), [](const auto& p) { return p.second.overUI; });
}

}  // namespace eng
