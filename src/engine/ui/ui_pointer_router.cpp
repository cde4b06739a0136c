/*
 * Samples the mouse and the touches once a frame and turns them into hook calls. For each pointer
 * the chain of entities now under it is compared with last frame's to send exits and enters, then
 * its press and release edges become down, up, click or drag. The state of a pointer lives in
 * pointers_ from frame to frame and names entities by EntityRef, which is resolved again before
 * each send because a hook may have destroyed one. Hover and press flags of the controls are
 * derived from that state once every pointer is routed.
 */
#include "engine/ui/ui_pointer_router.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_selectable.h"
#include "engine/ui/ui_widgets.h"

namespace eng {

namespace {

// An enabled handler takes the pointer even when the image beside it has raycastTarget off; an
// entity with only a text lets it through.
bool takesPointer(const Entity& e) {
  for (auto* h : e.getAll<UIPointerHandler>())
    if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) return true;
  auto* img = e.get<UIImage>();
  return img && img->isActiveAndEnabled() && img->raycastTarget;
}

// Elements are in drawing order, so the search runs from the back and the first match is the one
// drawn on top.
Entity* topmostAt(const std::vector<UIElement>& elements, Vec2 p) {
  for (auto it = elements.rbegin(); it != elements.rend(); ++it)
    if (it->blocksRaycasts && it->rect.contains(p) && it->entity->activeInHierarchy() && takesPointer(*it->entity))
      return it->entity;
  return nullptr;
}

// The canvas's own entity is the last link, so hover never passes from a nested canvas to the tree
// around it. A null hit gives an empty chain.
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
  // A locked or inactive entity is skipped as a whole here; the loop below then skips single
  // disabled handlers.
  if (!pairing && (!e->activeInHierarchy() || !groupsAllowInteraction(*e))) return;
  for (UIPointerHandler* h : e->getAll<UIPointerHandler>())
    if (pairing || dynamic_cast<Component*>(h)->isActiveAndEnabled()) hook(*h);
}

// Disabled handlers count too: their entity takes the press instead of a parent further up.
Entity* firstHandler(const std::vector<EntityRef>& chain) {
  for (const EntityRef& ref : chain)
    if (Entity* e = ref.get(); e && !e->getAll<UIPointerHandler>().empty()) return e;
  return nullptr;
}

}  // namespace

// Stricter than overUI: a plain image with no handler on it or above it blocks the pointer but is
// no control, so it gives false.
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
  std::vector<Sample>& samples = samples_;
  samples.clear();
  if (!input.isPhone())
    samples.push_back({kMousePointer, input.mousePosition(), input.mouseButton(1), input.mouseButtonDown(1),
                       input.mouseButtonUp(1), false});
  for (int i = 0; i < input.touchCount(); ++i) {
    const Touch& t = input.touch(i);
    // A touch in its Ended phase is sampled one last time, as released and lifted, so that its up
    // and click are sent at the place where it ended.
    bool ended = t.phase == TouchPhase::Ended;
    samples.push_back({t.id, t.position, !ended, t.beganThisFrame, ended, ended});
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
    // Cleared first and then gathered over all pointers, so one finger leaving a control does not
    // undo the hover of another still on it.
    c->hovered_ = c->pressed_ = false;
    for (auto& [id, p] : pointers_) {
      bool over = contains(p.hovered, self);
      c->hovered_ = c->hovered_ || over;
      // Sliding off a held control drops its pressed look, and sliding back restores it, since
      // p.pressed lasts until the release.
      c->pressed_ = c->pressed_ || (over && p.pressed == self && c->interactable);
    }
  }
}

void UIPointerRouter::route(const std::vector<UIElement>& elements, const Sample& s) {
  // The first sight of an id creates its state here, with nothing hovered and not down.
  Pointer& p = pointers_[s.id];
  PointerEvent ev{s.id, s.position, p.pressPosition};
  Entity* hit = topmostAt(elements, s.position);
  p.overUI = hit != nullptr;
  std::vector<EntityRef> chain = chainFrom(hit);
  for (const EntityRef& e : p.hovered)
    if (!contains(chain, e)) send(e, true, [&](UIPointerHandler& h) { h.onPointerExit(ev); });
  for (const EntityRef& e : chain)
    if (!contains(p.hovered, e)) send(e, false, [&](UIPointerHandler& h) { h.onPointerEnter(ev); });
  // Stored only after both loops have compared against the old chain, and before the edges below,
  // because press and release look up their entity in p.hovered.
  p.hovered = std::move(chain);

  // Replay the frame's edges in order from the state last frame ended in, so
  // a press and release that both fell between two frames still click, and a
  // release and press again still end one click before the next press.
  bool releasePending = s.released;
  bool wasHeld = p.down, pressedNow = false;
  // A tap between two frames comes with p.down false, pressed and released true and s.down false:
  // this step is skipped, the next one presses and the third releases. A release and new press of
  // a held pointer releases here, presses next and stays down.
  if (p.down && releasePending) {
    release(p, ev);
    releasePending = false;
  }
  if (!p.down && s.pressed) {
    press(p, ev);
    pressedNow = true;
  }
  // Also lets go when the sample is no longer down although no release edge was reported; the step
  // after it does the same for a missing press edge.
  if (p.down && (releasePending || !s.down)) release(p, ev);
  if (!p.down && s.down) {
    press(p, ev);
    pressedNow = true;
  }
  // p.position still holds last frame's place here, so a drag needs a pointer held since then that
  // has really moved.
  if (wasHeld && p.down && !pressedNow && s.position != p.position) {
    ev.pressPosition = p.pressPosition;
    send(p.pressed, false, [&](UIPointerHandler& h) { h.onPointerDrag(ev); });
  }
  p.position = s.position;
  // A lifted finger hovers nothing any more.
  if (s.lifted) {
    leave(p, s.id);
    p.overUI = false;
  }
}

void UIPointerRouter::press(Pointer& p, const PointerEvent& ev) {
  pressedThisFrame_ = true;
  p.down = true;
  p.pressPosition = ev.position;
  // Without a handler in the chain this is null: the pointer still counts as down, but its release
  // sends nothing.
  p.pressed = EntityRef(firstHandler(p.hovered));
  PointerEvent down = ev;
  down.pressPosition = ev.position;
  send(p.pressed, false, [&](UIPointerHandler& h) { h.onPointerDown(down); });
}

void UIPointerRouter::release(Pointer& p, const PointerEvent& ev) {
  p.down = false;
  EntityRef pressed = p.pressed;
  p.pressed.reset();
  if (!pressed) return;
  PointerEvent up = ev;
  up.pressPosition = p.pressPosition;
  send(pressed, true, [&](UIPointerHandler& h) { h.onPointerUp(up); });
  // The up goes out wherever the pointer is, the click only while the pressed entity is still in
  // the hovered chain, and after the up.
  if (contains(p.hovered, pressed)) send(pressed, false, [&](UIPointerHandler& h) { h.onPointerClick(up); });
}

// Ends whatever is still open, the up before the exits, at the last known position. After a normal
// lift, release has already emptied p.pressed, so only exits are sent.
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
