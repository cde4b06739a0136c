#pragma once
// Draws one UI element: its image (tinted by its control's state), then its
// text, then, with `showFocus`, a frame around it when it holds the focus.
namespace eng {

class Renderer;
struct UIElement;

void drawElement(Renderer& renderer, const UIElement& element, bool showFocus);

}  // namespace eng
