#pragma once
// Draws a frame: the world through the main camera (tile layers, sprites,
// world text), then the UI, then the on-screen joysticks on touch screens.
namespace eng {

class Renderer;
class World;

void drawWorld(World& world, Renderer& renderer);
void drawTouchControls(Renderer& renderer);

}  // namespace eng
