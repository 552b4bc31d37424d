/*
 * Measures on each physics step how far the trailer tilts against the truck body its joint
 * connects to, and switches the joint off past the limits. Clearing coupled ends the checks.
 */
#include "vehicle/TrailerHitch.h"

#include <cmath>

#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(TrailerHitch)

void TrailerHitch::Reflect(TypeBuilder<TrailerHitch>& t) {
  TAIGA_FIELDS(t, TrailerHitch, maxPitch, maxRoll, breakMargin, coupled);
}

void TrailerHitch::RelativeAngles(Vector3 truckUp, Vector3 trailerForward, Vector3 trailerRight, float& pitch,
                                  float& roll) {
  // Rounding can push the dot product just past 1, where asin gives NaN, and NaN exceeds no limit.
  pitch = std::asin(Mathf::Clamp(Vector3::Dot(trailerForward, truckUp), -1.0f, 1.0f)) * Mathf::kRad2Deg;
  roll = std::asin(Mathf::Clamp(Vector3::Dot(trailerRight, truckUp), -1.0f, 1.0f)) * Mathf::kRad2Deg;
}

bool TrailerHitch::Breaks(float pitch, float roll, bool overturned) const {
  return overturned || Mathf::Abs(pitch) > maxPitch + breakMargin || Mathf::Abs(roll) > maxRoll + breakMargin;
}

void TrailerHitch::OnPhysicsStep() {
  ConfigurableJoint* joint = GetComponent<ConfigurableJoint>();
  if (!coupled || !joint || !joint->enabled() || !joint->connectedBody) return;
  const Transform& truck = joint->connectedBody->transform();
  const Transform& trailer = transform();
  float pitch, roll;
  RelativeAngles(truck.up(), trailer.forward(), trailer.right(), pitch, roll);
  // asin folds back beyond 90 degrees, so a pitch of 170 reads as 10; opposed up axes catch that
  // case.
  if (!Breaks(pitch, roll, Vector3::Dot(trailer.up(), truck.up()) < 0)) return;
  coupled = false;
  joint->SetEnabled(false);
  Log::Info("trailer hitch let go at pitch " + std::to_string(int(pitch)) + ", roll " + std::to_string(int(roll)));
}

}  // namespace taiga
