/*
 * Flattens the canvases into one list in drawing order. Canvases are sorted first, then each is
 * walked depth first from its screen rect, scale and alpha, and a parent is added before its
 * children.
 */
#include "engine/ui/ui_tree.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/ui_layout.h"

namespace eng {

namespace {

// `state` is taken by value, so what a group or rect changes reaches the entity's children but not
// its siblings. Nested groups of alpha 0.5 and 0.5 give 0.25.
void visit(Entity& e, UIElement state, std::vector<UIElement>& out) {
  if (!e.activeInHierarchy()) return;
  if (auto* g = e.get<CanvasGroup>(); g && g->enabled()) {
    state.alpha *= g->alpha;
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  }
  // An entity without a UIRect adds no element, and its children are placed in the rect it was
  // given.
  if (auto* rect = e.get<UIRect>()) {
    const UIPlacement placed = rect->placeIn(state.rect, state.scale);
    state.rect = placed.rect;
    state.scale = placed.scale;
    state.entity = &e;
    out.push_back(state);
  }
  // A nested canvas is skipped because collectUI walks it as a root; visiting it here would list
  // it twice.
  for (Entity* child : e.children())
    if (!child->get<Canvas>()) visit(*child, state, out);
}

}  // namespace

std::vector<UIElement> collectUI(World& world) {
  std::vector<UIElement> out;
  std::vector<Canvas*> canvases;
  collectUI(world, out, canvases);
  return out;
}

void collectUI(World& world, std::vector<UIElement>& out, std::vector<Canvas*>& canvases) {
  canvases.clear();
  for (Canvas* c : world.each<Canvas>()) {
    // Insertion in sort order, after the equals: canvases of one order keep
    // the order they came in (a stable sort, without its working buffer).
    auto at = std::upper_bound(canvases.begin(), canvases.end(), c,
                               [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    canvases.insert(at, c);
  }
  out.clear();
  for (Canvas* c : canvases) {
    UIElement root;
    root.rect = c->screenRect();
    root.scale = c->scale();
    root.alpha = c->alpha;
    root.canvas = c;
    visit(c->entity(), root, out);
  }
}

}  // namespace eng
