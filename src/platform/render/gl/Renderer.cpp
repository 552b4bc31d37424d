/*
 * Turns one frame description into a picture by running the passes in a fixed order over a shared
 * ViewState. Render first fills the sun's shadow map if one is wanted, then draws the scene either
 * straight into framebuffer 0 or into a smaller offscreen target that is stretched over it.
 * Initialize must succeed first, otherwise Render only resets the statistics. The scaled target is
 * kept between frames and rebuilt when its size changes.
 */
#include "platform/render/gl/Renderer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/render/gl/MeshPass.h"
#include "platform/render/gl/RainPass.h"
#include "platform/render/gl/ShadowMap.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/SpritePass.h"

namespace taiga {

Renderer::Renderer()
    : meshPass_(std::make_unique<MeshPass>()), skyPass_(std::make_unique<SkyPass>()),
      rainPass_(std::make_unique<RainPass>()),
      spritePass_(std::make_unique<SpritePass>()), shadowMap_(std::make_unique<ShadowMap>()) {}

Renderer::~Renderer() {
  // Deleting GL objects needs a current context; without one the names are simply dropped.
  if (SDL_GL_GetCurrentContext()) ReleaseScaledTarget();
}

bool Renderer::Initialize() {
  if (initialized_) return true;
  // Stops at the first pass that fails. The flag then stays false, so a later call tries again
  // from the start.
  initialized_ = meshPass_->Initialize() && skyPass_->Initialize() && spritePass_->Initialize();
  // Rain is an extra: a driver that cannot build it draws the world dry.
  if (initialized_ && !rainPass_->Initialize()) Log::Error("renderer: the rain shader failed to build");
  if (!initialized_) Log::Error("renderer: built-in shaders failed to build");
  return initialized_;
}

// Of equally bright suns the first in the list wins, as only a greater intensity replaces it; null
// when no directional light is enabled.
const LightSource* Renderer::FindSun(const std::vector<LightSource>& lights) {
  const LightSource* sun = nullptr;
  for (const LightSource& l : lights)
    if (l.enabled && l.type == LightType::Directional && (!sun || l.intensity > sun->intensity)) sun = &l;
  return sun;
}

void Renderer::Clear(const CameraView& camera, bool hasSky) {
  Color c = camera.backgroundColor;
  glClearColor(c.r, c.g, c.b, 1.0f);
  // With a sky to draw, the colour is left alone because the sky pass fills the pixels the opaque
  // meshes leave. A skybox camera without a skybox falls back to the background colour.
  bool colour = camera.clear == ClearMode::SolidColor || (camera.clear == ClearMode::Skybox && !hasSky);
  // glClear obeys the depth mask, so with writes off the old depth would survive.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (colour ? GL_COLOR_BUFFER_BIT : 0));
}

void Renderer::Render(const RenderFrame& frame, int width, int height) {
  stats_ = {};
  if (!initialized_ || width <= 0 || height <= 0) return;
  float aspect = float(width) / float(height);
  Matrix4x4 viewProjection = frame.camera.ProjectionMatrix(aspect) * frame.camera.ViewMatrix();
  ViewState view{frame, viewProjection, Frustum(viewProjection), aspect, FindSun(frame.lights)};
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Our triangles wind clockwise seen from the front; view space is left-handed like GL's NDC.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  // Once per frame and before the shadow casters: they take the first instance buffer, and
  // rewinding again before the scene would overwrite it while its draws may still be pending.
  meshPass_->BeginFrame();
  // The sun's depth picture first, when the sun is up and shadows are asked for.
  if (options.shadowMapSize > 0 && view.sun && view.sun->intensity > 0.0f && shadowMap_->Prepare(options.shadowMapSize)) {
    shadowMap_->Fit(frame.camera, view.SunDirection(), options.shadowRange);
    shadowMap_->Begin();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth slightly away from the sun, so that lit faces don't shadow
    // themselves through rounding.
    glPolygonOffset(1.5f, 3.0f);
    meshPass_->DrawShadowCasters(view, *shadowMap_, stats_);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Set only once the map is filled, and before DrawScene, where MeshPass::Begin reads it to
    // choose the shader variants with shadows.
    view.shadow = shadowMap_.get();
  }
  const float scale = std::clamp(options.resolutionScale, 0.25f, 1.0f);
  // 1280x720 at 0.5 becomes 640x360. The lower bound matters for tiny pictures: one pixel at 0.25
  // would round to 0.
  const int w = std::max(1, int(std::lround(width * scale))), h = std::max(1, int(std::lround(height * scale)));
  // At full size no offscreen target is made; if making one fails, the scene is drawn at full size
  // instead.
  const bool scaled = (w != width || h != height) && PrepareScaledTarget(w, h);
  if (scaled) glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
  glViewport(0, 0, scaled ? w : width, scaled ? h : height);
  DrawScene(view);
  if (scaled) {
    // Stretched over the whole picture; the interface is drawn after, at full resolution.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Only colour is copied, so framebuffer 0 does not receive the scene's depth. Linear filtering
    // is allowed for colour blits only.
    glBlitFramebuffer(0, 0, w, h, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
  }
}

void Renderer::DrawScene(const ViewState& view) {
  const RenderFrame& frame = view.frame;
  bool sky = frame.camera.clear == ClearMode::Skybox && frame.environment.skybox;
  Clear(frame.camera, sky);
  // Must come before the other mesh draws: it stores the view, picks the local lights and selects
  // the shader they rely on.
  meshPass_->Begin(view, globals_, options.localLights);
  meshPass_->DrawOpaque(view, stats_);
  meshPass_->DrawBatches(view, stats_);
  // After the opaque meshes, so that only the pixels they left are shaded.
  if (sky) skyPass_->Draw(view);
  // Blended surfaces write no depth, so they come after the sky, which would otherwise paint over
  // them.
  meshPass_->DrawTransparent(view, stats_);
  stats_.rainStreaks = rainPass_->Draw(view, options.rainStreaks);
  spritePass_->DrawSprites(view, stats_);
  spritePass_->DrawFlares(view, stats_);
}

bool Renderer::PrepareScaledTarget(int width, int height) {
  // The usual case: the size is unchanged since the last frame and the target is reused.
  if (sceneFramebuffer_ && width == sceneWidth_ && height == sceneHeight_) return true;
  ReleaseScaledTarget();
  glGenRenderbuffers(1, &sceneColor_);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneColor_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &sceneDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glGenFramebuffers(1, &sceneFramebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, sceneFramebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sceneColor_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Unbound before the result is looked at, so both outcomes leave framebuffer 0 bound.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Log::Error("renderer: no framebuffer for the scaled scene; drawing at full resolution");
    ReleaseScaledTarget();
    return false;
  }
  sceneWidth_ = width;
  sceneHeight_ = height;
  return true;
}

void Renderer::ReleaseScaledTarget() {
  if (sceneFramebuffer_) glDeleteFramebuffers(1, &sceneFramebuffer_);
  if (sceneColor_) glDeleteRenderbuffers(1, &sceneColor_);
  if (sceneDepth_) glDeleteRenderbuffers(1, &sceneDepth_);
  // Zeroed names make a second call harmless and force PrepareScaledTarget to build anew.
  sceneFramebuffer_ = sceneColor_ = sceneDepth_ = 0;
  sceneWidth_ = sceneHeight_ = 0;
}

Image Renderer::ReadPixels(int width, int height) const {
  Image image(width, height);
  if (image.empty()) return image;
  // Rows without padding, as the image stores its pixels end to end.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  // GL hands back the bottom row first.
  image.FlipVertically();
  // The picture is what the player sees: opaque, whatever alpha blending left in the buffer.
  for (size_t i = 3; i < image.pixels().size(); i += 4) image.pixels()[i] = 255;
  return image;
}

}  // namespace taiga
