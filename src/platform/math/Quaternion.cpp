/*
 * Builds rotations from angles, axes and directions, blends between them and converts them back.
 * Angles are degrees at the interface and radians inside. A quaternion and its negation mean the
 * same rotation, so the blending and measuring functions handle the sign before using the dot
 * product. Degenerate input such as a zero axis or zero forward falls back to the identity.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>

namespace taiga {

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
  float hx = pitch * Mathf::kDeg2Rad * 0.5f;
  float hy = yaw * Mathf::kDeg2Rad * 0.5f;
  float hz = roll * Mathf::kDeg2Rad * 0.5f;
  Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  // The rightmost factor acts first: roll about z, then pitch about x, then yaw about y.
  // eulerAngles() relies on this order.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  // Quaternions store half the angle: 180 degrees about (0, 1, 0) gives (0, 1, 0, 0).
  float h = degrees * Mathf::kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

// SEMANTICS "Space, units, rotations": right = normalise(cross(up, forward)), up' = cross(forward, right).
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  if (r.sqrMagnitude() == 0.0f) {
    // Forward parallel to up: any right vector perpendicular to forward will do.
    r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward(), f).normalized();
    // Still perpendicular to forward; for f = (0, 1, 0) it gives r = (-1, 0, 0), and u becomes (0,
    // 0, 1).
    r = Vector3::Cross(r, f).normalized();
  }
  // Already unit length, since f and r are perpendicular unit vectors.
  Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix columns are r, u, f; convert to a quaternion (Shepperd's method).
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // The branches pick a component that is large enough to divide by; s is four times that
  // component. For the identity the trace is 3, so s = 4 and w = 1.
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::Dot(a, b);
  if (d > 1.0f - 1e-6f) return identity();
  // Opposite directions make both the cross product and 1 + d vanish, so a half turn about some
  // perpendicular axis is used.
  if (d < -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    // Here a lies along the x axis, so another helper is needed.
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product has length sin and the last part is 1 + cos of the angle; normalising turns
  // these into the half-angle sine and cosine. At 90 degrees w is 1 / sqrt(2), the cosine of 45.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {
    // Negating b keeps its rotation but takes the shorter arc.
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For close rotations sin(theta) nears zero and the division below loses precision, so a
  // normalised straight blend stands in.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}.normalized();
  }
  float theta = std::acos(std::min(d, 1.0f));
  float s = std::sin(theta);
  // At t = 0 the weights are 1 and 0, at t = 0.5 they are equal; t outside 0..1 extrapolates along
  // the arc.
  float wa = std::sin((1.0f - t) * theta) / s;
  float wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  // Follows the same arc as Slerp but not at constant angular speed.
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}.normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // Differences below about 0.16 degrees read as 0, which absorbs rounding in the dot product.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::kRad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  // Snaps to the target and avoids dividing by zero below.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3; the minimum prevents overshoot.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
  // Making w non-negative keeps the reported angle within 0..180.
  Quaternion q = w < 0 ? Quaternion{-x, -y, -z, -w} : *this;
  q = q.normalized();
  degrees = 2.0f * std::acos(std::min(q.w, 1.0f)) * Mathf::kRad2Deg;
  float s = std::sqrt(std::max(0.0f, 1.0f - q.w * q.w));
  // Near zero rotation the axis is undefined, so a fixed unit axis is returned.
  axis = s < 1e-6f ? Vector3::right() : Vector3{q.x / s, q.y / s, q.z / s};
}

namespace {
// One added turn is enough, because the angles passed in are no lower than -180.
float Wrap360(float degrees) { return degrees < 0.0f ? degrees + 360.0f : degrees; }
}  // namespace

// SEMANTICS "Space, units, rotations": x = asin(-R12), y = atan2(R02, R22), z = atan2(R10, R11);
// at gimbal lock z = 0 and y = atan2(-R20, R00). Negative angles get 360 added.
Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  float r00 = 1 - 2 * (yy + zz), r02 = 2 * (xz + wy);
  float r10 = 2 * (xy + wz), r11 = 1 - 2 * (xx + zz), r12 = 2 * (yz - wx);
  float r20 = 2 * (xz - wy), r22 = 1 - 2 * (xx + yy);
  float ex, ey, ez;
  // At a pitch of 90 degrees either way, the terms used for yaw and roll below all approach zero,
  // so only their combination can be recovered and yaw takes it.
  if (std::fabs(r12) > 1.0f - 1e-6f) {
    ex = r12 < 0 ? 90.0f : -90.0f;
    ey = std::atan2(-r20, r00) * Mathf::kRad2Deg;
    ez = 0.0f;
  } else {
    ex = std::asin(Mathf::Clamp(-r12, -1.0f, 1.0f)) * Mathf::kRad2Deg;
    ey = std::atan2(r02, r22) * Mathf::kRad2Deg;
    ez = std::atan2(r10, r11) * Mathf::kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

}  // namespace taiga
