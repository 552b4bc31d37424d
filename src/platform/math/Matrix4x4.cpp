/*
 * Builds transform and projection matrices, then composes, applies and inverts them. Storage is
 * column-major, so flat arrays here list one column after another, while at() takes row first.
 * Because points are column vectors, A * B applies B first and A second. The three Multiply
 * functions differ in how they treat translation and the last row, so the choice depends on
 * whether the input is a position or a direction and whether the matrix projects.
 */
#include "platform/math/Matrix4x4.h"

namespace taiga {

// Each of the first three columns is a coordinate axis after scaling and rotation, and the last is
// the position. Filling them directly gives the product of the three matrices without multiplying
// them.
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
  Vector3 cx = q * Vector3{s.x, 0, 0};
  Vector3 cy = q * Vector3{0, s.y, 0};
  Vector3 cz = q * Vector3{0, 0, s.z};
  Matrix4x4 r;
  float v[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, p.x, p.y, p.z, 1};
  for (int i = 0; i < 16; ++i) r.m[i] = v[i];
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float n, float f) {
  // A 90 degree field of view gives t = 1; with aspect 2 the x scale is then 0.5.
  float t = 1.0f / std::tan(fovY * Mathf::kDeg2Rad * 0.5f);
  Matrix4x4 r;
  // Clears the identity default; a 1 left at (3, 3) would be added to w.
  for (float& x : r.m) x = 0;
  r.at(0, 0) = t / aspect;
  r.at(1, 1) = t;
  // Left-handed: view-space z grows away from the camera.
  r.at(2, 2) = (f + n) / (f - n);
  // With n = 1 and f = 3 the depth row is 2z - 3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 =
  // 1.
  r.at(2, 3) = -2.0f * f * n / (f - n);
  // Copies view-space z into w, so the later divide shrinks distant points.
  r.at(3, 2) = 1.0f;
  return r;
}

// Keeps the identity's last row, so w stays 1 and no divide is needed. Opposite bounds must
// differ. For l = 0 and r_ = 800, x is scaled by 0.0025 and shifted by -1, mapping 0 to -1 and 800
// to 1.
Matrix4x4 Matrix4x4::Orthographic(float l, float r_, float b, float t, float n, float f) {
  Matrix4x4 r;
  r.at(0, 0) = 2.0f / (r_ - l);
  r.at(1, 1) = 2.0f / (t - b);
  r.at(2, 2) = 2.0f / (f - n);
  r.at(0, 3) = -(r_ + l) / (r_ - l);
  r.at(1, 3) = -(t + b) / (t - b);
  r.at(2, 3) = -(f + n) / (f - n);
  return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& b) const {
  // The result is built apart from the operands, so m = m * m reads unmodified values.
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * b.at(k, c);
      r.at(row, c) = s;
    }
  return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  Vector4 r;
  for (int row = 0; row < 4; ++row)
    r[row] = at(row, 0) * v.x + at(row, 1) * v.y + at(row, 2) * v.z + at(row, 3) * v.w;
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector4 r = *this * Vector4{p, 1.0f};
  // A point with w = 0 has no finite projection; dividing by 1 avoids infinities.
  float w = r.w != 0.0f ? r.w : 1.0f;
  return {r.x / w, r.y / w, r.z / w};
}

// Skips the last row and the divide, so it matches MultiplyPoint for matrices whose last row is 0,
// 0, 0, 1, but not for a perspective projection.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
          at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
          at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the fourth column, so translation has no effect on directions. Surface normals under
// uneven scale need the inverse transpose instead.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
          at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) r.at(row, c) = at(c, row);
  return r;
}

// General inverse by cofactors (the layout of the MESA gluInvertMatrix routine).
Matrix4x4 Matrix4x4::inverse() const {
  // The flat indices work for row or column storage alike, since inverting a transpose gives the
  // transposed inverse.
  const float* a = m;
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  // Entries 3, 7, 11 and 15 form the last row. If a[3], a[7] and a[11] are 0, every term of the
  // first three vanishes, so the inverse of an affine matrix stays affine.
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Expands along the first column, reusing four cofactors computed above.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Matrix4x4 r;
  // A singular matrix, such as a TRS with a zero scale component, yields the identity. The test is
  // exact, so a nearly singular one still gets divided and can have huge entries.
  if (det == 0.0f) return r;
  det = 1.0f / det;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
  return r;
}

}  // namespace taiga
