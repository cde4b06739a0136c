/*
 * Ties the router, the navigator and drawing together around one shared element list.
 * handlePointer fills the list, routes the pointers and then moves the focus; draw fills it again,
 * as hooks and game code may have changed the tree in between.
 */
#include "engine/ui/ui_system.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_tree.h"

namespace eng {

namespace {
UISystem* g_current = nullptr;
}

UISystem::UISystem() { g_current = this; }

UISystem::~UISystem() {
  // A newer instance may have taken the place, and must keep it.
  if (g_current == this) g_current = nullptr;
}

UISystem* UISystem::current() { return g_current; }

bool UISystem::handlePointer(World& world, const Input& input) {
  collectUI(world, elements_, canvases_);
  const std::vector<UIElement>& elements = elements_;
  router_.update(world, elements, input);
  // Whoever points and presses is not steering with the keys.
  if (router_.pressedThisFrame()) navigator_.clear();
  navigator_.update(elements, input);
  showFocus_ = input.navigatingByKeys();
  return router_.anyOverUI();
}

void UISystem::draw(World& world, Renderer& renderer) {
  collectUI(world, elements_, canvases_);
  for (const UIElement& el : elements_) drawElement(renderer, el, showFocus_);
  // The text is placed by its vertical middle: a top of 100 with size 20 draws at 110.
  for (const Label& l : labels_)
    renderer.drawScreenText(l.text, {l.topLeft.x, l.topLeft.y + l.size / 2}, l.size, l.color, TextAlign::Left);
  labels_.clear();
}

void UISystem::label(const std::string& text, Vec2 topLeft, float size, Color color) {
  if (g_current) g_current->labels_.push_back({text, topLeft, size, color});
}

}  // namespace eng
