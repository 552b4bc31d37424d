#include "platform/render/gl/Renderer.h"

#include <epoxy/gl.h>

#include "platform/engine/Log.h"
#include "platform/render/gl/MeshPass.h"
#include "platform/render/gl/SkyPass.h"
#include "platform/render/gl/SpritePass.h"

namespace taiga {

Renderer::Renderer()
    : meshPass_(std::make_unique<MeshPass>()), skyPass_(std::make_unique<SkyPass>()),
      spritePass_(std::make_unique<SpritePass>()) {}

Renderer::~Renderer() = default;

bool Renderer::Initialize() {
  if (initialized_) return true;
  initialized_ = meshPass_->Initialize() && skyPass_->Initialize() && spritePass_->Initialize();
  if (!initialized_) Log::Error("renderer: built-in shaders failed to build");
  return initialized_;
}

const LightSource* Renderer::FindSun(const std::vector<LightSource>& lights) {
  const LightSource* sun = nullptr;
  for (const LightSource& l : lights)
    if (l.enabled && l.type == LightType::Directional && (!sun || l.intensity > sun->intensity)) sun = &l;
  return sun;
}

void Renderer::Clear(const CameraView& camera, bool hasSky) {
  Color c = camera.backgroundColor;
  glClearColor(c.r, c.g, c.b, 1.0f);
  bool colour = camera.clear == ClearMode::SolidColor || (camera.clear == ClearMode::Skybox && !hasSky);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | (colour ? GL_COLOR_BUFFER_BIT : 0));
}

void Renderer::Render(const RenderFrame& frame, int width, int height) {
  stats_ = {};
  if (!initialized_ || width <= 0 || height <= 0) return;
  float aspect = float(width) / float(height);
  Matrix4x4 viewProjection = frame.camera.ProjectionMatrix(aspect) * frame.camera.ViewMatrix();
  ViewState view{frame, viewProjection, Frustum(viewProjection), aspect, FindSun(frame.lights)};
  glViewport(0, 0, width, height);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Our triangles wind clockwise seen from the front; view space is left-handed like GL's NDC.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  glEnable(GL_CULL_FACE);
  bool sky = frame.camera.clear == ClearMode::Skybox && frame.environment.skybox;
  Clear(frame.camera, sky);
  if (sky) skyPass_->Draw(view);
  meshPass_->Begin(view, globals_);
  meshPass_->DrawOpaque(view, stats_);
  meshPass_->DrawBatches(view, stats_);
  meshPass_->DrawTransparent(view, stats_);
  spritePass_->DrawSprites(view, stats_);
  spritePass_->DrawFlares(view, stats_);
}

Image Renderer::ReadPixels(int width, int height) const {
  Image image(width, height);
  if (image.empty()) return image;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  image.FlipVertically();
  // The picture is what the player sees: opaque, whatever alpha blending left in the buffer.
  for (size_t i = 3; i < image.pixels().size(); i += 4) image.pixels()[i] = 255;
  return image;
}

}  // namespace taiga
