#pragma once
// Draws a frame: the world through the main camera (tile layers, sprites,
// every Drawable, world text) with its lights and camera shake, and the
// on-screen joysticks on touch screens. It joins the drawing components,
// effects and lighting, so it sits with the application above them.

namespace eng {

class Renderer;
class World;

void drawWorld(World& world, Renderer& renderer);
void drawTouchControls(Renderer& renderer);

}  // namespace eng
