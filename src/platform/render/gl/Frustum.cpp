#include "platform/render/gl/Frustum.h"

#include <cmath>

namespace taiga {

// Gribb and Hartmann: each plane is the last row of the matrix plus or minus another row.
Frustum::Frustum(const Matrix4x4& m) {
  for (int i = 0; i < 3; ++i)
    for (int side = 0; side < 2; ++side) {
      float s = side == 0 ? 1.0f : -1.0f;
      Vector4 p{m.at(3, 0) + s * m.at(i, 0), m.at(3, 1) + s * m.at(i, 1), m.at(3, 2) + s * m.at(i, 2),
                m.at(3, 3) + s * m.at(i, 3)};
      float length = p.xyz().magnitude();
      planes_[i * 2 + side] = length > 0 ? Vector4{p.x / length, p.y / length, p.z / length, p.w / length} : p;
    }
}

bool Frustum::IntersectsSphere(Vector3 c, float radius) const {
  for (const Vector4& p : planes_)
    if (Vector3::Dot(p.xyz(), c) + p.w < -radius) return false;
  return true;
}

bool Frustum::IntersectsBounds(const Bounds& box) const {
  for (const Vector4& p : planes_) {
    // Distance of the box's farthest corner along the plane normal.
    Vector3 n = p.xyz();
    float reach = std::fabs(n.x) * box.extents.x + std::fabs(n.y) * box.extents.y + std::fabs(n.z) * box.extents.z;
    if (Vector3::Dot(n, box.center) + p.w < -reach) return false;
  }
  return true;
}

Bounds Frustum::TransformBounds(const Bounds& local, const Matrix4x4& model) {
  Vector3 centre = model.MultiplyPoint3x4(local.center);
  Vector3 e;
  for (int row = 0; row < 3; ++row)
    e[row] = std::fabs(model.at(row, 0)) * local.extents.x + std::fabs(model.at(row, 1)) * local.extents.y +
             std::fabs(model.at(row, 2)) * local.extents.z;
  return {centre, e};
}

}  // namespace taiga
