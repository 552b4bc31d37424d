#pragma once

#include "platform/math/Matrix4x4.h"
#include "platform/render/gl/Frustum.h"

namespace taiga {

struct CameraView;

/// The sun's depth picture for shadows: a square depth texture seen along the sun's direction, covering
/// a box of `range` metres round the point the camera looks at (snapped to whole texels, so shadow edges
/// stay still while the camera moves). Needs a current GL context.
class ShadowMap {
 public:
  ~ShadowMap();
  /// Makes the texture `size` texels a side (re-made when the size changes); false when GL refuses.
  bool Prepare(int size);
  /// Fits the sun's box to the camera: `range` metres a side, centred ahead of the camera.
  void Fit(const CameraView& camera, Vector3 sunDirection, float range);
  /// Binds the framebuffer for drawing depth (and sets the viewport); End gives the caller's back.
  void Begin() const;
  void BindTexture(int unit) const;

  const Matrix4x4& viewProjection() const { return viewProjection_; }
  const Frustum& frustum() const { return frustum_; }
  int size() const { return size_; }

 private:
  void Release();

  unsigned framebuffer_ = 0, texture_ = 0;
  int size_ = 0;
  Matrix4x4 viewProjection_;
  Frustum frustum_{Matrix4x4::identity()};
};

}  // namespace taiga
