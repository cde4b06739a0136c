#include "engine/ui/ui_draw.h"

#include <algorithm>

#include "engine/render/atlas_service.h"
#include "engine/render/renderer.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_fill.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/ui_widgets.h"

namespace eng {

namespace {

/// The focus frame: its gap from the control and its width, reference pixels.
constexpr float kFocusFrameGap = 5;
constexpr float kFocusFrameWidth = 6;
/// A warm yellow that stands out on the brown panels and the dark backdrop.
constexpr Color kFocusFrameColor{1.0f, 0.84f, 0.29f, 0.95f};

Color times(Color a, Color b, float alpha) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha}; }

// Draws pieces of a sprite (or of a flat colour when there is none). A piece
// of a sprite is the same atlas page with a narrower region.
void drawPieces(Renderer& r, const SpriteInfo* sprite, const std::vector<ImagePiece>& pieces, Color color) {
  SpriteInfo part;
  if (sprite) part.page = sprite->page;
  for (const ImagePiece& p : pieces) {
    if (!sprite) {
      r.drawScreenRect(p.px, color);
      continue;
    }
    const Rect& uv = sprite->uv;
    part.uv = {uv.x + p.part.x * uv.w, uv.y + p.part.y * uv.h, p.part.w * uv.w, p.part.h * uv.h};
    r.drawScreenSprite(&part, p.px, color, 0);
  }
}

void drawImage(Renderer& r, const UIImage& img, const UIElement& el, Color tint) {
  Color c = times(img.color, tint, el.alpha);
  if (c.a <= 0) return;
  const SpriteInfo* s = img.sprite.empty() ? nullptr : atlas().find(img.sprite);
  if (s && img.border > 0 && s->worldSize.x > 0 && s->worldSize.y > 0) {
    Vec2 imagePixels = s->worldSize * SpriteAtlas::kImagePixelsPerUnit;
    Vec2 corner{img.border * el.scale, img.border * el.scale};
    drawPieces(r, s, slicePieces(el.rect, corner, {img.border / imagePixels.x, img.border / imagePixels.y}), c);
    return;
  }
  Rect area = el.rect;
  if (s && img.preserveAspect && s->worldSize.x > 0 && s->worldSize.y > 0) {
    float k = std::min(area.w / s->worldSize.x, area.h / s->worldSize.y);
    area = {area.x + (area.w - s->worldSize.x * k) / 2, area.y + (area.h - s->worldSize.y * k) / 2, s->worldSize.x * k,
            s->worldSize.y * k};
  }
  if (img.fillAmount >= 1) {
    // The common case: the whole image in one quad.
    if (s) r.drawScreenSprite(s, area, c, 0);
    else r.drawScreenRect(area, c);
    return;
  }
  drawPieces(r, s, fillPieces(area, img.fillMethod, img.fillOrigin, img.fillClockwise, img.fillAmount), c);
}

void drawLines(Renderer& r, const std::vector<std::string>& lines, Rect px, Vec2 offset, float height, float step,
               Color color, TextAlign align) {
  float x = align == TextAlign::Left ? px.x : align == TextAlign::Right ? px.x + px.w : px.x + px.w / 2;
  float y = px.y + px.h / 2 - step * (static_cast<float>(lines.size()) - 1) / 2;
  for (const std::string& line : lines) {
    if (!line.empty()) r.drawScreenText(line, {x + offset.x, y + offset.y}, height, color, align);
    y += step;
  }
}

void drawText(Renderer& r, UIText& t, const UIElement& el) {
  if (t.text.empty()) return;
  float height = t.fontSize * el.scale;
  if (height <= 0) return;
  const auto& lines = t.lines(height, el.rect.w);
  float step = height * t.lineSpacing;
  TextAlign a = textAlignNamed(t.align);
  if (t.shadow.a > 0) {
    Vec2 off{t.shadowOffset.x * el.scale, -t.shadowOffset.y * el.scale};
    drawLines(r, lines, el.rect, off, height, step, times(t.shadow, {}, el.alpha), a);
  }
  if (t.outline.a > 0) {
    float w = t.outlineWidth * el.scale;
    for (Vec2 off : {Vec2{-w, -w}, Vec2{w, -w}, Vec2{-w, w}, Vec2{w, w}})
      drawLines(r, lines, el.rect, off, height, step, times(t.outline, {}, el.alpha), a);
  }
  drawLines(r, lines, el.rect, {}, height, step, times(t.color, {}, el.alpha), a);
}

// A frame around the control that holds the focus, so a player on the keys or
// a gamepad sees where it is by shape as well as by the hover tint.
void drawFocusFrame(Renderer& r, const UIElement& el) {
  const float gap = kFocusFrameGap * el.scale;
  const float w = std::max(kFocusFrameWidth * el.scale, 1.0f);
  const Rect o{el.rect.x - gap - w, el.rect.y - gap - w, el.rect.w + 2 * (gap + w), el.rect.h + 2 * (gap + w)};
  const Color c{kFocusFrameColor.r, kFocusFrameColor.g, kFocusFrameColor.b, kFocusFrameColor.a * el.alpha};
  r.drawScreenRect({o.x, o.y, o.w, w}, c);
  r.drawScreenRect({o.x, o.y + o.h - w, o.w, w}, c);
  r.drawScreenRect({o.x, o.y + w, w, o.h - 2 * w}, c);
  r.drawScreenRect({o.x + o.w - w, o.y + w, w, o.h - 2 * w}, c);
}

}  // namespace

void drawElement(Renderer& renderer, const UIElement& el, bool showFocus) {
  Entity& e = *el.entity;
  Color tint;
  auto* control = e.get<UISelectable>();
  const bool live = control && control->isActiveAndEnabled();
  if (live) tint = control->tint(el.interactable);
  if (auto* img = e.get<UIImage>(); img && img->isActiveAndEnabled()) drawImage(renderer, *img, el, tint);
  if (auto* t = e.get<UIText>(); t && t->isActiveAndEnabled()) drawText(renderer, *t, el);
  if (showFocus && live && el.interactable && control->focused()) drawFocusFrame(renderer, el);
}

}  // namespace eng
