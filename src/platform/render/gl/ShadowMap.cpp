/*
 * Keeps a depth texture with its own framebuffer, and the matrix that draws the world into it as
 * the sun sees it. Prepare comes before Fit, which takes the texel size from size_; Begin then
 * binds and clears the target for the casters, and BindTexture hands the result to a sampler.
 * Begin leaves its framebuffer and viewport set, so the caller has to put its own back.
 */
#include "platform/render/gl/ShadowMap.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cmath>

#include "platform/render/CameraView.h"

namespace taiga {

ShadowMap::~ShadowMap() {
  if (SDL_GL_GetCurrentContext()) Release();
}

void ShadowMap::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (texture_) glDeleteTextures(1, &texture_);
  framebuffer_ = texture_ = 0;
  size_ = 0;
}

bool ShadowMap::Prepare(int size) {
  if (size == size_ && framebuffer_) return true;
  Release();
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering with comparison: four depth tests blended, soft edges for one fetch.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A sampler2DShadow needs the compare mode; its lookup then returns how much of the spot is lit,
  // not a depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // With no colour attachment, desktop GL may call the framebuffer incomplete unless drawing and
  // reading colour are turned off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Release();
    return false;
  }
  size_ = size;
  return true;
}

void ShadowMap::Fit(const CameraView& camera, Vector3 sunDirection, float range) {
  const Vector3 forward = camera.rotation * Vector3::forward();
  // Most of the box lies ahead of the camera, where the picture is.
  const Vector3 focus = camera.position + Vector3{forward.x, 0, forward.z}.normalized() * (range * 0.3f);
  const Vector3 d = sunDirection.normalized();
  // The up vector must not run along the view direction, so within about 8 degrees of vertical
  // another axis stands in.
  const Quaternion rotation =
      Quaternion::LookRotation(d, std::fabs(d.y) > 0.99f ? Vector3::forward() : Vector3::up());
  // At range 50 the box is 200 deep and starts 100 before the focus, which takes in casters well
  // outside the picture.
  const float depth = range * 4;
  Matrix4x4 view = Matrix4x4::TRS(focus - d * (depth * 0.5f), rotation, Vector3::one()).inverse();
  // Move the box by whole texels in the sun's view plane.
  const float texel = range / float(size_ > 0 ? size_ : 1);
  const Vector3 p = view.MultiplyPoint3x4(Vector3::zero());
  // Rounds the world origin's place to a whole texel: with texels of 0.0625, p.x 1.30 goes to
  // 1.3125, a shift of 0.0125.
  const float sx = std::round(p.x / texel) * texel - p.x, sy = std::round(p.y / texel) * texel - p.y;
  view = Matrix4x4::TRS({sx, sy, 0}, Quaternion::identity(), Vector3::one()) * view;
  const float h = range * 0.5f;
  viewProjection_ = Matrix4x4::Orthographic(-h, h, -h, h, 0.0f, depth) * view;
  frustum_ = Frustum(viewProjection_);
}

void ShadowMap::Begin() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // glClear obeys the depth mask, so writing has to be on first.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
  glActiveTexture(GLenum(GL_TEXTURE0 + unit));
  glBindTexture(GL_TEXTURE_2D, texture_);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace taiga
