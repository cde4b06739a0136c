#pragma once
// Draws the world through the main camera (tile layers, sprites, every
// Drawable, world text) with its lights and camera shake; the UI and the
// on-screen sticks (components/touch_stick.h) follow it. It joins the drawing
// components, effects and lighting, so it sits with the application above them.

namespace eng {

class LightingSystem;
class Renderer;
class World;

// `lighting` keeps its buffers from frame to frame.
void drawWorld(World& world, Renderer& renderer, LightingSystem& lighting);

}  // namespace eng
