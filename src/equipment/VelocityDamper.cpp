/*
 * Stateless helpers that correct a body's velocity or rotation; the caller keeps the previous
 * velocity between checks.
 */
#include "equipment/VelocityDamper.h"

#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"

namespace taiga::VelocityDamper {

void Check(RigidBody& body, Vector3& previous, Vector3 current, float range, float down) {
  const float d = Vector3::Distance(previous, current);
  // With range 0.5, down 0.9 and a previous speed of 4 m/s, a jump to 4.7 gives 3.6, and a jump to
  // 6 gives 3.24.
  if (d > range) body.SetVelocity(d < 2 * range ? previous * down : previous * (down * down));
  previous = body.velocity();
}

void LimitYawRate(RigidBody& body, float limit) {
  Vector3 w = body.angularVelocity();
  if (w.y > limit) body.SetAngularVelocity({w.x, limit, w.z});
  else if (w.y < -limit) body.SetAngularVelocity({w.x, -limit, w.z});
}

float RoundTo2(float v) { return Mathf::Round(v * 100) / 100; }

void HoldParkedTrailer(RigidBody& body, const RigidBody* truck, bool isTrailer) {
  // A z speed of 0.004 m/s counts as standing, 0.006 does not.
  if (isTrailer && truck && RoundTo2(truck->velocity().z) == 0) {
    body.SetAngularVelocity(Vector3::zero());
    body.freezeRotation = true;
  } else {
    body.freezeRotation = false;
  }
}

}  // namespace taiga::VelocityDamper
