/*
 * Geometry of ground-plane polylines: rounding and even resampling, distance from a point, and
 * smoothing of a row of values. Resample first samples a dense curve, then walks along it and puts
 * out a point each time the covered length reaches the spacing.
 */
#include "world/map/MapPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace taiga {
namespace {

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}

float Flat(Vector3 a, Vector3 b) { return std::hypot(b.x - a.x, b.z - a.z); }

}  // namespace

std::vector<Vector3> MapPath::Resample(const std::vector<Vector3>& points, float spacing) {
  if (points.size() < 2 || spacing <= 0) return points;
  // A dense curve first, then points at equal arc length along it.
  std::vector<Vector3> dense;
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n; ++i) {
    // The first and last points stand in for the neighbours they lack, so the curve still starts
    // and ends on them.
    const Vector3 p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
    const Vector3 p3 = points[std::min(i + 2, n - 1)];
    const int steps = std::max(2, int(Flat(p1, p2) / (spacing * 0.25f)));
    for (int s = 0; s < steps; ++s) dense.push_back(CatmullRom(p0, p1, p2, p3, float(s) / float(steps)));
  }
  dense.push_back(points.back());
  std::vector<Vector3> out{dense.front()};
  float carried = 0;
  for (size_t i = 1; i < dense.size(); ++i) {
    Vector3 a = dense[i - 1];
    float length = Flat(a, dense[i]);
    // carried is the length since the last point put out and stays below spacing between rounds,
    // so length is above zero in here. With spacing 4, carried 3 and length 2.5, t = 0.4 puts a
    // point 1 m on, and the remaining 1.5 m is carried over.
    while (carried + length >= spacing) {
      const float t = (spacing - carried) / length;
      a = a + (dense[i] - a) * t;
      out.push_back(a);
      length = Flat(a, dense[i]);
      carried = 0;
    }
    carried += length;
  }
  // The end point is kept exactly: a remainder over 0.3 of the spacing adds a point, a shorter one
  // moves the last point to the end.
  if (Flat(out.back(), dense.back()) > spacing * 0.3f) out.push_back(dense.back());
  else out.back() = dense.back();
  return out;
}

float MapPath::SegmentDistance(float x, float z, Vector3 a, Vector3 b, float& t) {
  const float dx = b.x - a.x, dz = b.z - a.z;
  const float len2 = dx * dx + dz * dz;
  t = len2 > 0 ? std::clamp(((x - a.x) * dx + (z - a.z) * dz) / len2, 0.0f, 1.0f) : 0.0f;
  return std::hypot(x - (a.x + dx * t), z - (a.z + dz * t));
}

float MapPath::Distance(float x, float z, const std::vector<Vector3>& points) {
  if (points.empty()) return std::numeric_limits<float>::infinity();
  if (points.size() == 1) return std::hypot(x - points[0].x, z - points[0].z);
  float best = std::numeric_limits<float>::infinity(), t;
  for (size_t i = 0; i + 1 < points.size(); ++i) best = std::min(best, SegmentDistance(x, z, points[i], points[i + 1], t));
  return best;
}

std::vector<float> MapPath::Smooth(const std::vector<float>& values, int window) {
  std::vector<float> out(values.size());
  const int n = int(values.size());
  for (int i = 0; i < n; ++i) {
    float sum = 0;
    int count = 0;
    // The window is cut off at the ends: with window 8 and a long enough row, the first value
    // averages only itself and the eight after it.
    for (int k = std::max(0, i - window); k <= std::min(n - 1, i + window); ++k, ++count) sum += values[size_t(k)];
    out[size_t(i)] = count ? sum / float(count) : 0.0f;
  }
  return out;
}

}  // namespace taiga
