#pragma once
// Draws one UI element: its image (tinted by its control's state), then its text.
namespace eng {

class Renderer;
struct UIElement;

void drawElement(Renderer& renderer, const UIElement& element);

}  // namespace eng
