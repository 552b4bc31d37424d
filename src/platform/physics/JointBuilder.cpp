/*
 * Works out a joint's frame and translates its description into limits and springs on Bullet's
 * constraint. Indices 0 to 2 are the linear axes and 3 to 5 the angular ones.
 */
#include "platform/physics/JointBuilder.h"

#include <cmath>

namespace taiga {
namespace {

// Bullet's limits: equal bounds lock an axis, a lower bound above the upper frees it.
void Limits(JointMotion m, float lo, float hi, float& outLo, float& outHi) {
  if (m == JointMotion::Locked) outLo = outHi = 0;
  else if (m == JointMotion::Free) { outLo = 1; outHi = -1; }
  else { outLo = lo; outHi = hi; }
}

}  // namespace

Quaternion JointBuilder::Frame(const JointDesc& d) {
  // A zero axis falls back to X.
  const Vector3 x = d.axis.normalized().sqrMagnitude() > 0 ? d.axis.normalized() : Vector3::right();
  Vector3 z = Vector3::Cross(x, d.secondaryAxis).normalized();
  // A secondary axis parallel to `x` leaves no cross product, so another helper is taken: up, or
  // forward when `x` is itself nearly vertical.
  if (z.sqrMagnitude() == 0) z = Vector3::Cross(x, std::fabs(x.y) < 0.9f ? Vector3::up() : Vector3::forward()).normalized();
  // The secondary axis is squared up: x (1,0,0) with secondary (1,1,0) gives z (0,0,1) and Y
  // (0,1,0).
  return Quaternion::LookRotation(z, Vector3::Cross(z, x));
}

void JointBuilder::Configure(btGeneric6DofSpring2Constraint& c, const JointDesc& d) {
  const float rad = Mathf::kDeg2Rad, l = d.linearLimit;
  btVector3 lo, hi;
  const JointMotion linear[3] = {d.xMotion, d.yMotion, d.zMotion};
  for (int i = 0; i < 3; ++i) Limits(linear[i], -l, l, lo[i], hi[i]);
  c.setLinearLowerLimit(lo);
  c.setLinearUpperLimit(hi);
  // Only angular X has separate bounds, and the low one keeps its own sign; the others mirror a
  // single value, so 90 becomes about -1.57 to 1.57 rad.
  Limits(d.angularXMotion, d.lowAngularXLimit * rad, d.highAngularXLimit * rad, lo[0], hi[0]);
  Limits(d.angularYMotion, -d.angularYLimit * rad, d.angularYLimit * rad, lo[1], hi[1]);
  Limits(d.angularZMotion, -d.angularZLimit * rad, d.angularZLimit * rad, lo[2], hi[2]);
  c.setAngularLowerLimit(lo);
  c.setAngularUpperLimit(hi);
  const SpringDrive* drives[6] = {&d.xDrive, &d.yDrive, &d.zDrive, &d.angularXDrive, &d.angularYZDrive, &d.angularYZDrive};
  for (int i = 0; i < 6; ++i) {
    const SpringDrive& drive = *drives[i];
    // A damper alone is enough to switch the drive on.
    const bool on = drive.positionSpring > 0 || drive.positionDamper > 0;
    c.enableSpring(i, on);
    if (!on) continue;
    // Without limitIfNeeded = false Bullet silently caps the spring (shared DESIGN note).
    c.setStiffness(i, drive.positionSpring, false);
    c.setDamping(i, drive.positionDamper, false);
    c.setEquilibriumPoint(i, i < 3 ? d.targetPosition[i] : 0.0f);
  }
}

}  // namespace taiga
