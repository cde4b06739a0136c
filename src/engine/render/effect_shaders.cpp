/*
 * Holds the GLSL that lights the drawn world and turns it into the final picture. The light pair
 * draws light squares that are summed into a light map, while the other four fragment shaders
 * share kFullscreenVertex and read an earlier result through u_source. The copy multiplies the
 * light map into the world by way of the blend state, the bright pass feeds the blur, and the
 * blurred glow reaches the finish shader as u_bloom. Uniform names and attribute locations must
 * agree with GlEffects, so a change to either has to be made on both sides.
 */
#include "engine/render/effect_shaders.h"

namespace eng::shaders {

// u_transform.xy scales a world position into clip space and u_transform.zw shifts it: with a
// scale of 0.1 and a shift of -0.5, world x = 5 lands at 0, the middle of the target. a_local is
// interpolated across the square, and the fragment shader takes its length as the distance from
// the light, dropping pixels at 1 or beyond, so the square's corners stay dark.
const char* const kLightVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_local;
layout(location = 2) in vec3 a_color;
layout(location = 3) in vec3 a_shape;
uniform vec4 u_transform;
out vec2 v_local;
out vec3 v_color;
out vec3 v_shape;
void main() {
  v_local = a_local;
  v_color = a_color;
  v_shape = a_shape;
  gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
}
)";

// v_shape: cosine of half the inner angle, of half the outer angle, falloff exponent.
const char* const kLightFragment = R"(#version 330 core
precision mediump float;
in vec2 v_local;
in vec3 v_color;
in vec3 v_shape;
layout(location = 0) out vec4 fragColor;
void main() {
  float d = length(v_local);
  if (d >= 1.0) discard;
  float radial = pow(1.0 - d, v_shape.z);
  float along = d > 0.001 ? v_local.y / d : 1.0;
  float cone = clamp((along - v_shape.y) / max(v_shape.x - v_shape.y, 0.001), 0.0, 1.0);
  cone = cone * cone * (3.0 - 2.0 * cone);
  // The light map holds half the light so that twice the drawn brightness still fits.
  fragColor = vec4(v_color * (radial * cone * 0.5), 1.0);
}
)";

// The corner comes from the vertex number alone: 0, 1 and 2 give (0,0), (2,0) and (0,2), which
// become clip positions (-1,-1), (3,-1) and (-1,3). That triangle overshoots the target, and the
// part left after clipping covers it exactly, with v_uv running from 0 to 1. Drawing any other
// vertex range would break this.
const char* const kFullscreenVertex = R"(#version 330 core
out vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kCopyFragment = R"(#version 330 core
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_source;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = texture(u_source, v_uv);
}
)";

// u_texel is one texel of the full-size source: four filtered taps a texel
// off-centre average the 4x4 block under each quarter-size pixel.
const char* const kBrightFragment = R"(#version 330 core
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texel;
uniform float u_threshold;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 c = texture(u_source, v_uv + u_texel * vec2(-1.0, -1.0)).rgb;
  c += texture(u_source, v_uv + u_texel * vec2(1.0, -1.0)).rgb;
  c += texture(u_source, v_uv + u_texel * vec2(-1.0, 1.0)).rgb;
  c += texture(u_source, v_uv + u_texel * vec2(1.0, 1.0)).rgb;
  c *= 0.25;
  float peak = max(c.r, max(c.g, c.b));
  float glow = clamp((peak - u_threshold) / max(1.0 - u_threshold, 0.001), 0.0, 1.0);
  fragColor = vec4(c * glow, 1.0);
}
)";

// Five filtered taps give the nine weights of a Gaussian.
const char* const kBlurFragment = R"(#version 330 core
precision mediump float;
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_step;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 c = texture(u_source, v_uv).rgb * 0.2270270;
  vec2 near = u_step * 1.3846154;
  vec2 far = u_step * 3.2307692;
  c += (texture(u_source, v_uv + near).rgb + texture(u_source, v_uv - near).rgb) * 0.3162162;
  c += (texture(u_source, v_uv + far).rgb + texture(u_source, v_uv - far).rgb) * 0.0702703;
  fragColor = vec4(c, 1.0);
}
)";

// highp: the fog's noise runs on world coordinates that grow as it drifts.
// u_grade: brightness, contrast and saturation factors (1 = as drawn).
// u_fogArea: the picture's bottom-left and size in cloud cells; u_fogDrift in cells too.
const char* const kFinishFragment = R"(#version 330 core
precision highp float;
in vec2 v_uv;
uniform sampler2D u_source;
uniform sampler2D u_bloom;
uniform float u_bloomIntensity;
uniform float u_aberration;
uniform vec3 u_grade;
uniform vec4 u_fogColor;
uniform float u_fogDensity;
uniform vec4 u_fogArea;
uniform vec2 u_fogDrift;
layout(location = 0) out vec4 fragColor;

float hash(vec2 p) {
  vec3 p3 = fract(vec3(p.xyx) * 0.1031);
  p3 += dot(p3, p3.yzx + 33.33);
  return fract((p3.x + p3.y) * p3.z);
}

float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  vec2 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), u.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), u.x),
             u.y);
}

float clouds(vec2 p) {
  float sum = 0.0;
  float amplitude = 0.5;
  for (int i = 0; i < 4; ++i) {
    sum += amplitude * noise(p);
    p = p * 2.03 + vec2(17.1, 9.2);
    amplitude *= 0.5;
  }
  return sum / 0.9375;
}

void main() {
  vec2 fringe = (v_uv - 0.5) * u_aberration;
  vec3 c = vec3(texture(u_source, v_uv + fringe).r, texture(u_source, v_uv).g, texture(u_source, v_uv - fringe).b);
  c += texture(u_bloom, v_uv).rgb * u_bloomIntensity;
  if (u_fogDensity > 0.0) {
    // Clear gaps between the clouds; density thickens the clouds, not the gaps.
    float mist = smoothstep(0.35, 0.85, clouds(u_fogArea.xy + v_uv * u_fogArea.zw - u_fogDrift));
    float cover = 1.0 - exp(-u_fogDensity * mist * 0.2);
    c = mix(c, u_fogColor.rgb, cover * u_fogColor.a);
  }
  c *= u_grade.x;
  c = (c - 0.5) * u_grade.y + 0.5;
  float grey = dot(c, vec3(0.2126, 0.7152, 0.0722));
  c = mix(vec3(grey), c, u_grade.z);
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace eng::shaders
