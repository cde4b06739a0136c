#pragma once
// The renderer of the windowed game: OpenGL 3.3 core, one vertex buffer, one
// draw call per run of quads sharing a texture. A lit or post-processed world
// goes through an offscreen target first (gl_effects.h); a plain one straight to the window.
#include <filesystem>
#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/window.h"

namespace eng {

// The window (with its context current) and the rasterised atlas must outlive
// the renderer, which uploads the atlas now and frees its textures when it
// goes. Throws ContentError if the font cannot be opened, std::runtime_error
// if the shaders do not build.
std::unique_ptr<Renderer> makeGlRenderer(Window& window, SpriteAtlas& atlas, const std::filesystem::path& fontFile);

}  // namespace eng
