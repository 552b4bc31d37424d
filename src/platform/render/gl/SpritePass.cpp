/*
 * Streams triangle lists of coloured vertices through one shared buffer and shader. DrawSprites
 * picks the batches on layers the camera shows, sorts them and refills the buffer for each one,
 * while DrawFlares turns flares into screen-space quads and draws them in a single call.
 * Initialize has to run first, because it records the vertex layout in the vertex array. Both draw
 * methods end with blending off and culling on.
 */
#include "platform/render/gl/SpritePass.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/render/gl/GpuMesh.h"
#include "platform/render/gl/ShaderSource.h"
#include "platform/render/gl/Texture.h"

namespace taiga {

namespace {

constexpr int kFloats = 9;  // position 3, colour 4, uv 2

// Layers outside 0..31 count as hidden, since shifting a 32-bit value that far is undefined. A
// mask of 5 shows layers 0 and 2.
bool InMask(uint32_t mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

void Attribute(int location, int size, int offsetFloats) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(SpriteVertex),
                        reinterpret_cast<void*>(offsetFloats * sizeof(float)));
}

void Quad(std::vector<SpriteVertex>& out, Vector3 c, float hw, float hh, Color color) {
  SpriteVertex v[4] = {{c + Vector3{-hw, -hh, 0}, color, {0, 0}}, {c + Vector3{hw, -hh, 0}, color, {1, 0}},
                       {c + Vector3{hw, hh, 0}, color, {1, 1}}, {c + Vector3{-hw, hh, 0}, color, {0, 1}}};
  // There is no index buffer, so the corners on the shared diagonal, v[0] and v[2], are repeated.
  out.insert(out.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
}

}  // namespace

// The float offsets 0, 3 and 7 passed in Initialize hold only while the struct has no padding.
static_assert(sizeof(SpriteVertex) == kFloats * sizeof(float), "sprite vertices are tightly packed");

SpritePass::~SpritePass() {
  if (!vao_ || !SDL_GL_GetCurrentContext()) return;
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
}

bool SpritePass::Initialize() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  Attribute(GpuMesh::kPosition, 3, 0);
  Attribute(GpuMesh::kColor, 4, 3);
  Attribute(GpuMesh::kUv, 2, 7);
  glBindVertexArray(0);
  return program_.Build("sprite", ShaderSource::kSpriteVertex, ShaderSource::kSpriteFragment);
}

void SpritePass::Upload(const std::vector<SpriteVertex>& vertices) {
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Fresh storage for each upload lets the driver keep the old data for draws still in flight. The
  // buffer name stays the same, so the vertex array remains valid.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(SpriteVertex)), vertices.data(),
               GL_STREAM_DRAW);
}

void SpritePass::SetBlend(BlendMode blend) {
  if (blend == BlendMode::Opaque) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Additive light ignores what it covers. The other case gives alpha its own factors, so that 0.5
  // drawn over an opaque target stays at 1 and does not drop to 0.75.
  if (blend == BlendMode::Additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE);
  else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SpritePass::DrawSprites(const ViewState& view, RenderStats& stats) {
  std::vector<const SpriteBatch*> order;
  for (const SpriteBatch& b : view.frame.sprites)
    if (!b.vertices.empty() && InMask(view.frame.camera.cullingMask, b.layer)) order.push_back(&b);
  if (order.empty()) return;
  // Batches with equal sortingOrder keep their order in the frame, which a plain sort would not
  // promise.
  std::stable_sort(order.begin(), order.end(),
                   [](const SpriteBatch* a, const SpriteBatch* b) { return a->sortingOrder < b->sortingOrder; });
  const SceneEnvironment& env = view.frame.environment;
  program_.Use();
  program_.Set("u_viewProjection", view.viewProjection);
  program_.Set("u_cameraPosition", view.frame.camera.position);
  program_.Set("u_fogColor", Vector3{env.fogColor.r, env.fogColor.g, env.fogColor.b});
  program_.Set("u_fogDensity", env.fogDensity);
  program_.Set("u_texture", 0);
  glDisable(GL_CULL_FACE);
  // Sprites still test against the depth of the meshes but write none, so a see-through sprite
  // does not cut holes in later ones.
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  for (const SpriteBatch* b : order) {
    bool textured = b->texture && (b->shape == SpriteShape::AlphaTexture || b->shape == SpriteShape::Texture);
    if (textured) b->texture->Bind(0);
    // A textured shape without a texture falls back to 0, the plain vertex colour.
    program_.Set("u_shape", textured || b->shape == SpriteShape::SoftDisc ? int(b->shape) : 0);
    program_.Set("u_fog", env.fog && b->fog ? 1 : 0);
    SetBlend(b->blend);
    Upload(b->vertices);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(b->vertices.size()));
    ++stats.drawCalls;
    stats.triangles += int(b->vertices.size() / 3);
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

void SpritePass::DrawFlares(const ViewState& view, RenderStats& stats) {
  std::vector<SpriteVertex> quads;
  for (const FlareSprite& f : view.frame.flares) {
    if (f.brightness <= 0.0f) continue;
    Vector4 clip = view.viewProjection * Vector4{f.worldPosition, 1.0f};
    if (clip.w <= 0.0f) continue;  // behind the camera
    Vector3 ndc = clip.xyz() / clip.w;
    // A flare goes out as a whole once its centre leaves the picture.
    if (std::fabs(ndc.x) > 1.0f || std::fabs(ndc.y) > 1.0f) continue;
    // Size is a fraction of the picture height; NDC spans 2 units, and x is narrowed by the aspect.
    float hh = f.size * f.brightness;
    // Size 0.2 at brightness 1 gives a half height of 0.2, so 0.4 of 2 units or a fifth of the
    // height; at aspect 2 the half width is 0.1.
    Quad(quads, {ndc.x, ndc.y, 0}, hh / view.aspect, hh, f.color);
  }
  if (quads.empty()) return;
  program_.Use();
  // The quads are in NDC already, so the shared vertex shader must pass them through unchanged.
  program_.Set("u_viewProjection", Matrix4x4::identity());
  program_.Set("u_shape", int(SpriteShape::SoftDisc));
  program_.Set("u_fog", 0);
  // Lets glows cover nearer geometry; with the test off GL writes no depth either.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  SetBlend(BlendMode::Additive);
  glBindVertexArray(vao_);
  Upload(quads);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(quads.size()));
  glBindVertexArray(0);
  ++stats.drawCalls;
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
}

}  // namespace taiga
