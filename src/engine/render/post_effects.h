#pragma once
// Full-screen effects over the lit world (never over the HUD or the crop bars).
// All-default values leave the picture untouched.
#include "engine/core/math.h"

namespace eng {

struct FogSettings {
  bool enabled = false;
  Color color;          ///< Fog colour; alpha scales how much it covers.
  float size = 1;       ///< Scale of the cloud pattern; 1 = clouds about two world units across.
  float speedX = 0.2f;  ///< Drift to the right, world units per second.
  float speedY = 0;     ///< Drift upwards, world units per second.
  float density = 2;    ///< Thickness of the clouds; 0 = clear, 2 = light patchy mist, 10 = dense clouds.
  float time = 0;       ///< Seconds the fog has drifted for (the caller's clock).
};

struct PostEffects {
  bool bloom = false;
  float bloomThreshold = 0.8f;    ///< Brightness (0..1) above which colours glow.
  float bloomIntensity = 1;       ///< Strength of the glow.
  float saturation = 0;           ///< -100 = grey, 0 = as drawn, 100 = twice as colourful.
  float brightness = 0;           ///< Percent brighter (negative darker); 0 = as drawn.
  float contrast = 0;             ///< -100 = flat grey, 0 = as drawn, 100 = twice the contrast.
  float chromaticAberration = 0;  ///< 0..1: red and blue fringes towards the screen edges.
  FogSettings fog;
};

// Bloom switched on at no strength draws no glow.
inline bool bloomShows(const PostEffects& p) { return p.bloom && p.bloomIntensity > 0; }

// True when the effects change nothing, so the renderer can skip the full-screen pass.
inline bool isNeutral(const PostEffects& p) {
  return !bloomShows(p) && p.saturation == 0 && p.brightness == 0 && p.contrast == 0 && p.chromaticAberration <= 0 &&
         !(p.fog.enabled && p.fog.density > 0);
}

}  // namespace eng
