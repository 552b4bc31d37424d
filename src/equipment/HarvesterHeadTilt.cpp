#include "equipment/HarvesterHeadTilt.h"

#include "equipment/HarvesterHandHandler.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

namespace {
/// The trunk lying in the seat: its length (+Z) along the seat's x axis.
const Quaternion kLying = Quaternion::Euler(0, 90, 0);
}  // namespace

TAIGA_REGISTER(HarvesterHeadTilt)

void HarvesterHeadTilt::Reflect(TypeBuilder<HarvesterHeadTilt>& t) {
  TAIGA_FIELDS(t, HarvesterHeadTilt, handler, seat, tiltSeconds);
}

void HarvesterHeadTilt::OnAfterFrame() {
  RigidBody* log = handler ? handler->treeRigidbody.get() : nullptr;
  if (held_.get() != log) {
    held_ = log;
    tilt_ = 0;
    if (log && seat) {
      // From where it is: upright when just cut, lying when taken again after a drop.
      fromPosition_ = seat->InverseTransformPoint(log->transform().position());
      fromRotation_ = Quaternion::Inverse(seat->rotation()) * log->transform().rotation();
    }
  }
  if (!log || !seat) return;
  if (tiltSeconds > 0) tilt_ = Mathf::Min(1.0f, tilt_ + Time::deltaTime() / tiltSeconds);
  else tilt_ = 1;
  Seat(*log);
}

// The swing turns the trunk about the point of it in the jaws, then feeds it through the head until its
// middle lies in the seat: the trunk's axis never leaves the jaws, so the grip zones keep it. All of it on
// the seat, so the swing follows the crane while it moves. The head holds the trunk: nothing it touches
// pushes it about.
void HarvesterHeadTilt::Seat(RigidBody& log) {
  const float s = Mathf::SmoothStep(0, 1, tilt_);
  const Vector3 fromAxis = fromRotation_ * Vector3::forward();
  const float fromAlong = -Vector3::Dot(fromPosition_, fromAxis);     // seat's place along the trunk
  const Vector3 fromOffset = fromPosition_ + fromAxis * fromAlong;     // trunk axis off the seat
  const Quaternion turn = Quaternion::Slerp(fromRotation_, kLying, s);
  const Vector3 axis = turn * Vector3::forward();
  const Vector3 middle = Vector3::Lerp(fromOffset, Vector3::zero(), s) - axis * Mathf::Lerp(fromAlong, 0, s);
  log.transform().SetPositionAndRotation(seat->TransformPoint(middle), seat->rotation() * turn);
  log.SetVelocity(Vector3::zero());
  log.SetAngularVelocity(Vector3::zero());
}

}  // namespace taiga
