#pragma once

#include "platform/math/Vector3.h"

namespace taiga {

class RigidBody;

/// The steps the velocity dampers (kostilBody, TimberTruckKostilBody, KostilBody) share. They alternate a
/// sample step and a check step on consecutive physics steps; the check undoes a sudden velocity jump,
/// such as a kinematically moved crane part gives a log it pushes into.
namespace VelocityDamper {

/// The check step. A jump d = |current - previous| above `range` (m/s) replaces the body's velocity by
/// previous x down (d < 2 range) or previous x down^2 (larger jumps); then previous = the body's velocity
/// as it now stands.
void Check(RigidBody& body, Vector3& previous, Vector3 current, float range, float down);
/// Holds the yaw rate (rad/s about world y) within +-limit; spin about x and z is left alone.
void LimitYawRate(RigidBody& body, float limit);
/// A trailer whose towing truck stands (its world-z velocity rounds to 0.00 m/s) stops turning and has
/// its rotation frozen; in every other case its rotation is free.
void HoldParkedTrailer(RigidBody& body, const RigidBody* truck, bool isTrailer);
/// Rounds to two decimals, halves to even.
float RoundTo2(float v);

}  // namespace VelocityDamper
}  // namespace taiga
