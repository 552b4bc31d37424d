#pragma once

#include "platform/render/gl/Frustum.h"
#include "platform/render/RenderFrame.h"

namespace taiga {

class ShadowMap;

/// What every pass of one frame shares: the frame, its matrices and frustum, and the chosen sun.
struct ViewState {
  const RenderFrame& frame;
  Matrix4x4 viewProjection;
  Frustum frustum;
  float aspect = 1.0f;
  const LightSource* sun = nullptr;  ///< brightest enabled directional light, or null
  const ShadowMap* shadow = nullptr; ///< the sun's shadow picture of this frame, or null (no shadows)

  /// Whether an object of this layer with these world bounds is drawn: in the camera's culling mask,
  /// inside the frustum and nearer than its layer's culling distance.
  bool IsVisible(const Bounds& world, int layer) const;
  /// Colour times intensity of the sun on this layer (black when its culling mask leaves the layer out),
  /// dimmed by rain.
  Vector3 SunColor(int layer) const;
  Vector3 SunDirection() const;
};

/// Counts of the last frame, for the run report and benchmarks.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int culled = 0;     ///< objects and instances skipped by frustum, mask or distance
  int instances = 0;  ///< mesh copies drawn, single draws included
  int shadowDrawCalls = 0;  ///< draws into the sun's shadow picture
  int rainStreaks = 0;      ///< streaks of falling rain drawn
};

}  // namespace taiga
