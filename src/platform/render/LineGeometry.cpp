/*
 * Builds the ribbon by placing a left and a right vertex at each point, then joining neighbouring
 * pairs with two triangles per segment. Three points give 12 vertices.
 */
#include "platform/render/LineGeometry.h"

namespace taiga {

namespace {

// Direction along the line at point i: the average of its neighbouring segments.
Vector3 Tangent(const std::vector<Vector3>& p, size_t i) {
  Vector3 prev = i > 0 ? p[i] - p[i - 1] : Vector3{};
  Vector3 next = i + 1 < p.size() ? p[i + 1] - p[i] : Vector3{};
  // Each segment is normalised first, so a long one does not outweigh a short one at a bend.
  return (prev.normalized() + next.normalized()).normalized();
}

}  // namespace

SpriteBatch LineGeometry::Build(const std::vector<Vector3>& points, float startWidth, float endWidth,
                                Color startColor, Color endColor, Vector3 cameraPosition) {
  SpriteBatch batch;
  if (points.size() < 2) return batch;
  std::vector<SpriteVertex> left, right;
  for (size_t i = 0; i < points.size(); ++i) {
    // Counts points, not length: the middle of three points gets 0.5 however they are spaced.
    float t = float(i) / float(points.size() - 1);
    // Perpendicular to both line and view, which turns the ribbon's flat side to the camera.
    Vector3 side = Vector3::Cross(Tangent(points, i), cameraPosition - points[i]).normalized();
    Vector3 offset = side * (Mathf::Lerp(startWidth, endWidth, t) * 0.5f);
    Color c = Color::Lerp(startColor, endColor, t);
    left.push_back({points[i] - offset, c, {t, 0}});
    right.push_back({points[i] + offset, c, {t, 1}});
  }
  for (size_t i = 0; i + 1 < points.size(); ++i)
    batch.vertices.insert(batch.vertices.end(), {left[i], right[i], right[i + 1], left[i], right[i + 1], left[i + 1]});
  return batch;
}

}  // namespace taiga
