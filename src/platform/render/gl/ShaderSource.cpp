/*
 * Holds the GLSL text for meshes, the sun's depth pass, the sky, sprites and rain, each as a
 * vertex and a fragment stage. What one stage sends out has to match the other's inputs by name
 * and type. Meshes and sprites read attributes at fixed locations, while sky and rain build their
 * vertices from gl_VertexID. The mesh pair is compiled in variants, and besides TEXTURE, LIGHTS
 * and SHADOWS its fragment stage knows WET. Both mesh stages need SHADOWS for shadows to show,
 * since the vertex stage otherwise sends a zero v_shadow.
 */
#include "platform/render/gl/ShaderSource.h"

namespace taiga {

// The model matrix arrives as four column attributes, with a tint that multiplies the vertex
// colour. Sway grows with height: at a_position.y 2 and a wave product of 0.1, x moves by up to
// 0.2 and z by up to 0.1. For normals, an axis scaled by 2 is divided by 4 and multiplied by 2,
// which leaves the 1/2 an inverse-transpose would give; the 1e-8 floor avoids a division by zero
// on a flattened axis. v_shadow is used directly as a texture coordinate and depth, so
// u_shadowMatrix has to map the sun's box to 0..1 on all three axes.
const char* const ShaderSource::kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 5) in vec4 a_model0;
layout(location = 6) in vec4 a_model1;
layout(location = 7) in vec4 a_model2;
layout(location = 8) in vec4 a_model3;
layout(location = 9) in vec4 a_tint;
uniform mat4 u_viewProjection;
uniform float _Time;
uniform float _VertexLitWaveScale;
uniform float _Wave;
uniform mat4 u_shadowMatrix;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_shadow;
void main() {
  mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
  vec4 world = model * vec4(a_position, 1.0);
  // Leaves sway with height above the mesh origin.
  float sway = _Wave * _VertexLitWaveScale;
  if (sway > 0.0) {
    sway *= max(a_position.y, 0.0);
    world.x += sin(_Time * 1.7 + world.x * 0.31 + world.z * 0.23) * sway;
    world.z += cos(_Time * 1.3 + world.x * 0.27) * sway * 0.5;
  }
  // Inverse-transpose of a rotation-and-scale matrix without an inverse: divide by squared column lengths.
  mat3 m = mat3(model);
  vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-8));
  v_normal = m * (a_normal / scale2);
  v_worldPosition = world.xyz;
  v_color = a_color * a_tint;
  v_uv = a_uv;
  // Looked up a little off the surface, along its normal, so that a face does not shadow itself.
#ifdef SHADOWS
  v_shadow = (u_shadowMatrix * vec4(world.xyz + normalize(v_normal) * 0.08, 1.0)).xyz;
#else
  v_shadow = vec3(0.0);
#endif
  gl_Position = u_viewProjection * world;
}
)";

// Reads the model columns from the same locations as kMeshVertex, so the same vertex setup serves
// both. Positions are not swayed here, so casters are drawn in their rest pose.
const char* const ShaderSource::kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 5) in vec4 a_model0;
layout(location = 6) in vec4 a_model1;
layout(location = 7) in vec4 a_model2;
layout(location = 8) in vec4 a_model3;
uniform mat4 u_viewProjection;
void main() {
  gl_Position = u_viewProjection * (mat4(a_model0, a_model1, a_model2, a_model3) * vec4(a_position, 1.0));
}
)";

// The colour goes nowhere when the target is ShadowMap's framebuffer, whose draw buffer is
// GL_NONE; the depth written by the rasteriser is the result.
const char* const ShaderSource::kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// u_sunDirection is the way the light travels, hence the minus sign, and has to be of unit length.
// Back faces flip their normal, so both sides are lit. A local light falls to (1 - 0.25) squared,
// about 0.56, at half its range and to zero at the full range. A spot with cosOuter 0.8 reaches
// full strength at 0.84. Shadows fade between 0.8 and 1.0 of the way to the box edge, so 0.9 gives
// half a shadow. Emission is added after lighting and therefore shows in the dark; fog comes last,
// leaving 37% of the surface colour at fd 1.
const char* const ShaderSource::kMeshFragment = R"(
#define MAX_LIGHTS 8
in vec3 v_worldPosition;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_shadow;
#ifdef SHADOWS
uniform highp sampler2DShadow u_shadowMap;
#endif
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _Translucency;
uniform vec4 _VertexLitTranslucencyColor;
uniform sampler2D _MainTex;
uniform int u_has_MainTex;
uniform int u_lit;
uniform vec3 u_cameraPosition;
uniform vec3 u_sunDirection;
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform int u_fog;
uniform vec3 u_fogColor;
uniform float u_fogDensity;
uniform float u_wet;
uniform int u_lightCount;
uniform vec4 u_lightPositionRange[MAX_LIGHTS];
uniform vec4 u_lightColor[MAX_LIGHTS];
uniform vec4 u_lightDirectionCone[MAX_LIGHTS];
out vec4 fragColor;

#ifdef LIGHTS
vec3 LocalLight(int i, vec3 n) {
  vec3 toLight = u_lightPositionRange[i].xyz - v_worldPosition;
  float d = length(toLight);
  vec3 l = toLight / max(d, 1e-4);
  float r = clamp(d / u_lightPositionRange[i].w, 0.0, 1.0);
  float falloff = (1.0 - r * r) * (1.0 - r * r);
  // Spot lights: w holds cos(half angle); point lights carry -2 there.
  float cosOuter = u_lightDirectionCone[i].w;
  if (cosOuter > -1.5) {
    float cosAngle = dot(-l, u_lightDirectionCone[i].xyz);
    falloff *= smoothstep(cosOuter, mix(cosOuter, 1.0, 0.2), cosAngle);
  }
  return u_lightColor[i].rgb * max(dot(n, l), 0.0) * falloff;
}
#endif

void main() {
  vec4 albedo = _Color * v_color;
#ifdef TEXTURE
  if (u_has_MainTex != 0) albedo *= texture(_MainTex, v_uv);
#endif
  vec3 rgb = albedo.rgb;
  if (u_lit != 0) {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    float ndl = dot(n, -u_sunDirection);
    float sunlit = 1.0;
#ifdef SHADOWS
    if (ndl > 0.0) {
      // Fades out towards the edge of the sun's box, where the shadow picture ends.
      vec2 edge = abs(v_shadow.xy * 2.0 - 1.0);
      float fade = clamp((max(edge.x, edge.y) - 0.8) * 5.0, 0.0, 1.0);
      if (fade < 1.0 && v_shadow.z < 1.0) sunlit = mix(texture(u_shadowMap, v_shadow), 1.0, fade);
    }
#endif
    vec3 light = u_ambient + u_sunColor * max(ndl, 0.0) * sunlit;
    light += _VertexLitTranslucencyColor.rgb * u_sunColor * max(-ndl, 0.0) * _Translucency;
#ifdef LIGHTS
    for (int i = 0; i < MAX_LIGHTS; ++i) {
      if (i >= u_lightCount) break;
      light += LocalLight(i, n);
    }
#endif
    rgb *= light;
#ifdef WET
    // Wet surfaces: darker, and faces turned up catch the grey sky at a glancing look.
    rgb *= 1.0 - 0.25 * u_wet;
    if (n.y > 0.3) {
      float glance = 1.0 - max(dot(n, normalize(u_cameraPosition - v_worldPosition)), 0.0);
      rgb += u_fogColor * (u_wet * 0.35 * n.y * glance * glance * glance);
    }
#endif
  }
  rgb += _EmissionColor.rgb;
  if (u_fog != 0) {
    float fd = u_fogDensity * distance(v_worldPosition, u_cameraPosition);
    rgb = mix(u_fogColor, rgb, exp(-fd * fd));
  }
  fragColor = vec4(rgb, albedo.a);
}
)";

// Vertices 0, 1 and 2 land on (-1,-1), (3,-1) and (-1,3), which covers the whole -1..1 square.
// With z and w both 1 the depth is exactly 1.0, so the depth test has to accept equal values.
// v_ray is the direction to the far point scaled by w; the sign keeps it pointing forward when w
// is negative.
const char* const ShaderSource::kSkyVertex = R"(
uniform mat4 u_inverseViewProjection;
uniform vec3 u_cameraPosition;
out vec3 v_ray;
void main() {
  // One triangle covering the screen, at the far plane.
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  // The view ray before the divide by w: linear across the screen, so it interpolates exactly.
  vec4 farPoint = u_inverseViewProjection * vec4(p, 1.0, 1.0);
  v_ray = (farPoint.xyz - u_cameraPosition * farPoint.w) * sign(farPoint.w);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The u_skyKind numbers are those returned by SkyPass::SkyKind, with 0 falling into the last
// branch. Above the horizon the gradient follows a square root, so dir.y 0.25 is already halfway
// to the zenith colour; below it the ground colour is reached at -0.25. The hash threshold of
// 0.997 lights roughly 3 cells in 1000, and only above the horizon. Full overcast still lets a
// tenth of the clear sky through. The final doubling makes a _Tint of 0.5 neutral.
const char* const ShaderSource::kSkyFragment = R"(
in vec3 v_ray;
uniform vec3 u_sunDirection;
uniform int u_skyKind;
uniform float u_overcast;
uniform vec4 _Tint;
out vec4 fragColor;

float Hash(vec3 p) {
  p = fract(p * 0.3183099 + 0.1);
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

vec3 Gradient(vec3 zenith, vec3 horizon, vec3 ground, float y) {
  return y >= 0.0 ? mix(horizon, zenith, pow(y, 0.5)) : mix(horizon, ground, min(-y * 4.0, 1.0));
}

void main() {
  vec3 dir = normalize(v_ray);
  vec3 sun = -u_sunDirection;
  float sunDot = max(dot(dir, sun), 0.0);
  vec3 rgb;
  if (u_skyKind == 1) {
    // Starry night: deep blue, and stars from a hash of the direction on a fine grid.
    rgb = Gradient(vec3(0.01, 0.015, 0.05), vec3(0.04, 0.06, 0.14), vec3(0.02, 0.02, 0.03), dir.y);
    vec3 cell = floor(dir * 300.0);
    float star = step(0.997, Hash(cell)) * step(0.0, dir.y);
    rgb += vec3(star * (0.6 + 0.4 * Hash(cell + 7.0)));
  } else if (u_skyKind == 2) {
    // Dawn and dusk: orange horizon glowing around the low sun.
    rgb = Gradient(vec3(0.18, 0.24, 0.48), vec3(0.95, 0.55, 0.32), vec3(0.2, 0.15, 0.14), dir.y);
    rgb += vec3(1.0, 0.6, 0.3) * pow(sunDot, 8.0) * 0.6 + vec3(1.0, 0.85, 0.6) * pow(sunDot, 400.0);
  } else {
    // Sunny day.
    rgb = Gradient(vec3(0.22, 0.45, 0.85), vec3(0.68, 0.80, 0.93), vec3(0.36, 0.34, 0.31), dir.y);
    rgb += vec3(1.0, 0.95, 0.8) * (pow(sunDot, 600.0) * 2.0 + pow(sunDot, 12.0) * 0.15);
  }
  if (u_overcast > 0.0) {
    // Rain clouds: a low grey lid, lighter towards the horizon, dark at night.
    vec3 cloud = mix(vec3(0.52, 0.55, 0.58), vec3(0.34, 0.36, 0.40), clamp(dir.y * 1.5, 0.0, 1.0));
    if (u_skyKind == 1) cloud *= 0.1;
    else if (u_skyKind == 2) cloud *= vec3(0.75, 0.65, 0.6);
    rgb = mix(rgb, cloud, u_overcast * 0.9);
  }
  fragColor = vec4(rgb * _Tint.rgb * 2.0, 1.0);
}
)";

// There is no model matrix: positions come in world space from DrawSprites, or already in screen
// space from DrawFlares, which passes an identity u_viewProjection.
const char* const ShaderSource::kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_viewProjection;
out vec3 v_worldPosition;
out vec4 v_color;
out vec2 v_uv;
void main() {
  v_worldPosition = a_position;
  v_color = a_color;
  v_uv = a_uv;
  gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// u_shape is the integer value of SpriteShape, so the numbers here and in that enum have to agree;
// any other value draws the plain vertex colour. Shape 1 fades linearly from the centre, so uv
// (0.75, 0.5) has half the alpha. Shape 2 takes its alpha from the red channel, and shape 3
// multiplies all four channels.
const char* const ShaderSource::kSpriteFragment = R"(
in vec3 v_worldPosition;
in vec4 v_color;
in vec2 v_uv;
uniform int u_shape;
uniform sampler2D u_texture;
uniform int u_fog;
uniform vec3 u_fogColor;
uniform float u_fogDensity;
uniform vec3 u_cameraPosition;
out vec4 fragColor;
void main() {
  vec4 c = v_color;
  if (u_shape == 1) c.a *= clamp(1.0 - length(v_uv * 2.0 - 1.0), 0.0, 1.0);
  else if (u_shape == 2) c.a *= texture(u_texture, v_uv).r;
  else if (u_shape == 3) c *= texture(u_texture, v_uv);
  if (u_fog != 0) {
    float fd = u_fogDensity * distance(v_worldPosition, u_cameraPosition);
    c.rgb = mix(u_fogColor, c.rgb, exp(-fd * fd));
  }
  fragColor = c;
}
)";

// Needs six vertices per streak: gl_VertexID 13 is corner 1 of streak 2, the left side of its
// tail. The mod keeps each head inside a box centred on the camera while its world position stays
// put, apart from jumps of a whole box. The fade reaches zero at half the box size, which is the
// nearest distance of a box face, so those jumps happen unseen; for a box of 20 it runs from 6 to
// 10. A tail trails by 0.06 time units of fall, about 0.6 at speed 10.
const char* const ShaderSource::kRainVertex = R"(
uniform mat4 u_viewProjection;
uniform vec3 u_cameraPosition;
uniform float u_time;
uniform float u_box;
out float v_alpha;
out float v_along;

float Hash(float n) { return fract(sin(n) * 43758.5453); }

void main() {
  int streak = gl_VertexID / 6, corner = gl_VertexID - streak * 6;
  float f = float(streak);
  // Each streak falls at its own speed, a little slanted by the wind, through a box that wraps round
  // the camera, so the same streaks keep raining wherever the eye goes.
  vec3 start = vec3(Hash(f * 1.31 + 0.17), Hash(f * 2.17 + 0.31), Hash(f * 3.71 + 0.73)) * u_box;
  float speed = 8.0 + 3.0 * Hash(f * 5.3 + 0.5);
  vec3 fall = vec3(0.9, -speed, 0.4);
  vec3 origin = u_cameraPosition - vec3(u_box * 0.5);
  vec3 head = origin + mod(start + fall * u_time - origin, u_box);
  vec3 tail = head - fall * 0.06;
  vec3 toEye = u_cameraPosition - head;
  float d = length(toEye);
  vec3 side = normalize(cross(fall, toEye)) * 0.012;
  // Two triangles: head left, tail left, tail right; head left, tail right, head right.
  bool right = corner == 2 || corner == 4 || corner == 5;
  bool back = corner == 1 || corner == 2 || corner == 4;
  vec3 p = (back ? tail : head) + (right ? side : -side);
  v_along = back ? 0.0 : 1.0;
  // Faint far away, and none right at the eye, where a streak would cover the picture.
  v_alpha = smoothstep(0.8, 2.0, d) * (1.0 - smoothstep(u_box * 0.3, u_box * 0.5, d));
  gl_Position = u_viewProjection * vec4(p, 1.0);
}
)";

// v_along runs from 1 at the head to 0 at the tail, so a streak thins out behind itself. Alpha
// peaks at 0.55 and has an effect only with blending on.
const char* const ShaderSource::kRainFragment = R"(
in float v_alpha;
in float v_along;
uniform vec3 u_color;
out vec4 fragColor;
void main() { fragColor = vec4(u_color, v_alpha * v_along * 0.55); }
)";

}  // namespace taiga
