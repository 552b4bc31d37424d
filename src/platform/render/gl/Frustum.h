#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"

namespace taiga {

/// The six planes of a view-projection matrix, for culling boxes and spheres in world space.
class Frustum {
 public:
  explicit Frustum(const Matrix4x4& viewProjection);

  /// False only when the sphere lies wholly outside one plane.
  bool IntersectsSphere(Vector3 centre, float radius) const;
  /// False only when the box lies wholly outside one plane.
  bool IntersectsBounds(const Bounds& box) const;
  /// World-space box around a mesh-space box moved by `model`.
  static Bounds TransformBounds(const Bounds& local, const Matrix4x4& model);

 private:
  Vector4 planes_[6];  // xyz normal pointing inside, w offset
};

}  // namespace taiga
