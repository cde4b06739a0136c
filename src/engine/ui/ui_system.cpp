#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"

namespace eng {

namespace {

TextAlign alignOf(const std::string& a) {
  return a == "left" ? TextAlign::Left : a == "right" ? TextAlign::Right : TextAlign::Center;
}

Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

void drawTree(Entity& e, Renderer& r, float alpha, float scale) {
  if (!e.activeInHierarchy()) return;
  if (auto* rect = e.get<UIRect>()) {
    Rect px = rect->screenRect();
    Color tint{1, 1, 1, 1};
    if (auto* b = e.get<UIButton>(); b && b->isActiveAndEnabled())
      tint = !b->interactable ? b->disabledColor : b->pressed() ? b->pressedColor : b->hovered() ? b->hoverColor : b->normalColor;
    if (auto* img = e.get<UIImage>(); img && img->isActiveAndEnabled()) {
      Color c{img->color.r * tint.r, img->color.g * tint.g, img->color.b * tint.b, img->color.a * tint.a * alpha};
      float fill = std::clamp(img->fillAmount, 0.0f, 1.0f);
      const SpriteInfo* s = img->sprite.empty() ? nullptr : engine().atlas.find(img->sprite);
      Rect area = px;
      if (s && img->preserveAspect && s->worldSize.x > 0 && s->worldSize.y > 0) {
        float k = std::min(px.w / s->worldSize.x, px.h / s->worldSize.y);
        area = {px.x + (px.w - s->worldSize.x * k) / 2, px.y + (px.h - s->worldSize.y * k) / 2, s->worldSize.x * k,
                s->worldSize.y * k};
      }
      area.w *= fill;
      if (area.w > 0) {
        if (s) r.drawScreenSprite(s, area, c, 0);
        else r.drawScreenRect(area, c);
      }
    }
    if (auto* t = e.get<UIText>(); t && t->isActiveAndEnabled() && !t->text.empty()) {
      TextAlign a = alignOf(t->align);
      float x = a == TextAlign::Left ? px.x : a == TextAlign::Right ? px.x + px.w : px.x + px.w / 2;
      r.drawScreenText(t->text, {x, px.y + px.h / 2}, t->fontSize * scale, withAlpha(t->color, alpha), a);
    }
  }
  for (Entity* child : e.children()) drawTree(*child, r, alpha, scale);
}

}  // namespace

bool UISystem::handlePointer(World& world, const Input& input) {
  Vec2 pointer = input.mousePosition();
  bool down = input.mouseButton(1);
  if (input.touchCount() > 0) {
    pointer = input.touch(0).position;
    down = input.touch(0).phase != TouchPhase::Ended;
  }
  bool released = pointerWasDown_ && !down;
  bool overButton = false;
  // The topmost canvas wins; within a canvas, later siblings draw on top.
  auto buttons = world.findComponents<UIButton>();
  UIButton* top = nullptr;
  int topOrder = -1000000;
  for (UIButton* b : buttons) {
    b->hovered_ = false;
    auto* rect = b->entity().get<UIRect>();
    if (!rect || !b->interactable) continue;
    if (!rect->screenRect().contains(pointer)) continue;
    Canvas* c = rect->canvas();
    int order = c ? c->sortOrder : 0;
    if (order >= topOrder) {
      top = b;
      topOrder = order;
    }
  }
  for (UIButton* b : buttons) {
    if (b != top) {
      b->pressed_ = false;
      continue;
    }
    overButton = true;
    b->hovered_ = true;
    if (down && !pointerWasDown_) b->pressed_ = true;
    if (released && b->pressed_) {
      b->pressed_ = false;
      b->click();
    }
    if (!down) b->pressed_ = false;
  }
  pointerWasDown_ = down;
  return overButton;
}

void UISystem::draw(World& world, Renderer& renderer) {
  auto canvases = world.findComponents<Canvas>();
  std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* c : canvases) drawTree(c->entity(), renderer, c->alpha, c->scale());
}

}  // namespace eng
